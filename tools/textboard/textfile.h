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
// How one line ends in the file. The text box takes each of these as a line break: a
// carriage return alone, the paragraph separator U+2029 and the two frame marks U+FDD0
// and U+FDD1 as much as a line feed.
enum class LineBreak : char { Lf, CrLf, Cr, ParagraphSeparator, FrameStart, FrameEnd };
struct TextFormat {
    Encoding encoding = Encoding::Utf8;
    LineBreak lineBreak = LineBreak::Lf; // the file's most common line ending, for new lines
    bool byteOrderMark = false;          // a UTF-8 signature at the start of the file
    bool operator==(const TextFormat&) const = default;
};

// Larger files are refused: the text box holds the whole text several times over in memory.
inline constexpr qint64 maxFileSize = 32 * 1024 * 1024;
// So are files of more lines: the text box keeps about a hundred bytes for every line, and
// a file of nothing but line breaks would take a hundred times its size and a minute to
// open. A text of prose or figures has far fewer lines for its size.
inline constexpr qint64 maxLineCount = 1000000;

// Longer lines are not wrapped: the text box lays out a wrapped line whole, at a cost that
// grows with the square of its longest run without a break opportunity (a line of 100 000
// letters alone takes about a second, one of 400 000 a quarter of a minute), and the window
// is held up until it is done, again on every key stroke in that line.
inline constexpr qsizetype maxWrappedLine = 100000;
// The number of characters of the longest line of a text whose lines end in "\n".
qsizetype longestLine(QStringView text);

enum class OpenStatus { Opened, Unreadable, TooLarge, NotText, Utf16, TooManyLines };
struct OpenedText {
    OpenStatus status = OpenStatus::Unreadable;
    QString text; // every line break as "\n"
    // One LineBreak a line break of the text, in order, when the file's lines do not all
    // end alike; empty when every one is format.lineBreak.
    QByteArray lineBreaks;
    // The file's bytes, kept only with lineBreaks: the text box forgets a line's own ending
    // once an edit touches it, even an edit undone, so a text brought back to what was opened
    // is written as these (see encodeKept).
    QByteArray bytes;
    TextFormat format;
    QString reason; // why an Unreadable file could not be read
};

// The text in a file's bytes. A NUL byte marks a binary file, refused as NotText (or as
// Utf16 when the file starts with a UTF-16 signature or looks like UTF-16 text); a file of
// more than maxLineCount lines is refused as TooManyLines (a line break at the very end ends
// the last line and starts none).
OpenedText decodeText(const QByteArray& bytes);
// Reads the whole file; refuses it before reading when it is larger than maxFileSize, or
// not a regular file (a device or a pipe might never end).
OpenedText readTextFile(const QString& path);

// The message that tells the user why a file was not opened; empty for an opened one.
QString openMessage(OpenStatus status, const QString& reason = {});

// The format a text is saved in: the format it was opened with, except that a Latin-1 text
// that gained characters beyond Latin-1 is saved as UTF-8 rather than lose them.
TextFormat saveFormat(const QString& text, TextFormat opened);
// The bytes of a text whose lines end in "\n", in the given format: the n-th line break is
// written as lineBreaks[n] where there is one (a byte beyond LineBreak's values, as for a
// new line, stands for none), otherwise as the format's. Opened and saved unchanged, a
// text keeps every byte of its file.
QByteArray encodeText(const QString& text, TextFormat format, const QByteArray& lineBreaks = {});
// The bytes of a text as a file last held it, or nothing when the text is another: `kept`
// are the file's bytes, written from a text with `keptBreaks` as its line breaks (an
// OpenedText's bytes and lineBreaks, or those of a save).
QByteArray encodeKept(const QString& text, TextFormat format, const QByteArray& kept,
                      const QByteArray& keptBreaks);

// The document's raw text (blocks separated by U+2029) as plain text with "\n" line breaks.
// Unlike QTextDocument::toPlainText this keeps no-break spaces.
QString plainText(QString rawText);

// hh:mm:ss on the 24-hour clock, a blank, and the date in the locale's short format.
QString timeDateText(const QDateTime& now, const QLocale& locale);

} // namespace geo::textboard
