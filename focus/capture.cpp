#include "focus/capture.h"

#include <QFileInfo>

namespace geo {

QString captureFilter() {
    return QStringLiteral("JPEG (*.jpg);;BMP (*.bmp);;PNG (*.png)");
}

CaptureTarget captureTarget(const QString& chosenPath) {
    if (chosenPath.isEmpty()) return {};
    const QString suffix = QFileInfo(chosenPath).suffix().toLower();
    if (suffix == u"jpg" || suffix == u"jpeg") return {chosenPath, "JPEG"};
    if (suffix == u"bmp") return {chosenPath, "BMP"};
    if (suffix == u"png") return {chosenPath, "PNG"};
    return {chosenPath + QStringLiteral(".png"), "PNG"};
}

} // namespace geo
