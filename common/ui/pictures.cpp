#include "common/ui/pictures.h"

#include "common/resources.h"
#include "common/wholefile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <mutex>

namespace geo {

void setPictureDecoderLimits() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (qEnvironmentVariableIsEmpty("JPEGMEM"))
            qputenv("JPEGMEM", QByteArray::number(jpegDecoderBudgetMegabytes) + 'M');
        // Four bytes a pixel, and a megabyte to spare.
        const qint64 megabytes = (maxPicturePixels * 4 >> 20) + 1;
        if (QImageReader::allocationLimit() < megabytes)
            QImageReader::setAllocationLimit(int(megabytes));
    });
}

QSize decodableSize(QImageReader& reader) {
    const QSize stated = reader.size();
    const QSize size(qAbs(stated.width()), qAbs(stated.height()));
    if (stated.width() < 0 && stated.height() < 0) return {}; // none stated (-1 x -1)
    if (size.isEmpty() || qint64(size.width()) * size.height() > maxPicturePixels) return {};
    return size;
}

QImage readBackgroundImage(QIODevice* device, QSize area) {
    setPictureDecoderLimits();
    // Read whole first, so that the work a JPEG asks for is known before it is decoded.
    const QByteArray data = readUpTo(*device, maxPictureFileSize);
    if (data.size() > maxPictureFileSize || !withinDecodingWork(data)) return {};
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Only the types the picture dialogs offer. The other readers Qt brings (GIF, say) decode
    // the whole picture before scaling it, and a forged header makes that take seconds.
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "png" && format != "bmp") return {};
    reader.setAutoTransform(true);
    const QSize full = decodableSize(reader);
    if (!full.isValid()) return {};
    const bool larger =
        !area.isEmpty() && (full.width() > area.width() || full.height() > area.height());
    // Narrower than the area one way while larger the other: covering the area would need
    // the picture larger than it is (an 8 x 36102 picture many gigabytes), so it is read at
    // its own size and kept only as far as the window shows it, from its top-left corner.
    const bool narrow = larger && (full.width() < area.width() || full.height() < area.height());
    if (larger && !narrow) {
        const QSize scaled = full.scaled(area, Qt::KeepAspectRatioByExpanding);
        if (scaled != full) reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    if (narrow) image = image.copy(QRect(QPoint(0, 0), area).intersected(image.rect()));
    return image;
}

QPixmap readBackground(const QString& path, QSize area) {
    if (path.isEmpty()) return {};
    QFile file;
    if (!openPictureFile(file, path, maxPictureFileSize)) return {};
    const QImage image = readBackgroundImage(&file, area);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QString doubleDensityName(const QString& relativePath) {
    const qsizetype slash = qMax(relativePath.lastIndexOf(u'/'), relativePath.lastIndexOf(u'\\'));
    const qsizetype dot = relativePath.lastIndexOf(u'.');
    const qsizetype at = dot > slash ? dot : relativePath.size();
    return QString(relativePath).insert(at, QLatin1String("@2x"));
}

DataPicture dataPictureFor(const QString& relativePath, qreal ratio) {
    DataPicture picture;
    picture.plain = resourcePath(relativePath);
    picture.path = picture.plain;
    if (ratio <= 1 || picture.plain.isEmpty()) return picture;
    const QString dense = resourcePath(doubleDensityName(relativePath));
    if (dense.isEmpty()) return picture;
    // A variant that is not exactly twice the plain picture would change the picture's size
    // in the window: the plain one serves then.
    const QSize plainSize = QImageReader(picture.plain).size();
    if (plainSize.isValid() && QImageReader(dense).size() == plainSize * 2) {
        picture.path = dense;
        picture.ratio = 2;
    }
    return picture;
}

QPixmap loadDataPicture(const QString& relativePath, qreal ratio) {
    return loadDataPicture(dataPictureFor(relativePath, ratio));
}

QPixmap loadDataPicture(const DataPicture& picture) {
    QPixmap pixmap;
    if (picture.path.isEmpty() || !pixmap.load(picture.path)) return {};
    pixmap.setDevicePixelRatio(picture.ratio);
    return pixmap;
}

QPixmap readDataBackground(const QString& relativePath, QSize area, qreal ratio) {
    const DataPicture picture = dataPictureFor(relativePath, ratio);
    QPixmap pixmap = readBackground(picture.path, area * picture.ratio);
    pixmap.setDevicePixelRatio(picture.ratio);
    return pixmap;
}

QByteArray encodePicture(const QImage& image, PictureType type, int quality) {
    if (image.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, formatName(type));
    writer.setQuality(quality);
    if (!writer.write(image)) return {};
    return bytes;
}

bool writePicture(const QImage& image, const PictureTarget& target, QString* error, int quality) {
    const QByteArray bytes = encodePicture(image, target.type, quality);
    if (bytes.isEmpty()) {
        if (error) *error = QStringLiteral("the picture could not be encoded");
        return false;
    }
    return writeFileWhole(target.path, bytes, error);
}

} // namespace geo
