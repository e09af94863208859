#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace geo::data {

// The pictures of the figures, 161 x 153 pixels on white, named by their file names without
// the extension ("Triangle-Triangle", "Circular Cone", ...). With a `scale` of 2, the same
// drawing at twice the pixels for dense screens (devicePixelRatio 2).
QStringList figureNames();
QImage figurePicture(const QString& name, int scale = 1);

} // namespace geo::data
