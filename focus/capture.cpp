/*
 * Supports saving a picture to disk: the file filter list for a save dialog, turning the chosen
 * path and filter into a file name with a format name, and choosing the folder the dialog starts
 * in.
 */
#include "focus/capture.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace geo {

QString captureFilter() {
    return QStringLiteral("JPEG (*.jpg);;BMP (*.bmp);;PNG (*.png)");
}

// A recognised suffix, in any case, wins over the chosen filter; otherwise the filter decides
// which suffix is added, and JPEG is used when it names neither BMP nor PNG. For example, "shot."
// with the PNG filter becomes "shot.png", not "shot..png".
CaptureTarget captureTarget(const QString& chosenPath, const QString& chosenFilter) {
    if (chosenPath.isEmpty()) return {};
    const QString suffix = QFileInfo(chosenPath).suffix().toLower();
    if (suffix == u"jpg" || suffix == u"jpeg") return {chosenPath, "JPEG"};
    if (suffix == u"bmp") return {chosenPath, "BMP"};
    if (suffix == u"png") return {chosenPath, "PNG"};
    const QString dot = chosenPath.endsWith(u'.') ? QString() : QStringLiteral(".");
    if (chosenFilter.contains(QLatin1String("*.bmp"))) return {chosenPath + dot + "bmp", "BMP"};
    if (chosenFilter.contains(QLatin1String("*.png"))) return {chosenPath + dot + "png", "PNG"};
    return {chosenPath + dot + "jpg", "JPEG"};
}

// Prefers the program folder when it is a writable directory, then the Pictures location when it
// exists as a directory, and otherwise the home folder.
QString captureStartFolder(const QString& programFolder) {
    const QFileInfo folder(programFolder);
    if (folder.isDir() && folder.isWritable()) return programFolder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
    return QDir::homePath();
}

} // namespace geo
