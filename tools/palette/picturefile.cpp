/*
 * Opens picture files onto the palette board. readBoardPicture opens the file within the size
 * limit, checks its first bytes and reads it whole, then hands the bytes to decodeBoardPicture.
 * That function checks the complete content's type and decoding cost before decoding only the part
 * that fits the board.
 */
#include "tools/palette/picturefile.h"

#include "common/ui/pictures.h"
#include "common/wholefile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace geo::palette {

std::optional<QImage> decodeBoardPicture(const QByteArray& data, QSize capacity) {
    const auto type = wholePictureType(data);
    // Both checks run before any decoder touches the data.
    if (!type || !withinDecodingWork(data)) return std::nullopt;
    setPictureDecoderLimits();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatName(*type));
    reader.setAutoTransform(false);
    const QSize size = decodableSize(reader);
    if (!size.isValid()) return std::nullopt;
    // Clips to the board from the top-left corner. A 2000×1500 picture on a 640×480 board decodes
    // as 640×480, and qMax(…,1) keeps a zero capacity from asking for an empty rectangle.
    const QRect wanted(0, 0, qMin(size.width(), qMax(capacity.width(), 1)),
                       qMin(size.height(), qMax(capacity.height(), 1)));
    if (wanted.size() != size) reader.setClipRect(wanted);
    QImage image = reader.read();
    // A result of any other size, such as a partial decode, counts as failure.
    if (image.isNull() || image.size() != wanted.size()) return std::nullopt;
    return image;
}

std::optional<QImage> readBoardPicture(const QString& path, QSize capacity) {
    QFile file;
    if (!openPictureFile(file, path, maxPictureFileSize)) return std::nullopt;
    // peek does not consume, so the whole read below still starts at the first byte.
    if (!signatureType(file.peek(signatureSize))) return std::nullopt;
    QByteArray data;
    if (!readAtMost(file, maxPictureFileSize, data) || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return decodeBoardPicture(data, capacity);
}

} // namespace geo::palette
