#include "app/startupwindow.h"

#include "common/art/artwork.h"
#include "common/ui/placement.h"
#include "common/ui/twips.h"

#include <QBitmap>
#include <QPainter>
#include <QTimer>
#include <utility>
#include <vector>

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
    setMask(logoOutline().translated(logoOffset()));
    centreOnScreen(this);
}

namespace {

// The outline of an opaque picture: on each row the runs of pixels that are not pure white,
// equal rows joined into bands.
QRegion outlineOf(const QImage& picture) {
    QList<QRect> rects;
    std::vector<std::pair<int, int>> band, row;
    int bandTop = 0;
    const auto flush = [&](int bottom) {
        for (auto [from, to] : band)
            rects.append(QRect(from, bandTop, to - from, bottom - bandTop));
    };
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        row.clear();
        for (int x = 0; x < picture.width();) {
            if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < picture.width() && (line[x] & 0x00FFFFFF) != 0x00FFFFFF)
                ++x;
            row.emplace_back(from, x);
        }
        if (row != band) {
            flush(y);
            band.swap(row);
            bandTop = y;
        }
    }
    flush(picture.height());
    QRegion outline;
    outline.setRects(rects.constData(), int(rects.size()));
    return outline;
}

} // namespace

QRegion StartupWindow::logoOutline() const {
    const QSize logical = logo_.deviceIndependentSize().toSize();
    const QImage picture = logo_.toImage();
    // An opaque picture at one pixel per logical pixel is read as it is.
    if (picture.size() == logical && picture.format() == QImage::Format_RGB32)
        return outlineOf(picture);
    // Otherwise every pure white pixel is made transparent and the outline follows what
    // stays opaque, in logical pixels.
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    if (keyed.size() != logical) keyed = keyed.scaled(logical);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF) line[x] = 0;
    }
    return QRegion(QPixmap::fromImage(keyed).mask());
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
