#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace geo::data {

// The pictures of the figures, 161 x 153 pixels on white, named by their file names without
// the extension ("Triangle-Triangle", "Circular Cone", ...).
QStringList figureNames();
QImage figurePicture(const QString& name);

} // namespace geo::data
