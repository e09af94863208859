#pragma once

#include "focus/cardrecord.h"

#include <QString>

#include <optional>

class QImage;

// The card record inside a saved picture: a PNG keeps it in a text chunk, a JPEG in a
// comment marker; a BMP has no place for it.

namespace geo {

// Puts the record into the image's text, to be written with it by the next encoding.
void embedCardRecord(QImage& image, const QString& recordText);

struct CardFile {
    std::optional<CardRecord> record;
    CardRecordError error = CardRecordError::Missing; // None when record holds a value
    // Why the file could not be read at all (the system's reason, or what the name is
    // instead of a file); empty when it was read.
    QString unreadable;
};

// The largest file taken for a saved card: a card picture is far smaller.
inline constexpr qint64 maxCardFileSize = 64 * 1024 * 1024;

// Reads the record of a saved card. Only a stored regular file of at most maxCardFileSize is
// read (readPictureFile, common/picturefiles.h; unreadable says why not, as for a JPEG of
// more than maxJpegScans scans). A file that is no readable picture (among them one whose header
// claims more pixels than the file holds, or than maxPicturePixels), or a picture without a record,
// gives Missing; a record that fails its checks gives Damaged.
CardFile readCardFile(const QString& path);

} // namespace geo
