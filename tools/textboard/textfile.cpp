#include "tools/textboard/textfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace geo::textboard {
namespace {

struct LineBreaks {
    bool crLf = false;         // some line feed follows a carriage return
    bool loneLf = false;       // some does not
    qsizetype longestLine = 0; // in bytes
};

LineBreaks lineBreaksOf(const QByteArray& bytes) {
    LineBreaks found;
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    const char* p = begin;
    while (p < end) {
        const void* next = std::memchr(p, '\n', std::size_t(end - p));
        if (!next) break;
        const char* lf = static_cast<const char*>(next);
        const bool afterCr = lf != begin && lf[-1] == '\r';
        (afterCr ? found.crLf : found.loneLf) = true;
        found.longestLine = std::max(found.longestLine, qsizetype(lf - p) - (afterCr ? 1 : 0));
        p = lf + 1;
    }
    found.longestLine = std::max(found.longestLine, qsizetype(end - p));
    return found;
}

bool fitsLatin1(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0xFF) return false;
    return true;
}

} // namespace

OpenedText decodeText(const QByteArray& bytes) {
    OpenedText result;
    if (std::memchr(bytes.constData(), '\0', std::size_t(bytes.size()))) {
        result.status = OpenStatus::NotText;
        return result;
    }
    const LineBreaks breaks = lineBreaksOf(bytes);
    if (breaks.longestLine > maxLineLength) {
        result.status = OpenStatus::LineTooLong;
        return result;
    }
    result.status = OpenStatus::Opened;
    // CRLF is written back when every line feed of the file follows a carriage return;
    // anything else (no line break at all, or mixed ones) with line feeds.
    if (breaks.crLf && !breaks.loneLf) result.format.lineBreak = LineBreak::CrLf;
    // Stateless: a sequence cut off at the end of the file counts as invalid too. The
    // signature is kept as a character here and taken off below, so it can be written back.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    result.text = utf8.decode(bytes);
    if (utf8.hasError()) {
        result.text = QString::fromLatin1(bytes);
        result.format.encoding = Encoding::Latin1;
    } else if (result.text.startsWith(QChar(0xFEFF)) && bytes.startsWith("\xEF\xBB\xBF")) {
        result.text.remove(0, 1);
        result.format.byteOrderMark = true;
    }
    if (breaks.crLf) {
        result.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        // A carriage return left over ("\r\r\n", a lone one among CRLF lines) becomes a line
        // break too: kept as it is, it would be written back as part of a new CRLF pair and
        // read as a different text.
        result.text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return result;
}

OpenedText readTextFile(const QString& path) {
    OpenedText refused;
    // Only plain files: a device or a pipe might never end.
    if (!QFileInfo(path).isFile()) return refused;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refused;
    if (file.size() > maxFileSize) {
        refused.status = OpenStatus::TooLarge;
        return refused;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return refused;
    return decodeText(bytes);
}

TextFormat saveFormat(const QString& text, TextFormat opened) {
    if (opened.encoding == Encoding::Latin1 && !fitsLatin1(text)) {
        opened.encoding = Encoding::Utf8;
        opened.byteOrderMark = false;
    }
    return opened;
}

QByteArray encodeText(const QString& text, TextFormat format) {
    QString lines = text;
    if (format.lineBreak == LineBreak::CrLf)
        lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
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

QString dialogFolder(const QString& executableFolder, const QString& documentsFolder) {
    const QFileInfo folder(executableFolder);
    return folder.isDir() && folder.isWritable() ? executableFolder : documentsFolder;
}

} // namespace geo::textboard
