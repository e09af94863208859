#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The plane's picture as a file: PNG or SVG, at the density the plane is drawn at.

namespace geo::graph {

enum class PlaneFormat { Png, Svg };

// The filter of the save dialog, PNG first.
QString planeFilter();

struct PlaneTarget {
    QString path;
    PlaneFormat format;
};
// The format the file's extension names (.png, .svg, any case); a name with neither gets
// the type chosen in the dialog and its extension.
PlaneTarget planeTarget(const QString& chosenPath, const QString& chosenFilter);

// The picture encoded whole: a PNG of every device pixel of the plane that records the
// density, or an SVG of the plane's logical size that holds those pixels. Empty when
// encoding failed.
QByteArray encodePlane(const QImage& plane, PlaneFormat format);

// Writes the plane's picture to the target, replacing any file there only once the whole
// picture is written. On failure returns false and sets `error` to the reason.
bool savePlanePicture(const QImage& plane, const PlaneTarget& target, QString* error);

} // namespace geo::graph
