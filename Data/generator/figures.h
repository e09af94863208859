#pragma once

#include "workspace/catalogue.h"

#include <QImage>
#include <QString>

namespace geo::data {

// The picture of a variant's figure, 161 x 153 pixels on white, saved under the name of the
// variant's picture without its extension ("Triangle-Triangle", "Circular Cone", ...). With
// a `scale` of 2, the same drawing at twice the pixels for dense screens (devicePixelRatio 2).
QString figureName(Variant variant);
QImage figurePicture(Variant variant, int scale = 1);

} // namespace geo::data
