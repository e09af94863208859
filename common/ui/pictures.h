#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace geo {

// Reads a background picture for an area of `area` pixels. A picture larger than the area
// is read already scaled down (keeping its proportions, just covering the area), so that
// a photo of any size costs the memory of an area-sized picture and is not refused by the
// image reader's allocation limit. A null pixmap when the file cannot be read.
QPixmap readBackground(const QString& path, QSize area);

} // namespace geo
