#include "checks.h"
#include "common/ui/pictures.h"
#include "tools/palette/picturefile.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdint>

// Picture bytes read the way the program reads a user's picture: as the main window's
// background (the format found from the content, a larger picture read scaled down to the
// window) and as a picture opened onto the palette's board (the structure checked first,
// decoded only as far as the board reaches).

namespace {

const QSize windowSize(1280, 1024);
constexpr qsizetype allocationLimitBytes = qsizetype(128) * 1024 * 1024; // Qt's default

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Finds the picture format plugins (JPEG, GIF, ICO) the way the program does.
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage background = geo::readBackgroundImage(&buffer, windowSize);
    if (!background.isNull())
        fuzzcheck::check(
            background.sizeInBytes() <= allocationLimitBytes,
            "background beyond the allocation limit",
            QStringLiteral("%1 x %2").arg(background.width()).arg(background.height()));
    if (const auto board = geo::palette::decodeBoardPicture(bytes, windowSize))
        fuzzcheck::check(board->width() <= windowSize.width() &&
                             board->height() <= windowSize.height(),
                         "board picture beyond the board",
                         QStringLiteral("%1 x %2").arg(board->width()).arg(board->height()));
    return 0;
}
