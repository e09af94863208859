#include "app/startupwindow.h"

#include "common/art/artwork.h"
#include "common/ui/placement.h"
#include "common/ui/twips.h"

#include <QBitmap>
#include <QPainter>
#include <QTimer>
#include <utility>

namespace geo {

StartupWindow::StartupWindow(std::function<void()> finished)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      timer_(new QTimer(this)), finished_(std::move(finished)) {
    setObjectName(QStringLiteral("loadanimation"));
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(1000);
    timer_->setTimerType(Qt::PreciseTimer); // one second, not "about" one
    connect(timer_, &QTimer::timeout, this, &StartupWindow::tick);
    timer_->start();
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(6510), px(5130));
    logo_ = art::startupLogo();
    // Only the logo shows on the desktop: the window is shaped to the logo's outline,
    // every pure white pixel left out (white is the colour key). Where a platform cannot
    // shape windows, the logo stands on its white ground.
    const QSize logical = logo_.deviceIndependentSize().toSize();
    QImage keyed = logo_.toImage().convertToFormat(QImage::Format_ARGB32);
    if (keyed.size() != logical) keyed = keyed.scaled(logical); // the mask is in logical pixels
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF) line[x] = 0;
    }
    setMask(QRegion(QPixmap::fromImage(keyed).mask()).translated(logoOffset()));
    centreOnScreen(this);
}

QPoint StartupWindow::logoOffset() const {
    const QSize logo = logo_.deviceIndependentSize().toSize();
    return QPoint((width() - logo.width()) / 2, (height() - logo.height()) / 2);
}

void StartupWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(logoOffset(), logo_);
    if (afterFirstPaint_) QTimer::singleShot(0, this, std::exchange(afterFirstPaint_, {}));
}

void StartupWindow::tick() {
    ++ticks_;
    if (ticks_ == 1) {
        timer_->stop();
        auto finished = finished_;
        close();
        if (finished) finished();
    }
}

} // namespace geo
