#pragma once

#include <QByteArray>
#include <QString>

// Where a capture of the card goes and in which picture format.

namespace geo {

// The filter list of the save dialog: JPEG, BMP and PNG, in that order.
QString captureFilter();

struct CaptureTarget {
    QString path;      // empty: nothing to write (the dialog was cancelled)
    QByteArray format; // "JPEG", "BMP" or "PNG"
};

// The format follows the extension (.jpg/.jpeg, .bmp, .png, any letter case). A name with
// none of them is written in the type chosen in the dialog (JPEG when none was), with that
// type's extension added, so the file is always readable by its name.
CaptureTarget captureTarget(const QString& chosenPath, const QString& chosenFilter = {});

// The folder the save dialog starts in: the program's folder, or the user's pictures
// folder when the program's folder cannot be written (an installed program).
QString captureStartFolder(const QString& programFolder);

} // namespace geo
