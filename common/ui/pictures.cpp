#include "common/ui/pictures.h"

#include <QFile>
#include <QImageReader>

#include <mutex>

namespace geo {

void limitJpegDecoderMemory() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (qEnvironmentVariableIsEmpty("JPEGMEM"))
            qputenv("JPEGMEM", QByteArray::number(jpegDecoderBudgetMegabytes) + 'M');
    });
}

QImage readBackgroundImage(QIODevice* device, QSize area) {
    limitJpegDecoderMemory();
    QImageReader reader(device);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && qint64(full.width()) * full.height() > maxPicturePixels) return {};
    if (full.isValid() && !area.isEmpty() &&
        (full.width() > area.width() || full.height() > area.height())) {
        // Never larger than the picture itself: covering the area with a very narrow picture
        // (8 x 36102 pixels) would otherwise ask for a scaled picture of many gigabytes.
        const QSize scaled = full.scaled(area, Qt::KeepAspectRatioByExpanding).boundedTo(full);
        if (scaled != full) reader.setScaledSize(scaled);
    }
    return reader.read();
}

QPixmap readBackground(const QString& path, QSize area) {
    if (path.isEmpty()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QImage image = readBackgroundImage(&file, area);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace geo
