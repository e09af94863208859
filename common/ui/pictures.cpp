#include "common/ui/pictures.h"

#include <QImage>
#include <QImageReader>

namespace geo {

QPixmap readBackground(const QString& path, QSize area) {
    if (path.isEmpty()) return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && !area.isEmpty() &&
        (full.width() > area.width() || full.height() > area.height()))
        reader.setScaledSize(full.scaled(area, Qt::KeepAspectRatioByExpanding));
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace geo
