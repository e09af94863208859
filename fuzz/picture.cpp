#include "checks.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <cstdint>

// Picture bytes read the way the program reads a user's picture: the format found from
// the content, an allocation limit, and a picture larger than the window read scaled
// down to fit it.

namespace {

// Pictures in formats that cannot be scaled while they are read (GIF, PNG, BMP) are decoded
// at full size first: a 51-byte GIF that claims 4213 x 12435 pixels made a 256 MB limit
// allocate and clear 200 MB for seconds. Qt's own default, 128 MB (32 million pixels).
constexpr int allocationLimitMegabytes = 128;
// A JPEG is scaled while it is read, so the limit above meets only the small result; but
// decoding a huge one still takes seconds on the window thread (a 700-byte JPEG that
// claims 65500 x 65500 pixels took 15 s), so a picture of more pixels than this is
// refused before it is decoded.
constexpr qint64 maximumPixels = qint64(1) << 27; // 134 million, about 11585 x 11585
const QSize windowSize(1280, 1024);

// Stands for the program's own picture reader until the windows that open user pictures
// share one; then this target calls that function instead.
QImage readPicture(const QByteArray& bytes, QSize fitInto) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer); // no format given: detected from the content
    reader.setAllocationLimit(allocationLimitMegabytes);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maximumPixels) return {};
    if (size.isValid() && (size.width() > fitInto.width() || size.height() > fitInto.height()))
        reader.setScaledSize(size.scaled(fitInto, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzcheck::silenceQtMessages();
    // Finds the picture format plugins (JPEG, GIF, ICO) the way the program does.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QImage image =
        readPicture(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), windowSize);
    if (!image.isNull())
        fuzzcheck::check(image.sizeInBytes() <= qsizetype(allocationLimitMegabytes) * 1024 * 1024,
                         "picture beyond the allocation limit",
                         QStringLiteral("%1 x %2").arg(image.width()).arg(image.height()));
    return 0;
}
