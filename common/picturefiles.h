#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// The picture files a user saves and opens: the three types, the dialogs' filter, which
// type and name a save takes, where the dialogs start, and how much work a JPEG may ask.

class QFile;

namespace geo {

struct FileRead;

// Every picture the program reads from a file (a background, a picture opened on the
// palette's board, a saved card from a dialog, a drop or the command line) is opened by
// this one rule: a regular file of at most `limit` bytes (as openRegularFile of
// common/wholefile.h takes it) that is stored, not made up by the system as it is read. A
// file of /proc, /sys and their kind says 0 bytes or a page and gives any amount (the
// pagemap of a process, gigabytes), so one on such a file system is refused, as is any file
// that states no size (0 bytes: an empty file holds no picture either). On a refusal returns
// false and fills `refusal` (when given); an empty file is refused without a reason.
bool openPictureFile(QFile& file, const QString& path, qint64 limit, FileRead* refusal = nullptr);
// Reads a picture file whole under that rule, and never more than `limit` bytes.
FileRead readPictureFile(const QString& path, qint64 limit);

enum class PictureType { Jpeg, Bmp, Png };

// The filter of the picture dialogs, one entry a type in the order above:
// "JPEG (*.jpg);;BMP (*.bmp);;PNG (*.png)".
QString pictureFilter();
// The type of one entry of that filter (or of any entry naming its pattern, such as
// "*.png"); nothing for any other text.
std::optional<PictureType> typeOfFilter(const QString& entry);
// The type a file name's extension names: .jpg/.jpeg, .bmp or .png in any letter case.
std::optional<PictureType> typeOfName(const QString& path);
// The image format name the picture readers and writers know the type by.
const char* formatName(PictureType type);

// Where a save goes and in which type: the type the extension names; a name without one
// of those takes the type chosen in the dialog (JPEG when none was) and its extension, so
// that the open dialog finds the file again.
struct PictureTarget {
    QString path; // empty: nothing to write (the dialog was cancelled)
    PictureType type = PictureType::Jpeg;
};
PictureTarget pictureTarget(const QString& chosenPath, const QString& chosenFilter);

// The folder a file dialog starts in. The program's own folder when the program runs
// where it was built or unpacked (its Data folder beside it) and that folder can be
// written; otherwise, as for an installed program (under /usr/bin, say), `userFolder` (the
// user's Pictures or Documents) when it exists, else the home folder.
QString dialogStartFolder(const QString& programFolder, const QString& userFolder);
// The same for this program, with the user's folder of that kind.
enum class UserFolder { Pictures, Documents };
QString dialogStartFolder(UserFolder kind);

// The most scans a progressive JPEG may have for the program to decode it. Each scan is a
// pass over the whole picture: a file of a few kilobytes with thousands of empty scans
// keeps the decoder busy for a minute. Encoders write about ten.
inline constexpr int maxJpegScans = 100;
// The number of scans (start-of-scan markers) of a JPEG, counted through its segments
// without decoding; 0 for data that is no JPEG.
int jpegScanCount(QByteArrayView data);
// Whether a JPEG's data can hold the pixels its frame header claims. Every 8 x 8 block of
// the first colour takes at least one bit, so a whole JPEG has at least a byte for each
// 512 pixels; libjpeg takes a short file as a whole picture of what is missing, and a
// forged progressive header of a few hundred bytes claiming 11000 x 11000 pixels has it
// set aside and clear hundreds of megabytes for seconds. True for data that is no JPEG.
bool jpegHoldsItsPixels(QByteArrayView data);
// Whether a BMP's data can hold the pixels its header claims: rows of an uncompressed BMP
// take their bytes, and a run-length one writes at most 255 pixels with two bytes. The
// reader takes a short file as a whole picture of what is missing, so a forged header of a
// few bytes claiming 2048 x 36102 pixels would cost the memory and the seconds of scaling a
// picture of that size. True for data that is no BMP.
bool bmpHoldsItsPixels(QByteArrayView data);
// Whether picture data is of a size of work the program takes on: a JPEG that holds its
// pixels in at most maxJpegScans scans, a BMP that holds its pixels, and any other picture.
bool withinDecodingWork(QByteArrayView data);

} // namespace geo
