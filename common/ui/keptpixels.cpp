#include "common/ui/keptpixels.h"

#include <QIODevice>
#include <QtEndian>

#include <array>
#include <cstring>

namespace geo {

namespace {

constexpr std::array<char, 8> magic = {'T', 'G', 'P', 'I', 'X', 'E', 'L', '1'};

// The header: the magic, the source's length and hash, the image's width, height and format
// (QImage::Format), each a little-endian 64-bit number; then the image's bytes as they lie
// in memory, row after row at its own bytes per line.
constexpr qsizetype headerFields = 5;
constexpr qsizetype headerSize = qsizetype(magic.size()) + headerFields * 8;

// 64-bit FNV-1a: the same on every machine, unlike qHash.
quint64 sourceHash(QByteArrayView bytes) {
    quint64 hash = 0xcbf29ce484222325ULL;
    for (char c : bytes) {
        hash ^= quint8(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// The formats a JPEG, PNG or BMP decodes to; the store refuses anything else.
bool keptFormat(QImage::Format format) {
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
    case QImage::Format_RGB888:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
        return true;
    default:
        return false;
    }
}

} // namespace

QString keptPixelsPath(const QString& picturePath) {
    return picturePath + QLatin1String(".pixels");
}

QByteArray encodeKeptPixels(const QImage& image, QByteArrayView source) {
    if (image.isNull() || !keptFormat(image.format())) return {};
    QByteArray kept(headerSize, Qt::Uninitialized);
    std::memcpy(kept.data(), magic.data(), magic.size());
    const quint64 fields[headerFields] = {quint64(source.size()), sourceHash(source),
                                          quint64(image.width()), quint64(image.height()),
                                          quint64(image.format())};
    for (qsizetype i = 0; i < headerFields; ++i)
        qToLittleEndian(fields[i], kept.data() + magic.size() + i * 8);
    kept.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return kept;
}

QImage readKeptPixels(QIODevice& kept, QByteArrayView source, qint64 maxPixels) {
    char header[headerSize];
    if (kept.read(header, headerSize) != headerSize ||
        std::memcmp(header, magic.data(), magic.size()) != 0)
        return {};
    quint64 fields[headerFields];
    for (qsizetype i = 0; i < headerFields; ++i)
        fields[i] = qFromLittleEndian<quint64>(header + magic.size() + i * 8);
    const auto [length, hash, width, height, format] = fields;
    if (length != quint64(source.size()) || width == 0 || height == 0 ||
        width > quint64(maxPixels) || height > quint64(maxPixels) ||
        width * height > quint64(maxPixels) || format >= QImage::NImageFormats ||
        !keptFormat(QImage::Format(format)) || sourceHash(source) != hash)
        return {};
    // A file that is not as long as its image claims is refused before anything is allocated.
    const quint64 depth = QImage::toPixelFormat(QImage::Format(format)).bitsPerPixel();
    const quint64 bytesPerLine = ((width * depth + 31) >> 5) << 2;
    if (!kept.isSequential() && quint64(kept.size()) != quint64(headerSize) + bytesPerLine * height)
        return {};
    QImage image{int(width), int(height), QImage::Format(format)};
    if (image.isNull() || quint64(image.sizeInBytes()) != bytesPerLine * height) return {};
    const qint64 bytes = image.sizeInBytes();
    // The pixels go straight into the image; the file ends with them.
    char rest;
    if (kept.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes ||
        kept.read(&rest, 1) != 0)
        return {};
    return image;
}

} // namespace geo
