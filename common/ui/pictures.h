#pragma once

#include "common/picturefiles.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class QIODevice;
class QImageReader;

namespace geo {

// Reads a background picture for an area of `area` pixels. A picture larger than the area
// is read already scaled down (keeping its proportions, just covering the area), so that
// a photo of any size costs the memory of an area-sized picture and is not refused by the
// image reader's allocation limit; one too narrow to cover the area even at its own size is
// cut to the part the window shows. A null pixmap when the file cannot be read.
QPixmap readBackground(const QString& path, QSize area);

// The most pixels a picture's header may claim for the program to decode it, though only
// part of it or a scaled copy is kept: reading a progressive JPEG takes memory for all of
// its pixels whatever is kept (a forged 30000 x 30000 header asks for 1.8 GB), and decoding
// a forged 65500 x 65500 JPEG scaled still takes many seconds.
inline constexpr qint64 maxPicturePixels = qint64(1) << 27; // about 11585 x 11585

// The pixels of the picture a reader is about to decode, as its header states them: a BMP
// whose rows run from the top down states a negative height, which is its height all the
// same. An invalid size when the reader states none, or more than maxPicturePixels: every
// reader of a user's picture refuses such a picture undecoded, since a size it does not
// know could be any size.
QSize decodableSize(QImageReader& reader);

// The largest picture file the program reads.
inline constexpr qint64 maxPictureFileSize = qint64(1) << 30;

// The same from a device, the format found from the content: JPEG, PNG or BMP, the types
// the picture dialogs offer. A picture whose header
// claims more than maxPicturePixels (or whose size the reader cannot state), or a JPEG of
// more than maxJpegScans scans, is refused before it is decoded.
QImage readBackgroundImage(QIODevice* device, QSize area);

// A progressive JPEG (or one whose first scan holds only some of its colours) is decoded
// through a copy of all its coefficients, about two bytes a pixel for each colour, however
// small it is read: a forged header asks libjpeg for gigabytes. libjpeg takes a budget for
// that copy from the JPEGMEM variable of the environment and refuses a picture beyond it,
// which the readers above then report as unreadable. The budget covers a progressive photo
// of maxPicturePixels; a JPEGMEM already set is left as it is. The picture reader's own
// allocation limit (128 MB by default, a PNG of 33.5 million pixels) is raised to hold a
// picture of maxPicturePixels, so that the two limits agree. The readers set both
// themselves; the program sets them once at start, before any other thread runs.
inline constexpr qint64 jpegDecoderBudgetMegabytes = 512; // libjpeg's megabytes of 10^6 bytes
void setPictureDecoderLimits();

// The picture encoded in memory in the type's format (`quality` for a JPEG, -1 for the
// encoder's own); empty when encoding failed.
QByteArray encodePicture(const QImage& image, PictureType type, int quality = -1);
// Encodes the picture in memory, then writes it whole (common/wholefile.h): an encoder
// that meets a full disk half-way never runs, and a failed save leaves the old file as it
// was. On failure `error` (when given) says why.
bool writePicture(const QImage& image, const PictureTarget& target, QString* error = nullptr,
                  int quality = -1);

// A picture of the Data folder (a relative path as resourcePath takes it) for a window whose
// device pixel ratio is `ratio`. Above 1, the double-density file beside it ("Globe@2x.jpg"
// for "Globe.jpg") stands in when it has exactly twice the plain file's pixels each way:
// its pixmap's devicePixelRatio is then 2, so it keeps the plain file's size in the
// window's units. Only the chosen file is decoded (the other's header gives its size).
struct DataPicture {
    QString path;    // the file to read; empty when the plain file is missing
    qreal ratio = 1; // the devicePixelRatio for what is read from it
    QString plain;   // the plain file, whichever is read
};
DataPicture dataPictureFor(const QString& relativePath, qreal ratio);
// The relative path of the double-density variant: "@2x" before the extension.
QString doubleDensityName(const QString& relativePath);

// The picture itself, at its ratio; a null pixmap when it cannot be read.
QPixmap loadDataPicture(const DataPicture& picture);
QPixmap loadDataPicture(const QString& relativePath, qreal ratio);
// A Data background read as readBackground does, for an `area` in the window's units.
QPixmap readDataBackground(const QString& relativePath, QSize area, qreal ratio);

} // namespace geo
