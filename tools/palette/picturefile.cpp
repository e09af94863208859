#include "tools/palette/picturefile.h"

#include "common/ui/pictures.h"
#include "common/wholefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace geo::palette {
namespace {

// Larger files are refused before they are read into memory.
constexpr qint64 largestFile = qint64(1) << 30;
constexpr int jpegQuality = 90;

} // namespace

std::optional<QImage> decodeBoardPicture(const QByteArray& data, QSize capacity) {
    const auto type = wholePictureType(data);
    if (!type) return std::nullopt;
    limitJpegDecoderMemory();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatName(*type));
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return std::nullopt;
    if (qint64(size.width()) * size.height() > maxPicturePixels) return std::nullopt;
    const QRect wanted(0, 0, qMin(size.width(), qMax(capacity.width(), 1)),
                       qMin(size.height(), qMax(capacity.height(), 1)));
    if (wanted.size() != size) reader.setClipRect(wanted);
    QImage image = reader.read();
    if (image.isNull() || image.size() != wanted.size()) return std::nullopt;
    return image;
}

std::optional<QImage> readBoardPicture(const QString& path, QSize capacity) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestFile) return std::nullopt;
    const QByteArray data = file.readAll();
    if (data.size() != file.size()) return std::nullopt;
    return decodeBoardPicture(data, capacity);
}

QByteArray encodePicture(const QImage& image, PictureType type) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, formatName(type));
    if (type == PictureType::Jpeg) writer.setQuality(jpegQuality);
    if (!writer.write(image)) return {};
    return bytes;
}

bool writeWhole(const QString& path, const QByteArray& bytes) {
    if (bytes.isEmpty()) return false;
    // A new file replaces the old one by renaming, which a read-only file would not stop.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isWritable()) return false;
    return writeFileWhole(path, bytes);
}

} // namespace geo::palette
