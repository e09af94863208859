#include "focus/cardfile.h"

#include <QImage>
#include <QImageReader>

namespace geo {

void embedCardRecord(QImage& image, const QString& recordText) {
    image.setText(QLatin1String(cardRecordKey), recordText);
}

CardFile readCardFile(const QString& path) {
    // QImageReader::text() hands out a text with its line ends folded into blanks; the
    // decoded image keeps it exactly as it was written.
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    CardFile file;
    file.record = parseCardRecord(image.text(QLatin1String(cardRecordKey)), &file.error);
    return file;
}

} // namespace geo
