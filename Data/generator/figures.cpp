/*
 * Names each variant's figure after its picture file, without the extension. It paints the
 * family's drawing onto a white 161 x 153 canvas at the requested scale. A variant without a
 * drawing gives a null image.
 */
#include "figures.h"

#include "canvas.h"

#include "families/pictures.h"

#include <QFileInfo>
#include <QPainter>

namespace geo::data {

QString figureName(Variant variant) {
    return QFileInfo(QLatin1String(variantInfo(variant).picture)).completeBaseName();
}

QImage figurePicture(Variant variant, int scale) {
    const Draw draw = family::drawingOf(variant);
    if (!draw) return {};
    QImage image(QSize(161, 153) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    Sketch sketch(painter);
    draw(sketch, painter);
    return image;
}

} // namespace geo::data
