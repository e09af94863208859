#include "tools/textboard/textfile.h"

#include "common/wholefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>

#include <cstring>
#include <utility>

#include <sys/mman.h>

namespace geo::textboard {
namespace {

bool fitsLatin1(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0xFF) return false;
    return true;
}

constexpr QChar frameStart(0xFDD0);
constexpr QChar frameEnd(0xFDD1);

QLatin1String crLf() {
    return QLatin1String("\r\n");
}

void appendBreak(QString& out, LineBreak kind) {
    switch (kind) {
    case LineBreak::Lf:
        out += u'\n';
        break;
    case LineBreak::CrLf:
        out += crLf();
        break;
    case LineBreak::Cr:
        out += u'\r';
        break;
    case LineBreak::ParagraphSeparator:
        out += QChar::ParagraphSeparator;
        break;
    case LineBreak::FrameStart:
        out += frameStart;
        break;
    case LineBreak::FrameEnd:
        out += frameEnd;
        break;
    }
}

// UTF-16 text has a NUL byte in every other place wherever it is ASCII.
bool looksLikeUtf16(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return true;
    const qsizetype pairs = qMin<qsizetype>(bytes.size() / 2, 4096);
    if (pairs == 0) return false;
    qsizetype evenNuls = 0, oddNuls = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        evenNuls += bytes[2 * i] == '\0';
        oddNuls += bytes[2 * i + 1] == '\0';
    }
    return qMax(evenNuls, oddNuls) * 4 >= pairs * 3 && qMin(evenNuls, oddNuls) * 8 < pairs;
}

// A file's bytes in pages of their own, given back to the system whole: only the pages
// the file fills take memory, however large the mapping. A block of the heap would do
// otherwise, but freeing a block of 20 MB, as an opened file's bytes are freed before the
// text box takes the text, raises the size from which malloc maps blocks on their own
// (M_MMAP_THRESHOLD in mallopt(3)): the text box's growing buffers then come from the heap
// and stay resident, a quarter more memory at the peak of opening such a file.
class PageBuffer {
public:
    explicit PageBuffer(qint64 size) : size_(std::size_t(size)) {
        void* pages =
            ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages != MAP_FAILED) data_ = static_cast<char*>(pages);
    }
    ~PageBuffer() {
        if (data_) ::munmap(data_, size_);
    }
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;
    char* data() const { return data_; } // null when the system gave no pages

private:
    std::size_t size_;
    char* data_ = nullptr;
};

// How many line feeds there are in `bytes`, counted up to `limit` at most.
qsizetype countLineFeeds(const QByteArray& bytes, qsizetype limit) {
    qsizetype count = 0;
    const char* const end = bytes.constData() + bytes.size();
    for (const char* p = bytes.constData();
         count < limit &&
         (p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p))));
         ++p)
        ++count;
    return count;
}

// Whether the three bytes `lead`, `second` and one of `thirds` follow one another anywhere.
bool hasSequence(const QByteArray& bytes, char lead, char second, QByteArrayView thirds) {
    const char* const end = bytes.constData() + bytes.size();
    for (const char* p = bytes.constData();
         (p = static_cast<const char*>(std::memchr(p, lead, std::size_t(end - p)))); ++p) {
        if (end - p >= 3 && p[1] == second && thirds.contains(p[2])) return true;
    }
    return false;
}

// Whether a line feed is the only line break of the text in `bytes`: no carriage return, and
// in UTF-8 no paragraph separator (E2 80 A9) and no frame mark (EF B7 90 and EF B7 91).
bool onlyLineFeeds(const QByteArray& bytes, Encoding encoding) {
    if (std::memchr(bytes.constData(), '\r', std::size_t(bytes.size()))) return false;
    if (encoding == Encoding::Latin1) return true; // no character there is beyond U+00FF
    return !hasSequence(bytes, '\xE2', '\x80', "\xA9") &&
           !hasSequence(bytes, '\xEF', '\xB7', "\x90\x91");
}

// The decoded text of a file whose lines may end otherwise than in a line feed alone, into
// `result`: every line break becomes "\n" in place (a CR LF pair shrinks to one character,
// so the text never runs ahead of what is read), and the kind of each is noted. The kinds
// are written out only once two differ: most files end every line alike.
void takeLines(QString decoded, OpenedText& result) {
    QByteArray breaks;
    qsizetype lines = 0;
    char firstKind = char(LineBreak::Lf);
    qsizetype counts[3] = {0, 0, 0}; // LF, CRLF, CR
    qsizetype firstSeen[3] = {-1, -1, -1};
    char16_t* const text = reinterpret_cast<char16_t*>(decoded.data()); // not shared
    const char16_t* const end = text + decoded.size();
    char16_t* out = nullptr; // where the text goes once a CR LF pair has made it shorter
    for (const char16_t* p = text; p < end; ++p) {
        const char16_t c = *p;
        // Every line break is below U+000E or from U+2029 up.
        if ((c > u'\r' && c < 0x2029) || (c < u'\r' && c != u'\n') || (c > 0x2029 && c < 0xFDD0) ||
            c > 0xFDD1) {
            if (out) *out++ = c;
            continue;
        }
        LineBreak kind;
        if (c == u'\n') {
            kind = LineBreak::Lf;
        } else if (c == u'\r') {
            kind = p + 1 < end && p[1] == u'\n' ? LineBreak::CrLf : LineBreak::Cr;
            if (kind == LineBreak::CrLf) {
                if (!out) out = text + (p - text);
                ++p;
            }
        } else if (c == QChar::ParagraphSeparator) {
            kind = LineBreak::ParagraphSeparator;
        } else if (c == frameStart) {
            kind = LineBreak::FrameStart;
        } else {
            kind = LineBreak::FrameEnd;
        }
        if (out)
            *out++ = u'\n';
        else if (c != u'\n')
            text[p - text] = u'\n';
        if (lines == 0) {
            firstKind = char(kind);
        } else if (char(kind) != firstKind && breaks.isEmpty()) {
            breaks.reserve(lines + lines / 4 + 16);
            breaks.fill(firstKind, lines);
        }
        if (!breaks.isEmpty()) breaks += char(kind);
        if (int(kind) < 3) {
            if (firstSeen[int(kind)] < 0) firstSeen[int(kind)] = lines;
            ++counts[int(kind)];
        }
        // A line break at the very end ends the last line and starts no new one. Refused
        // before the text box sees a line.
        if (++lines > maxLineCount || (lines == maxLineCount && p + 1 < end)) {
            result.status = OpenStatus::TooManyLines;
            return;
        }
    }
    if (out) decoded.truncate(out - text);
    // New lines end as most of the file's lines do (as the first of those on a tie).
    LineBreak common = LineBreak::Lf;
    for (int kind = 0; kind < 3; ++kind) {
        if (counts[kind] == 0) continue;
        const qsizetype best = counts[int(common)];
        if (counts[kind] > best ||
            (counts[kind] == best && firstSeen[kind] < firstSeen[int(common)]))
            common = LineBreak(kind);
    }
    result.format.lineBreak = common;
    // Noted only when the lines end in different ways, or all alike but not as new ones.
    if (breaks.isEmpty() && lines > 0 && firstKind != char(common)) breaks.fill(firstKind, lines);
    result.text = std::move(decoded);
    result.lineBreaks = std::move(breaks);
    result.status = OpenStatus::Opened;
}

OpenedText openedFrom(const FileRead& read) {
    OpenedText refused;
    switch (read.status) {
    case FileRead::Status::Read:
        return decodeText(read.bytes);
    case FileRead::Status::TooLarge:
        refused.status = OpenStatus::TooLarge;
        return refused;
    case FileRead::Status::Unreadable:
    case FileRead::Status::NotRegular:
        break;
    }
    refused.reason = read.reason;
    return refused;
}

} // namespace

OpenedText decodeText(const QByteArray& bytes) {
    OpenedText result;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
        std::memchr(bytes.constData(), '\0', std::size_t(bytes.size()))) {
        result.status = looksLikeUtf16(bytes) ? OpenStatus::Utf16 : OpenStatus::NotText;
        return result;
    }
    // Stateless: a sequence cut off at the end of the file counts as invalid too. The
    // signature is kept as a character here and taken off below, so it can be written back.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString decoded = utf8.decode(bytes);
    if (utf8.hasError()) {
        decoded = QString::fromLatin1(bytes);
        result.format.encoding = Encoding::Latin1;
    } else if (decoded.startsWith(QChar(0xFEFF)) && bytes.startsWith("\xEF\xBB\xBF")) {
        decoded.remove(0, 1);
        result.format.byteOrderMark = true;
    }

    // Most files end every line with a line feed alone: then the text is as decoded, and only
    // its lines are counted, by the bytes.
    if (onlyLineFeeds(bytes, result.format.encoding)) {
        // A final line feed ends the last line; text after the last one is a line of its own.
        const qsizetype feeds = countLineFeeds(bytes, maxLineCount + 1);
        if (feeds > maxLineCount || (feeds == maxLineCount && !bytes.endsWith('\n'))) {
            result.status = OpenStatus::TooManyLines;
            return result;
        }
        result.text = std::move(decoded);
        result.status = OpenStatus::Opened;
        return result;
    }

    takeLines(std::move(decoded), result);
    // A copy: the bytes may be a read buffer's, freed as soon as the text is decoded.
    if (result.status == OpenStatus::Opened && !result.lineBreaks.isEmpty())
        result.bytes = QByteArray(bytes.constData(), bytes.size());
    return result;
}

OpenedText readTextFile(const QString& path) {
    OpenedText refused;
    QFile file;
    FileRead refusal;
    if (openRegularFile(file, path, maxFileSize, &refusal)) {
        const PageBuffer buffer(maxFileSize + 1);
        if (!buffer.data()) return openedFrom(readFileWhole(path, maxFileSize));
        qint64 filled = 0;
        while (filled <= maxFileSize) {
            const qint64 got = file.read(buffer.data() + filled, maxFileSize + 1 - filled);
            if (got <= 0) break;
            filled += got;
        }
        // A file that grew past the limit while it was read (as files of /proc do).
        if (filled > maxFileSize) {
            refused.status = OpenStatus::TooLarge;
            return refused;
        }
        if (file.error() == QFileDevice::NoError)
            return decodeText(QByteArray::fromRawData(buffer.data(), qsizetype(filled)));
        refusal.status = FileRead::Status::Unreadable;
        refusal.reason = file.errorString();
    }
    return openedFrom(refusal);
}

QString openMessage(OpenStatus status, const QString& reason) {
    switch (status) {
    case OpenStatus::Opened:
        return {};
    case OpenStatus::Unreadable:
        return QCoreApplication::translate("TextFile", "The file could not be opened: %1.")
            .arg(reason);
    case OpenStatus::TooLarge:
        return QCoreApplication::translate("TextFile",
                                           "The file is too large to open (more than %1 MB).")
            .arg(maxFileSize >> 20);
    case OpenStatus::NotText:
        return QCoreApplication::translate("TextFile", "The file is not a text file.");
    case OpenStatus::Utf16:
        return QCoreApplication::translate(
            "TextFile", "The file is UTF-16 text, which the TextBoard cannot open.");
    case OpenStatus::TooManyLines:
        return QCoreApplication::translate("TextFile",
                                           "The file has too many lines to open (more than %1).")
            .arg(QLocale::system().toString(maxLineCount));
    }
    return {};
}

TextFormat saveFormat(const QString& text, TextFormat opened) {
    if (opened.encoding == Encoding::Latin1 && !fitsLatin1(text)) {
        opened.encoding = Encoding::Utf8;
        opened.byteOrderMark = false;
    }
    return opened;
}

QByteArray encodeText(const QString& text, TextFormat format, const QByteArray& lineBreaks) {
    QString lines;
    if (lineBreaks.isEmpty() && format.lineBreak == LineBreak::Lf) {
        lines = text;
    } else {
        lines.reserve(text.size() + text.size() / 8);
        qsizetype n = 0;
        for (QChar c : text) {
            if (c != u'\n') {
                lines += c;
                continue;
            }
            const char kind = n < lineBreaks.size() ? lineBreaks[n] : char(-1);
            ++n;
            appendBreak(lines, kind >= 0 && kind <= char(LineBreak::FrameEnd) ? LineBreak(kind)
                                                                              : format.lineBreak);
        }
    }
    if (format.encoding == Encoding::Latin1) return lines.toLatin1();
    QByteArray bytes = lines.toUtf8();
    if (format.byteOrderMark) bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

QByteArray encodeKept(const QString& text, TextFormat format, const QByteArray& kept,
                      const QByteArray& keptBreaks) {
    // Each character takes a byte at least: a text longer than the bytes is another one.
    if (kept.isEmpty() || text.size() > kept.size()) return {};
    return encodeText(text, format, keptBreaks) == kept ? kept : QByteArray();
}

qsizetype longestLine(QStringView text) {
    qsizetype longest = 0;
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) end = text.size();
        longest = qMax(longest, end - start);
        start = end + 1;
    }
    return longest;
}

QString plainText(QString rawText) {
    rawText.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return rawText;
}

QString timeDateText(const QDateTime& now, const QLocale& locale) {
    return now.time().toString(QStringLiteral("hh:mm:ss")) + QLatin1Char(' ') +
           locale.toString(now.date(), QLocale::ShortFormat);
}

} // namespace geo::textboard
