#pragma once

#include "tools/palette/palettecore.h"

#include <QByteArray>
#include <QImage>

#include <optional>

// Picture files opened onto the board, read with their structure checked first. They are
// written by writePicture (common/ui/pictures.h).

namespace geo::palette {

// A whole JPEG, BMP or PNG picture, decoded only as far as `capacity` reaches from its
// top-left corner (the board shows a picture at its own size from that corner, so a
// large photo needs no more than the board can hold). Nothing for another kind of file,
// a cut or corrupt one, one whose header claims more than maxPicturePixels or a JPEG of
// more scans than maxJpegScans (common/ui/pictures.h), or one beyond the picture reader's
// memory limit.
std::optional<QImage> decodeBoardPicture(const QByteArray& data, QSize capacity);
// The same from a file. Only a stored regular file is opened (openPictureFile,
// common/picturefiles.h), and it is read whole only when its size is within
// maxPictureFileSize and its first bytes are a picture's.
std::optional<QImage> readBoardPicture(const QString& path, QSize capacity);

// The quality the board's JPEG files are written in.
inline constexpr int jpegQuality = 90;

} // namespace geo::palette
