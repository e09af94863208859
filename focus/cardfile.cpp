#include "focus/cardfile.h"

#include "common/picturefiles.h"
#include "common/ui/pictures.h"
#include "common/wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

namespace geo {

void embedCardRecord(QImage& image, const QString& recordText) {
    image.setText(QLatin1String(cardRecordKey), recordText);
}

CardFile readCardFile(const QString& path) {
    // QImageReader::text() hands out a text with its line ends folded into blanks; the
    // decoded image keeps it exactly as it was written.
    CardFile file;
    const FileRead read = readPictureFile(path, maxCardFileSize);
    if (!read.ok()) {
        file.unreadable = read.reason;
        return file;
    }
    if (jpegScanCount(read.bytes) > maxJpegScans) {
        //: Why a card file is not opened; it follows "This file cannot be read: ".
        file.unreadable =
            QCoreApplication::translate("CardFile", "its JPEG picture has more than %1 scans")
                .arg(maxJpegScans);
        return file;
    }
    // A header that claims more pixels than the file holds is no picture the program saved.
    if (!withinDecodingWork(read.bytes)) return file;
    setPictureDecoderLimits();
    QBuffer buffer;
    buffer.setData(read.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!decodableSize(reader).isValid()) return file;
    const QImage image = reader.read();
    if (image.isNull()) return file;
    file.record = parseCardRecord(image.text(QLatin1String(cardRecordKey)), &file.error);
    return file;
}

} // namespace geo
