/*
 * Paints the application icon into a transparent square: a rounded tile with a white-to-pale-blue
 * gradient and a lavender border, then the fan from the shared art code inside it.
 */
#include "appicon.h"

#include "common/art/painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

namespace geo::data {

QImage appIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Small icons use the whole square: a margin would cost a pixel the fan needs.
    const qreal side = size;
    // From 48 pixels up, the margin is a sixteenth of the side, e.g. 3 pixels at 48 and 16 at 256.
    const qreal margin = size >= 48 ? side / 16 : 0;
    const qreal border = qMax(1.0, side / 64);
    // The tile is inset by half the border because the stroke is centred on the outline; this
    // keeps the whole stroke inside the image.
    const QRectF tile = QRectF(margin, margin, side - 2 * margin, side - 2 * margin)
                            .adjusted(border / 2, border / 2, -border / 2, -border / 2);
    QLinearGradient ground(tile.topLeft(), tile.bottomLeft());
    ground.setColorAt(0, Qt::white);
    ground.setColorAt(1, QColor(214, 224, 255));
    painter.setPen(QPen(art::kLavender, border));
    painter.setBrush(ground);
    const qreal corner = tile.width() * 0.18;
    painter.drawRoundedRect(tile, corner, corner);

    const qreal inset = tile.width() * 0.12;
    art::drawFanIn(painter, tile.adjusted(inset, inset, -inset, -inset));
    return image;
}

} // namespace geo::data
