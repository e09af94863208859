#include "common/picturefiles.h"

#include "common/wholefile.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <cstring>

#include <sys/stat.h>
#include <sys/vfs.h>

namespace geo {

bool openPictureFile(QFile& file, const QString& path, qint64 limit, FileRead* refusal) {
    if (!openRegularFile(file, path, limit, refusal)) return false;
    const auto refuse = [&](const QString& reason) {
        file.close();
        if (refusal) {
            refusal->status = FileRead::Status::NotRegular;
            refusal->reason = reason;
            refusal->bytes.clear();
        }
        return false;
    };
    // Asked of the open file, so that the answers are about the file that is read.
    struct statfs fs {};
    if (::fstatfs(file.handle(), &fs) == 0 && isSystemFileSystem(fs.f_type))
        //: Why a file is not read as a picture; it follows "This file cannot be read: ".
        return refuse(QCoreApplication::translate(
            "PictureFiles", "it is made up by the system as it is read, not a stored file"));
    struct stat st {};
    if (::fstat(file.handle(), &st) != 0 || st.st_size <= 0) return refuse({});
    return true;
}

FileRead readPictureFile(const QString& path, qint64 limit) {
    FileRead result;
    QFile file;
    if (!openPictureFile(file, path, limit, &result)) return result;
    return readOpenedFile(file, limit);
}

namespace {

struct TypeInfo {
    PictureType type;
    const char* filterEntry;
    const char* pattern;
    const char* format;
    const char* suffix;
};

// clang-format off
constexpr TypeInfo types[] = {
    {PictureType::Jpeg, QT_TRANSLATE_NOOP("PictureFiles", "JPEG (*.jpg)"), "*.jpg", "jpeg", "jpg"},
    {PictureType::Bmp,  QT_TRANSLATE_NOOP("PictureFiles", "BMP (*.bmp)"),  "*.bmp", "bmp",  "bmp"},
    {PictureType::Png,  QT_TRANSLATE_NOOP("PictureFiles", "PNG (*.png)"),  "*.png", "png",  "png"},
};
// clang-format on

const TypeInfo& info(PictureType type) {
    return types[int(type)];
}

} // namespace

QString pictureFilter() {
    QStringList entries;
    for (const TypeInfo& t : types)
        entries << QCoreApplication::translate("PictureFiles", t.filterEntry); // shown only
    return entries.join(QLatin1String(";;"));
}

std::optional<PictureType> typeOfFilter(const QString& entry) {
    for (const TypeInfo& t : types)
        if (entry.contains(QLatin1String(t.pattern), Qt::CaseInsensitive)) return t.type;
    return std::nullopt;
}

std::optional<PictureType> typeOfName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"jpeg") return PictureType::Jpeg;
    for (const TypeInfo& t : types)
        if (suffix == QLatin1String(t.suffix)) return t.type;
    return std::nullopt;
}

const char* formatName(PictureType type) {
    return info(type).format;
}

PictureTarget pictureTarget(const QString& chosenPath, const QString& chosenFilter) {
    if (chosenPath.isEmpty()) return {};
    if (const auto type = typeOfName(chosenPath)) return {chosenPath, *type};
    const PictureType type = typeOfFilter(chosenFilter).value_or(PictureType::Jpeg);
    QString path = chosenPath;
    if (!path.endsWith(u'.')) path += u'.';
    return {path + QLatin1String(info(type).suffix), type};
}

QString dialogStartFolder(const QString& programFolder, const QString& userFolder) {
    const QFileInfo program(programFolder);
    if (program.isDir() && program.isWritable() &&
        QFileInfo(QDir(programFolder).filePath(QStringLiteral("Data"))).isDir())
        return programFolder;
    if (!userFolder.isEmpty() && QFileInfo(userFolder).isDir()) return userFolder;
    return QDir::homePath();
}

QString dialogStartFolder(UserFolder kind) {
    const auto location = kind == UserFolder::Pictures ? QStandardPaths::PicturesLocation
                                                       : QStandardPaths::DocumentsLocation;
    return dialogStartFolder(QCoreApplication::applicationDirPath(),
                             QStandardPaths::writableLocation(location));
}

namespace {

// What a walk through a JPEG's segments finds without decoding it.
struct JpegSegments {
    int scans = 0;
    qint64 framePixels = -1; // the first frame header's height times width; -1 for none whole
};

// Markers are found as the decoder finds them, past fill bytes and any bytes between
// segments; the frame header counts only before the first scan.
JpegSegments walkJpeg(QByteArrayView view) {
    JpegSegments found;
    const auto* data = reinterpret_cast<const unsigned char*>(view.data());
    const auto size = std::size_t(view.size());
    if (size < 3 || data[0] != 0xFF || data[1] != 0xD8) return found;
    std::size_t pos = 2;
    while (pos < size) {
        const void* ff = std::memchr(data + pos, 0xFF, size - pos);
        if (!ff) break;
        pos = std::size_t(static_cast<const unsigned char*>(ff) - data);
        while (pos < size && data[pos] == 0xFF)
            ++pos; // fill bytes
        if (pos >= size) break;
        const unsigned char marker = data[pos++];
        if (marker == 0xD9) break; // end of image
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        if (pos + 2 > size) break;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // After the length and the precision: the height, then the width, big-endian.
        if (frame && found.scans == 0 && found.framePixels < 0 && pos + 7 <= size)
            found.framePixels = (qint64(data[pos + 3]) << 8 | data[pos + 4]) *
                                (qint64(data[pos + 5]) << 8 | data[pos + 6]);
        pos += std::size_t(data[pos]) << 8 | data[pos + 1];
        if (marker != 0xDA) continue;
        ++found.scans;
        // The entropy-coded data runs to the next marker that is no stuffed byte or restart.
        while (pos + 1 < size) {
            const void* next = std::memchr(data + pos, 0xFF, size - pos);
            if (!next) {
                pos = size;
                break;
            }
            pos = std::size_t(static_cast<const unsigned char*>(next) - data);
            if (pos + 1 >= size) break;
            const unsigned char after = data[pos + 1];
            if (after == 0x00 || (after >= 0xD0 && after <= 0xD7) || after == 0xFF) {
                pos += after == 0xFF ? 1 : 2;
                continue;
            }
            break;
        }
    }
    return found;
}

// A cut frame header is left to the decoder, which refuses it.
bool holdsItsPixels(const JpegSegments& jpeg, qsizetype size) {
    return jpeg.framePixels <= qint64(size) * 512;
}

} // namespace

int jpegScanCount(QByteArrayView view) {
    return walkJpeg(view).scans;
}

bool jpegHoldsItsPixels(QByteArrayView view) {
    return holdsItsPixels(walkJpeg(view), view.size());
}

bool bmpHoldsItsPixels(QByteArrayView view) {
    const auto* data = reinterpret_cast<const unsigned char*>(view.data());
    const auto size = view.size();
    if (size < 26 || data[0] != 'B' || data[1] != 'M') return true;
    const auto word = [&](qsizetype at) { return quint32(data[at] | data[at + 1] << 8); };
    const auto dword = [&](qsizetype at) { return word(at) | word(at + 2) << 16; };
    const quint32 headerSize = dword(14);
    qint64 width = 0, height = 0;
    quint32 bitsPerPixel = 0, compression = 0;
    // The picture reader takes the sizes of the information headers it knows (Windows 3, 4
    // and 5, OS/2 2) as 32-bit numbers; a header of any other size it reads as the old OS/2
    // one, with signed 16-bit sizes (a negative height: the rows run from the top down),
    // never compressed. The pixels are counted as it counts them.
    const bool known =
        headerSize == 40 || headerSize == 64 || headerSize == 108 || headerSize == 124;
    if (!known) {
        width = qint16(word(18));
        height = qint16(word(20));
        bitsPerPixel = word(24);
    } else {
        if (size < 34) return true; // too short to be read at all
        width = qint32(dword(18));
        height = qint32(dword(22));
        bitsPerPixel = word(28);
        compression = dword(30);
    }
    const qint64 pixels = qAbs(width) * qAbs(height);
    if (compression == 1 || compression == 2) // RLE8, RLE4
        return pixels <= qint64(size) * 255 / 2;
    if (compression != 0 && compression != 3 && compression != 6) return true; // not read
    const qint64 rowBytes = (qAbs(width) * bitsPerPixel + 31) / 32 * 4;
    const qint64 rows = qAbs(height);
    return rows == 0 || rowBytes <= qint64(size) / rows; // rowBytes * rows could overflow
}

bool withinDecodingWork(QByteArrayView data) {
    const JpegSegments jpeg = walkJpeg(data); // one pass over the data for both rules
    return jpeg.scans <= maxJpegScans && holdsItsPixels(jpeg, data.size()) &&
           bmpHoldsItsPixels(data);
}

} // namespace geo
