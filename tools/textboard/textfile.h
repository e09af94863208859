#pragma once

#include <QByteArray>
#include <QString>

class QDateTime;
class QLocale;

// What the TextBoard reads from and writes to disk, without any widget: the choice of
// encoding and line breaks, the size limit, and the time stamp it inserts.

namespace geo::textboard {

// How a file was written, so that a text opened and saved again keeps its bytes. Files
// that are not valid UTF-8 are taken as Latin-1, which maps every byte to one character
// and back.
enum class Encoding { Utf8, Latin1 };
enum class LineBreak { Lf, CrLf };
struct TextFormat {
    Encoding encoding = Encoding::Utf8;
    LineBreak lineBreak = LineBreak::Lf;
    bool byteOrderMark = false; // a UTF-8 signature at the start of the file
    bool operator==(const TextFormat&) const = default;
};

// Larger files are refused: the text box holds the whole text several times over in memory.
inline constexpr qint64 maxFileSize = 32 * 1024 * 1024;
// So are longer lines (in bytes): the text box lays out a line whole, at a cost of about a
// second a megabyte and far more memory than the text.
inline constexpr qint64 maxLineLength = 1024 * 1024;

enum class OpenStatus { Opened, Unreadable, TooLarge, NotText, LineTooLong };
struct OpenedText {
    OpenStatus status = OpenStatus::Unreadable;
    QString text; // "\r\n" as "\n"; other line breaks as the file has them
    TextFormat format;
};

// The text in a file's bytes. A NUL byte marks a binary file (or UTF-16), refused as NotText;
// a line longer than maxLineLength is refused as LineTooLong.
OpenedText decodeText(const QByteArray& bytes);
// Reads the whole file; refuses it before reading when it is larger than maxFileSize.
OpenedText readTextFile(const QString& path);

// The format a text is saved in: the format it was opened with, except that a Latin-1 text
// that gained characters beyond Latin-1 is saved as UTF-8 rather than lose them.
TextFormat saveFormat(const QString& text, TextFormat opened);
// The bytes of a text whose lines end in "\n", in the given format.
QByteArray encodeText(const QString& text, TextFormat format);

// The document's raw text (blocks separated by U+2029) as plain text with "\n" line breaks.
// Unlike QTextDocument::toPlainText this keeps no-break spaces.
QString plainText(QString rawText);

// hh:mm:ss on the 24-hour clock, a blank, and the date in the locale's short format.
QString timeDateText(const QDateTime& now, const QLocale& locale);

// The folder the file dialogs start in: the executable's folder when it is writable, the
// user's documents folder otherwise.
QString dialogFolder(const QString& executableFolder, const QString& documentsFolder);

} // namespace geo::textboard
