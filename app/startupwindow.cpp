#include "app/startupwindow.h"

#include "common/art/artwork.h"
#include "common/ui/twips.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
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
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(6510), px(5130));
    // Pure white becomes fully transparent; every other pixel stays opaque.
    QImage image = art::startupLogo().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF) line[x] = 0;
    }
    logo_ = QPixmap::fromImage(image);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void StartupWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QSize logo = logo_.deviceIndependentSize().toSize();
    painter.drawPixmap((width() - logo.width()) / 2, (height() - logo.height()) / 2, logo_);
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
