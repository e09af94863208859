/*
 * Finds files under the program's data root by relative path, matching each path part to a
 * directory entry regardless of letter case. The root comes from setResourceRoot when one was set
 * and is not empty; otherwise dataRootFor picks it from the executable's folder on each lookup.
 * Setting an empty folder brings the default root back.
 */
#include "common/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace geo {
namespace {
// Function-local static written by setResourceRoot; an empty string means no override.
QString& rootOverride() {
    static QString root;
    return root;
}

bool holdsData(const QString& folder) {
    return QFileInfo(QDir(folder).filePath(QStringLiteral("Data"))).isDir();
}
} // namespace

QString dataRootFor(const QString& executableDir, const QString& installedRelative) {
    // Data beside the executable wins. An empty relative path means there is no installed layout
    // to try.
    if (holdsData(executableDir) || installedRelative.isEmpty()) return executableDir;
    const QString installed = QDir::cleanPath(QDir(executableDir).filePath(installedRelative));
    return holdsData(installed) ? installed : executableDir;
}

QString resourceRoot() {
    if (!rootOverride().isEmpty()) return rootOverride();
    return dataRootFor(QCoreApplication::applicationDirPath(),
                       QStringLiteral(GEOMETRY_INSTALLED_DATA_ROOT));
}

QString installedIconTheme() {
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral(GEOMETRY_INSTALLED_DATA_ROOT) +
                                         QStringLiteral("/../icons/hicolor")));
}

void setResourceRoot(const QString& folder) {
    rootOverride() = folder;
}

QString resourcePath(const QString& relativePath) {
    // Backslashes become slashes, so "\Data\Image\Shape\Globe.jpg" splits into Data, Image, Shape
    // and Globe.jpg; the empty part before a leading separator is skipped.
    QString normal = relativePath;
    normal.replace(u'\\', u'/');
    const QStringList parts = normal.split(u'/', Qt::SkipEmptyParts);
    // A path of nothing but separators names no file, so it gives the empty result.
    if (parts.isEmpty()) return {};

    QDir dir(resourceRoot());
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        const QString& part = parts[i];
        // The exact name first: the common case needs no directory listing.
        const QFileInfo exact(dir.filePath(part));
        QString found;
        // Parts before the last must be folders and the last must be a file, so a folder named
        // like the file does not match.
        if (exact.exists() && (last ? exact.isFile() : exact.isDir())) {
            found = part;
        } else {
            const QDir::Filters filter = last ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot;
            // Hidden entries are listed too. When several entries differ only in case, the first
            // in listing order is taken.
            for (const QString& entry : dir.entryList(filter | QDir::Hidden)) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    found = entry;
                    break;
                }
            }
        }
        if (found.isEmpty()) return {};
        if (last) return dir.filePath(found);
        dir.setPath(dir.filePath(found));
    }
    return {};
}

} // namespace geo
