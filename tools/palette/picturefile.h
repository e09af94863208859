#pragma once

#include "tools/palette/palettecore.h"

#include <QByteArray>
#include <QImage>

#include <optional>

// Picture files of the board: read with their structure checked first, and written
// whole or not at all.

namespace geo::palette {

// A whole JPEG, BMP or PNG picture, decoded only as far as `capacity` reaches from its
// top-left corner (the board shows a picture at its own size from that corner, so a
// large photo needs no more than the board can hold). Nothing for another kind of file,
// a cut or corrupt one, one whose header claims more than maxPicturePixels
// (common/ui/pictures.h), or one beyond the picture reader's memory limit.
std::optional<QImage> decodeBoardPicture(const QByteArray& data, QSize capacity);
std::optional<QImage> readBoardPicture(const QString& path, QSize capacity);

// The image encoded in memory in the type's format; empty when encoding failed.
QByteArray encodePicture(const QImage& image, PictureType type);
// Replaces the file with `bytes`, or leaves any existing file exactly as it was.
bool writeWhole(const QString& path, const QByteArray& bytes);

} // namespace geo::palette
