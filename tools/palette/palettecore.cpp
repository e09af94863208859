/*
 * Helpers for the palette: which stroke a mouse movement draws, the pen colour and width from
 * text, conversion between pixels and the board's twips, and the axes overlay. It also checks that
 * a picture file's bytes hold a whole JPEG, PNG or BMP. signatureType names a type from the first
 * bytes alone; wholePictureType then walks the file's structure, segments or chunks or header
 * sizes, to see that it is not cut short.
 */
#include "tools/palette/palettecore.h"

#include "common/numbers.h"
#include "options/sharedsettings.h"

#include <cstring>

namespace geo::palette {

Stroke strokeFor(unsigned buttons, bool eraser, const LastPosition& last) {
    // A zero in either coordinate of the last position gives no stroke, whatever the buttons.
    if (last.x == 0 || last.y == 0) return Stroke::None;
    // Buttons must match exactly: the left one held with any other draws nothing.
    if (buttons == LeftButton) return Stroke::Pen;
    if (buttons == RightButton && eraser) return Stroke::Eraser;
    return Stroke::None;
}

Rgb penColour(const Rgb& previous, const std::array<QString, 3>& texts) {
    return options::sampleColour(texts).value_or(previous);
}

void remember(LastPosition& last, QPointF position) {
    const auto x = toInt32(position.x());
    const auto y = toInt32(position.y());
    // A coordinate that toInt32 cannot convert leaves the remembered one as it was.
    if (x) last.x = *x;
    if (y) last.y = *y;
}

QPointF BoardScale::toBoard(QPointF pixel) const {
    const QPointF twips = pixel * twipsPerPixel;
    if (!centred_) return twips;
    // Centred, the origin moves to the board's middle and y grows upwards: the top-left pixel
    // gives (-halfWidth_, halfHeight_).
    return {twips.x() - halfWidth_, halfHeight_ - twips.y()};
}

QPointF BoardScale::toPixel(QPointF board) const {
    if (!centred_) return board / twipsPerPixel;
    return QPointF(board.x() + halfWidth_, halfHeight_ - board.y()) / twipsPerPixel;
}

void BoardScale::centre(QSize boardPixels) {
    centred_ = true;
    // The halves are in twips, so toBoard and toPixel subtract or add them after or before the
    // scaling.
    halfWidth_ = float(boardPixels.width() * twipsPerPixel) / 2;
    halfHeight_ = float(boardPixels.height() * twipsPerPixel) / 2;
}

Overlay overlayFor(float halfWidth, float halfHeight) {
    const qreal w = halfWidth;
    const qreal h = halfHeight;
    Overlay overlay;
    // Two axes across the whole board, each with a two-line arrowhead 100 units long at its
    // positive end.
    overlay.strokes = {QLineF(-w, 0, w, 0),         QLineF(w, 0, w - 100, 100),
                       QLineF(w, 0, w - 100, -100), QLineF(0, -h, 0, h),
                       QLineF(0, h, 100, h - 100),  QLineF(0, h, -100, h - 100)};
    overlay.origin = QPointF(0, 0);
    return overlay;
}

std::optional<int> drawWidthFromText(const QString& text) {
    const auto width = toInt16(text);
    // A width that toInt16 rejects, or one below 1, gives nothing.
    if (!width || *width < 1) return std::nullopt;
    return *width;
}

namespace {

std::uint32_t bigEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
std::uint32_t littleEndian32(const unsigned char* p) {
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}
unsigned littleEndian16(const unsigned char* p) {
    return unsigned(p[1]) << 8 | p[0];
}

// Segments up to the end-of-image marker; the entropy-coded data after each start of
// scan runs to the next marker that is neither a stuffed 0xFF nor a restart marker.
bool wholeJpeg(const unsigned char* data, std::size_t size) {
    std::size_t pos = 2; // after the start-of-image marker
    while (true) {
        // Stray bytes before a marker are skipped, as the decoder does.
        const void* ff = pos < size ? std::memchr(data + pos, 0xFF, size - pos) : nullptr;
        if (!ff) return false;
        pos = std::size_t(static_cast<const unsigned char*>(ff) - data);
        while (pos < size && data[pos] == 0xFF)
            ++pos; // fill bytes
        if (pos >= size) return false;
        const unsigned char marker = data[pos++];
        if (marker == 0xD9) return true; // end of image
        // These markers have no length field and are followed by the next marker.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0x00 || marker == 0xD8) return false;
        if (pos + 2 > size) return false;
        const std::size_t length = std::size_t(data[pos]) << 8 | data[pos + 1];
        // The length counts its own two bytes, so less than 2 is malformed.
        if (length < 2) return false;
        pos += length;
        if (pos > size) return false;
        if (marker != 0xDA) continue;
        // Entropy-coded data of the scan.
        while (true) {
            const void* next = pos < size ? std::memchr(data + pos, 0xFF, size - pos) : nullptr;
            if (!next) return false;
            pos = std::size_t(static_cast<const unsigned char*>(next) - data);
            if (pos + 1 >= size) return false;
            const unsigned char after = data[pos + 1];
            // A stuffed 0x00 and a restart marker are skipped whole; 0xFF 0xFF moves on by one so
            // the second 0xFF is read again as a possible marker.
            if (after == 0x00 || (after >= 0xD0 && after <= 0xD7) || after == 0xFF) {
                pos += after == 0xFF ? 1 : 2;
                continue;
            }
            break; // a marker: the segment loop reads it
        }
    }
}

bool wholePng(const unsigned char* data, std::size_t size) {
    std::size_t pos = 8;
    bool first = true;
    // Each chunk takes 12 bytes besides its data: length, type and CRC; the CRC is not checked.
    while (pos + 12 <= size) {
        const std::uint32_t length = bigEndian32(data + pos);
        if (length > 0x7FFFFFFFu) return false;
        const bool header = std::memcmp(data + pos + 4, "IHDR", 4) == 0;
        if (first && !header) return false;
        first = false;
        const bool end = std::memcmp(data + pos + 4, "IEND", 4) == 0;
        pos += 12 + std::size_t(length);
        if (pos > size) return false;
        // The file is whole once the IEND chunk fits within it; bytes after it are not looked at.
        if (end) return true;
    }
    return false;
}

// The header's sizes against the file's length: an uncompressed bitmap needs all its
// rows, a run-length one the data size its header gives.
bool wholeBmp(const unsigned char* data, std::size_t size) {
    // 26 bytes hold the offset, the header size and the fields of the 12-byte header.
    if (size < 26) return false;
    const std::uint64_t offset = littleEndian32(data + 10);
    const std::uint32_t headerSize = littleEndian32(data + 14);
    std::int64_t width = 0, height = 0;
    unsigned bits = 0;
    std::uint32_t compression = 0, imageSize = 0;
    if (headerSize == 12) {
        width = littleEndian16(data + 18);
        height = littleEndian16(data + 20);
        bits = littleEndian16(data + 24);
    } else if (headerSize >= 40 && size >= 54) {
        width = std::int32_t(littleEndian32(data + 18));
        height = std::int32_t(littleEndian32(data + 22));
        bits = littleEndian16(data + 28);
        compression = littleEndian32(data + 30);
        imageSize = littleEndian32(data + 34);
    } else {
        return false;
    }
    // A negative height stands for rows from the top down; only its size matters here.
    if (height < 0) height = -height;
    if (width <= 0 || height == 0 || bits == 0 || bits > 32) return false;
    if (offset < 14 + std::uint64_t(headerSize) || offset > size) return false;
    switch (compression) {
    case 0: // BI_RGB
    case 3: // BI_BITFIELDS
    case 6: // BI_ALPHABITFIELDS
    {
        // Rows are padded to 4 bytes: 3 pixels of 24 bits give (72 + 31) / 32 * 4 = 12 bytes.
        const std::uint64_t row = (std::uint64_t(width) * bits + 31) / 32 * 4;
        return offset + row * std::uint64_t(height) <= size;
    }
    case 1: // BI_RLE8
    case 2: // BI_RLE4
        // With no data size given, at least one byte must follow the offset.
        return offset + imageSize <= size && (imageSize > 0 || offset < size);
    default:
        return false;
    }
}

} // namespace

// Only the first bytes are compared, so a head cut short can still be typed.
std::optional<PictureType> signatureType(QByteArrayView head) {
    const auto* data = reinterpret_cast<const unsigned char*>(head.data());
    const auto size = std::size_t(head.size());
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return PictureType::Jpeg;
    if (size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0) return PictureType::Png;
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return PictureType::Bmp;
    return std::nullopt;
}

std::optional<PictureType> wholePictureType(QByteArrayView view) {
    const auto* data = reinterpret_cast<const unsigned char*>(view.data());
    const auto size = std::size_t(view.size());
    const auto type = signatureType(view);
    if (!type) return std::nullopt;
    // A type that is neither JPEG nor PNG is BMP, the only one left.
    const bool whole = *type == PictureType::Jpeg  ? wholeJpeg(data, size)
                       : *type == PictureType::Png ? wholePng(data, size)
                                                   : wholeBmp(data, size);
    return whole ? type : std::nullopt;
}

} // namespace geo::palette
