#include "tools/textboard/textfile.h"

#include "common/wholefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QStringDecoder>

#include <cstring>
#include <utility>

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

} // namespace

OpenedText decodeText(const QByteArray& bytes) {
    OpenedText result;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
        std::memchr(bytes.constData(), '\0', std::size_t(bytes.size()))) {
        result.status = looksLikeUtf16(bytes) ? OpenStatus::Utf16 : OpenStatus::NotText;
        return result;
    }
    // Every line feed and every carriage return is a line break of its own or part of one.
    if (bytes.count('\n') >= maxLineCount || bytes.count('\r') >= maxLineCount) {
        result.status = OpenStatus::TooManyLines;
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

    // Every line break becomes "\n", and the kind of each is noted.
    QString text;
    text.reserve(decoded.size());
    QByteArray breaks;
    qsizetype counts[3] = {0, 0, 0}; // LF, CRLF, CR
    const QChar* p = decoded.constData();
    const QChar* end = p + decoded.size();
    for (; p < end; ++p) {
        LineBreak kind;
        const QChar c = *p;
        if (c == u'\n') {
            kind = LineBreak::Lf;
        } else if (c == u'\r') {
            kind = p + 1 < end && p[1] == u'\n' ? LineBreak::CrLf : LineBreak::Cr;
            if (kind == LineBreak::CrLf) ++p;
        } else if (c == QChar::ParagraphSeparator) {
            kind = LineBreak::ParagraphSeparator;
        } else if (c == frameStart) {
            kind = LineBreak::FrameStart;
        } else if (c == frameEnd) {
            kind = LineBreak::FrameEnd;
        } else {
            text += c;
            continue;
        }
        text += u'\n';
        breaks += char(kind);
        if (int(kind) < 3) ++counts[int(kind)];
        if (breaks.size() >= maxLineCount) {
            result.status = OpenStatus::TooManyLines;
            return result;
        }
    }
    // New lines end as most of the file's lines do (as the first of those on a tie).
    LineBreak common = LineBreak::Lf;
    qsizetype most = 0;
    for (char kind : std::as_const(breaks)) {
        if (int(kind) < 3 && counts[int(kind)] > most) {
            most = counts[int(kind)];
            common = LineBreak(kind);
        }
    }
    result.format.lineBreak = common;
    if (breaks.count(char(common)) == breaks.size()) breaks.clear();
    result.text = std::move(text);
    result.lineBreaks = std::move(breaks);
    result.status = OpenStatus::Opened;
    return result;
}

OpenedText readTextFile(const QString& path) {
    OpenedText refused;
    const FileRead read = readFileWhole(path, maxFileSize);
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

QString plainText(QString rawText) {
    rawText.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return rawText;
}

QString timeDateText(const QDateTime& now, const QLocale& locale) {
    return now.time().toString(QStringLiteral("hh:mm:ss")) + QLatin1Char(' ') +
           locale.toString(now.date(), QLocale::ShortFormat);
}

} // namespace geo::textboard
