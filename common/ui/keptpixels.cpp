#include "common/ui/keptpixels.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace geo {

namespace {

constexpr std::array<char, 8> magic = {'T', 'G', 'P', 'I', 'X', 'E', 'L', '1'};

// The header: the magic, the source's length and hash, the image's width, height and format
// (QImage::Format), each a little-endian 64-bit number; then the pixels, row after row at
// the image's own bytes per line, compressed with qCompress.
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
    kept += qCompress(image.constBits(), int(image.sizeInBytes()), 9);
    return kept;
}

QImage decodeKeptPixels(QByteArrayView kept, QByteArrayView source, qint64 maxPixels) {
    if (kept.size() < headerSize + 4 || std::memcmp(kept.data(), magic.data(), magic.size()) != 0)
        return {};
    quint64 fields[headerFields];
    for (qsizetype i = 0; i < headerFields; ++i)
        fields[i] = qFromLittleEndian<quint64>(kept.data() + magic.size() + i * 8);
    const auto [length, hash, width, height, format] = fields;
    if (length != quint64(source.size()) || width == 0 || height == 0 ||
        width > quint64(maxPixels) || height > quint64(maxPixels) ||
        width * height > quint64(maxPixels) || format >= QImage::NImageFormats ||
        !keptFormat(QImage::Format(format)))
        return {};
    // The length qCompress put first must be the image's, before anything is allocated for it.
    const QByteArrayView packed = kept.sliced(headerSize);
    const quint64 depth = QImage::toPixelFormat(QImage::Format(format)).bitsPerPixel();
    const quint64 bytesPerLine = ((width * depth + 31) >> 5) << 2;
    if (qFromBigEndian<quint32>(packed.data()) != bytesPerLine * height) return {};
    if (sourceHash(source) != hash) return {};
    QImage image{int(width), int(height), QImage::Format(format)};
    if (image.isNull() || quint64(image.sizeInBytes()) != bytesPerLine * height) return {};
    const QByteArray pixels = qUncompress(reinterpret_cast<const uchar*>(packed.data()),
                                          packed.size());
    if (pixels.size() != image.sizeInBytes()) return {};
    std::memcpy(image.bits(), pixels.constData(), size_t(pixels.size()));
    return image;
}

} // namespace geo
