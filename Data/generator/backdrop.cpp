#include "backdrop.h"

#include "common/art/painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace geo::data {

QImage backdrop(int scale) {
    // The main window's outer size; the client area is smaller, so the picture covers it.
    const int width = 624, height = 393;
    QImage image(QSize(width, height) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, QColor(250, 251, 255));
    ground.setColorAt(1, QColor(236, 240, 255));
    painter.fillRect(QRect(0, 0, width, height), ground);

    // A faint squared paper, lighter than any text colour of the window.
    painter.setPen(QPen(QColor(128, 128, 255, 16), 1));
    for (int x = 12; x < width; x += 24)
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, height));
    for (int y = 12; y < height; y += 24)
        painter.drawLine(QPointF(0, y + 0.5), QPointF(width, y + 0.5));

    // The house fan, very pale, rising from the lower right corner.
    painter.setOpacity(0.14);
    art::drawFan(painter, QPointF(width - 10, height + 30), 300, 92, 178, 9);
    return image;
}

QImage staffToggle(bool foldedOut, int scale) {
    // Drawn four times larger and scaled down, so that the small chevron stays smooth.
    const int oversample = 4 * scale;
    QImage big(16 * oversample, 10 * oversample, QImage::Format_RGB32);
    big.fill(Qt::white);
    QPainter painter(&big);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(oversample, oversample);
    painter.setPen(QPen(art::kViolet, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(192, 207, 255));
    painter.drawRoundedRect(QRectF(0.8, 0.8, 14.4, 8.4), 2, 2);
    painter.setPen(QPen(QColor(72, 62, 176), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Folded in, the chevron points down: there is more below. Folded out, it points up.
    const QPolygonF chevron = foldedOut ? QPolygonF{{4.5, 6.5}, {8, 3.5}, {11.5, 6.5}}
                                        : QPolygonF{{4.5, 3.5}, {8, 6.5}, {11.5, 3.5}};
    painter.drawPolyline(chevron);
    painter.end();
    QImage small =
        big.scaled(16 * scale, 10 * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(scale);
    return small;
}

} // namespace geo::data
