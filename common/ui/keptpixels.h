#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace geo {

// The pixels a picture file decodes to, kept losslessly beside it (the build keeps them for
// the pictures of the Data folder, in "<picture file>.pixels"), so that the windows show
// those pictures without loading the picture's decoder. The kept pixels name the file they
// were decoded from by its length and a hash of its bytes: they stand for that file only,
// and a changed file is decoded again.

// The name of the file that keeps the pixels of `picturePath`.
QString keptPixelsPath(const QString& picturePath);

// The kept form of `image`, decoded from the file whose bytes are `source`.
QByteArray encodeKeptPixels(const QImage& image, QByteArrayView source);

// The image kept in `kept`, when it was kept from a file of exactly the bytes `source`; a
// null image when it was not, or when `kept` is damaged or claims more than `maxPixels`.
QImage decodeKeptPixels(QByteArrayView kept, QByteArrayView source, qint64 maxPixels);

} // namespace geo
