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
};

// Reads the record of a saved card. A file that is no readable picture, or a picture
// without a record, gives Missing; a record that fails its checks gives Damaged.
CardFile readCardFile(const QString& path);

} // namespace geo
