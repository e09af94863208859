#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

class QIODevice;

namespace geo {

// The pixels a picture file decodes to, kept as they are beside it (the build keeps them for
// the pictures the main window opens with, in "<picture file>.pixels"), so that start-up
// shows those pictures without running the picture's decoder: reading them is a copy. The
// kept pixels name the file they were decoded from by its length and a hash of its bytes:
// they stand for that file only, and a changed file is decoded again.

// The name of the file that keeps the pixels of `picturePath`.
QString keptPixelsPath(const QString& picturePath);

// The kept form of `image`, decoded from the file whose bytes are `source`.
QByteArray encodeKeptPixels(const QImage& image, QByteArrayView source);

// The image kept in `kept` (read from its start to its end), when it was kept from a file of
// exactly the bytes `source`; a null image when it was not, or when `kept` is cut short,
// longer than its image or claims more than `maxPixels`.
QImage readKeptPixels(QIODevice& kept, QByteArrayView source, qint64 maxPixels);

} // namespace geo
