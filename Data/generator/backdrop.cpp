#include "backdrop.h"

#include "common/art/painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace geo::data {

QImage backdrop() {
    // The main window's outer size; the client area is smaller, so the picture covers it.
    QImage image(624, 393, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, image.height());
    ground.setColorAt(0, QColor(250, 251, 255));
    ground.setColorAt(1, QColor(236, 240, 255));
    painter.fillRect(image.rect(), ground);

    // A faint squared paper, lighter than any text colour of the window.
    painter.setPen(QPen(QColor(128, 128, 255, 16), 1));
    for (int x = 12; x < image.width(); x += 24)
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, image.height()));
    for (int y = 12; y < image.height(); y += 24)
        painter.drawLine(QPointF(0, y + 0.5), QPointF(image.width(), y + 0.5));

    // The house fan, very pale, rising from the lower right corner.
    painter.setOpacity(0.14);
    art::drawFan(painter, QPointF(image.width() - 10, image.height() + 30), 300, 92, 178, 9);
    return image;
}

QImage staffToggle(bool foldedOut) {
    // Drawn four times larger and scaled down, so that the small chevron stays smooth.
    const int scale = 4;
    QImage big(16 * scale, 10 * scale, QImage::Format_RGB32);
    big.fill(Qt::white);
    QPainter painter(&big);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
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
    return big.scaled(16, 10, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace geo::data
