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

// The format follows the extension (.jpg/.jpeg, .bmp, .png, any letter case). A name
// with none of them gets ".png" appended, so the file is always readable by its name.
CaptureTarget captureTarget(const QString& chosenPath);

} // namespace geo
