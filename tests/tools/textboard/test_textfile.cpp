/*
 * Tests for the textboard text-file layer. decodeText turns raw bytes into an OpenedText holding a
 * status, the text, a TextFormat, a per-line record of break kinds and, for mixed endings, the
 * kept bytes. encodeText, encodeKept and saveFormat turn text back into bytes, and readTextFile
 * adds file-system and size checks in front of decodeText. openMessage and timeDateText give
 * user-facing strings. Most slots are data-driven: each _data slot adds rows and QFETCH reads them
 * in the paired slot.
 */
#include "tests/shared/files.h"
#include "tools/textboard/textfile.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace geo::textboard;

// These declarations let the enum and struct types be used as QTest columns and be read back
// through QFETCH.
Q_DECLARE_METATYPE(geo::textboard::TextFormat)
Q_DECLARE_METATYPE(geo::textboard::OpenStatus)

namespace {
// The default format, which the rows below expect for plain LF UTF-8 files and for files with no
// line break at all.
const TextFormat utf8{};
// The third field marks a signature; only the "signature" row, whose file starts with the
// signature bytes, expects it set.
const TextFormat utf8Bom{Encoding::Utf8, LineBreak::Lf, true};
const TextFormat utf8CrLf{Encoding::Utf8, LineBreak::CrLf, false};
const TextFormat latin1{Encoding::Latin1, LineBreak::Lf, false};
const TextFormat latin1CrLf{Encoding::Latin1, LineBreak::CrLf, false};
const TextFormat utf8Cr{Encoding::Utf8, LineBreak::Cr, false};
const TextFormat latin1Cr{Encoding::Latin1, LineBreak::Cr, false};

using testing::writeAll;
} // namespace

// Runs without a GUI; every slot is independent and builds its own input.
class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    // What a file's bytes open as: the text the text box gets and the format a save keeps.
    void decode_data() {
        // Each newRow must stream its values in the same order as these columns.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<OpenStatus>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextFormat>("format");
        const auto opened = OpenStatus::Opened;
        // clang-format off
        QTest::newRow("empty")               << QByteArray()                      << opened << QString()                   << utf8;
        // ASCII with LF breaks opens in the default format.
        QTest::newRow("ascii lines")         << QByteArray("a\nb\n")              << opened << QStringLiteral("a\nb\n")    << utf8;
        QTest::newRow("utf-8")               << QByteArray("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xE5\xAE\x8B") << opened << QStringLiteral("été € 宋") << utf8;
        QTest::newRow("signature")           << QByteArray("\xEF\xBB\xBFhi")      << opened << QStringLiteral("hi")        << utf8Bom;
        // CRLF pairs become single newlines in the text, and the format remembers CrLf so a save
        // writes them again.
        QTest::newRow("crlf")                << QByteArray("a\r\nb\r\n")          << opened << QStringLiteral("a\nb\n")    << utf8CrLf;
        // With no break at the end, the last line still opens and the format is still taken from
        // the earlier breaks.
        QTest::newRow("crlf, no last break") << QByteArray("a\r\n\r\nb")          << opened << QStringLiteral("a\n\nb")    << utf8CrLf;
        QTest::newRow("cr only")             << QByteArray("a\rb\r")              << opened << QStringLiteral("a\nb\n")    << utf8Cr;
        // Mixed line ends: each line keeps its own; new lines take the most common one (the
        // first of those on a tie).
        QTest::newRow("mixed breaks")        << QByteArray("a\r\nb\nc")           << opened << QStringLiteral("a\nb\nc")   << utf8CrLf;
        // Two LFs outnumber one CRLF, so the format is LF.
        QTest::newRow("mostly lf")           << QByteArray("\na\r\nb\n")          << opened << QStringLiteral("\na\nb\n")  << utf8;
        // The lone CR is one break and the following CRLF is another, so CR, CRLF and LF tie at
        // one each and CR, the first seen, wins.
        QTest::newRow("cr before crlf")      << QByteArray("ot\r\r\nol\n")        << opened << QStringLiteral("ot\n\nol\n") << utf8Cr;
        // One LF and one CRLF tie; LF comes first.
        QTest::newRow("tie, lf first")       << QByteArray("a\nb\r\nc")           << opened << QStringLiteral("a\nb\nc")   << utf8;
        // LF and CRLF both occur twice and CR once; of the tied kinds LF comes first.
        QTest::newRow("crlf after lf lines") << QByteArray("a\nb\nc\r\nd\re\r\n") << opened << QStringLiteral("a\nb\nc\nd\ne\n") << utf8;
        // A paragraph separator becomes a newline, and the row expects the default LF format.
        QTest::newRow("euro, then separator") << QByteArray("\xE2\x82\xAC\xE2\x80\xA9") << opened << QStringLiteral("€\n") << utf8;
        // The same three bytes followed by an invalid byte make the whole file Latin-1, so no
        // separator is recognised and every byte maps to one character.
        QTest::newRow("latin-1 e2 80 a9")    << QByteArray("\xE2\x80\xA9\xFF\n") << opened << QStringLiteral("\u00E2\u0080\u00A9\u00FF\n") << latin1;
        QTest::newRow("separators only")     << QByteArray("a\xE2\x80\xA9" "b\xE2\x80\xA9") << opened << QStringLiteral("a\nb\n") << utf8;
        QTest::newRow("paragraph separator") << QByteArray("a\xE2\x80\xA9" "b\n") << opened << QStringLiteral("a\nb\n")    << utf8;
        // These two noncharacters are read as line breaks, while the noncharacters in the next row
        // stay in the text.
        QTest::newRow("frame marks")         << QByteArray("a\xEF\xB7\x90" "b\xEF\xB7\x91" "c") << opened << QStringLiteral("a\nb\nc") << utf8;
        QTest::newRow("other noncharacters") << QByteArray("a\xEF\xBF\xBE" "b\xEF\xB7\xAF") << opened << QStringLiteral("a\uFFFEb\uFDEF") << utf8;
        // A line separator is not treated as a break and stays as a character.
        QTest::newRow("line separator kept") << QByteArray("a\xE2\x80\xA8" "b")   << opened << QStringLiteral("a\u2028b")  << utf8;
        QTest::newRow("no-break space kept") << QByteArray("a\xC2\xA0" "b")       << opened << QStringLiteral("a\u00A0b")  << utf8;
        // A lone high byte is invalid UTF-8, so the file opens as Latin-1 with its CRLF kept in
        // the format.
        QTest::newRow("latin-1")             << QByteArray("caf\xE9\r\n")         << opened << QStringLiteral("café\n")    << latin1CrLf;
        // After the Latin-1 fallback, breaks are counted as in the UTF-8 rows: CR, CRLF and LF tie
        // and CR comes first.
        QTest::newRow("latin-1, mixed")      << QByteArray("\xE9\r\r\n\n")        << opened << QStringLiteral("é\n\n\n")   << latin1Cr;
        // A sequence cut off by the end of the file counts as invalid, so the whole file falls
        // back to Latin-1.
        QTest::newRow("cut utf-8 at end")    << QByteArray("ab\xE2\x82")          << opened << QStringLiteral("ab\u00E2\u0082") << latin1;
        QTest::newRow("overlong utf-8")      << QByteArray("\xC0\xAF")            << opened << QStringLiteral("\u00C0\u00AF") << latin1;
        // Signature bytes followed by invalid UTF-8 give no signature: the whole file is Latin-1
        // and those bytes become characters.
        QTest::newRow("latin-1 signature-like") << QByteArray("\xEF\xBB\xBF\xFF") << opened << QStringLiteral("\u00EF\u00BB\u00BF\u00FF") << latin1;
        // For rows that do not open, text must be empty and the format column is not checked.
        QTest::newRow("nul byte")            << QByteArray("ab\0cd", 5)           << OpenStatus::NotText << QString() << utf8;
        // A UTF-16 signature is refused with its own status rather than as binary.
        QTest::newRow("utf-16 le")           << QByteArray("\xFF\xFE" "a\0", 4)   << OpenStatus::Utf16 << QString() << utf8;
        QTest::newRow("utf-16 be, no nul")   << QByteArray("\xFE\xFF\x5B\x8B", 4) << OpenStatus::Utf16 << QString() << utf8;
        // With no signature, NUL bytes in every other position are reported as UTF-16, unlike the
        // lone NUL in the "nul byte" row.
        QTest::newRow("utf-16 unsigned")     << QByteArray("a\0b\0\n\0", 6)       << OpenStatus::Utf16 << QString() << utf8;
        // clang-format on
    }
    // Besides text and status, an opened file is saved back with saveFormat and its per-line break
    // record, and the bytes must match the file exactly, which is what lets mixed-ending files
    // survive an edit-free save.
    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(OpenStatus, status);
        QFETCH(QString, text);
        QFETCH(TextFormat, format);
        const OpenedText opened = decodeText(bytes);
        QCOMPARE(opened.status, status);
        QCOMPARE(opened.text, text);
        if (status == OpenStatus::Opened) {
            QVERIFY(opened.format == format);
            // Saved back unchanged, every file gives its own bytes.
            QCOMPARE(
                encodeText(opened.text, saveFormat(opened.text, opened.format), opened.lineBreaks),
                bytes);
        }
    }

    // Every two-to-four-byte sequence after each lead byte opens as Qt's own decoder reads
    // it: as the UTF-8 it decodes to, or, where that finds an error, as Latin-1 (unless it
    // is a UTF-16 signature). Each sits at the start of a run of sixteen bytes and across
    // the end of one, and is cut short by the end of the file.
    void decodesAsQtDoes() {
        // One ASCII byte, the two ends of the continuation-byte range, and a byte just past that
        // range.
        const char follows[] = {'A', '\x80', '\xBF', '\xC0'};
        // Failures are counted rather than asserted so the loop runs to the end; only the first
        // five are logged.
        int mismatches = 0;
        const auto check = [&mismatches](const QByteArray& bytes) {
            // A stateless decoder keeps no partial sequence for a later call, so a sequence cut
            // off at the end is reported through hasError.
            QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            QString expected = utf8.decode(bytes);
            Encoding encoding = Encoding::Utf8;
            OpenStatus status = OpenStatus::Opened;
            // The signature test comes first because those byte pairs are also invalid UTF-8.
            if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
                expected.clear();
                status = OpenStatus::Utf16;
            } else if (utf8.hasError()) {
                expected = QString::fromLatin1(bytes);
                encoding = Encoding::Latin1;
            }
            const OpenedText opened = decodeText(bytes);
            if (opened.text != expected || opened.format.encoding != encoding ||
                opened.status != status) {
                if (++mismatches <= 5) qWarning() << bytes.toHex(' ');
            }
        };
        // Leads run through every high byte, valid or not; seconds start at 0x20 so NUL and
        // line-break bytes, which change status or text, never appear.
        for (int lead = 0x80; lead <= 0xFF; ++lead) {
            for (int second = 0x20; second <= 0xFF; ++second) {
                for (char third : follows) {
                    // Only a four-byte sequence has a fourth byte of its own.
                    for (char fourth : QByteArrayView(follows, lead >= 0xF0 ? 4 : 1)) {
                        const char bytes[] = {char(lead), char(second), third, fourth};
                        const QByteArray sequence(bytes, 4);
                        // With fifteen leading bytes the lead lands at offset 15, the last of the
                        // first sixteen. In all, 157,696 sequences are each checked eight times,
                        // 1,261,568 checks.
                        for (const QByteArray& before : {QByteArray(), QByteArray(15, 'x')}) {
                            check(before + sequence + QByteArray(20, 'y'));
                            // Cuts of two to four bytes leave the sequence, or part of it, at the
                            // very end of the file.
                            for (int cut = 2; cut <= 4; ++cut)
                                check(before + sequence.left(cut));
                        }
                    }
                }
            }
        }
        QCOMPARE(mismatches, 0);
    }

    // A NUL byte or a carriage return is found wherever it stands among other characters.
    void controlBytesAnywhere() {
        // Characters of one, two and three UTF-8 bytes, so the control byte is met at byte offsets
        // of every alignment.
        for (const QByteArray& other :
             {QByteArray("a"), QByteArray("\xC3\xA9"), QByteArray("\xE5\xAE\x8B")}) {
            // The control byte moves through all 40 positions while the total stays at 40
            // characters plus that byte.
            for (int at = 0; at < 40; ++at) {
                const QByteArray before = other.repeated(at);
                const QByteArray after = other.repeated(40 - at);
                const QString text = QString::fromUtf8(before + '\n' + after);
                const OpenedText cr = decodeText(before + '\r' + after);
                QCOMPARE(cr.text, text);
                // A single CR is the only break, so it decides the format.
                QCOMPARE(cr.format.lineBreak, LineBreak::Cr);
                // The same position holding a NUL must refuse the file.
                QCOMPARE(decodeText(before + '\0' + after).status, OpenStatus::NotText);
            }
        }
    }

    // A new line, and a line whose ending was not noted, ends as the format says.
    void newLinesTakeTheFormatsBreak() {
        // Each byte holds a LineBreak value: line one is noted as CR, line two as not noted, and
        // lines three and four have no entry. So "a" ends in CR, "b" and "c" in the format's CRLF,
        // and "d" gets none.
        QByteArray breaks;
        breaks.append(char(LineBreak::Cr)).append(char(-1));
        QCOMPARE(encodeText(QStringLiteral("a\nb\nc\nd"), utf8CrLf, breaks),
                 QByteArray("a\rb\r\nc\r\nd"));
    }

    // Texts as the text box holds them, saved in each format and opened again.
    void roundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextFormat>("format");
        // clang-format off
        QTest::newRow("utf-8, last break")      << QStringLiteral("Ärger\n宋体 12\n")  << utf8;
        QTest::newRow("utf-8, no last break")   << QStringLiteral("one\n\ntwo")       << utf8;
        QTest::newRow("utf-8 crlf")             << QStringLiteral("one\ntwo\n")       << utf8CrLf;
        QTest::newRow("utf-8 signature")        << QStringLiteral("x\ny")             << utf8Bom;
        // The leading no-break space encodes to a lone continuation byte, so the bytes fail as
        // UTF-8 and reopen as Latin-1.
        QTest::newRow("latin-1")                << QStringLiteral("\u00A0déjà vu\n\u00FF") << latin1;
        QTest::newRow("latin-1 crlf")           << QStringLiteral("naïve\n")          << latin1CrLf;
        QTest::newRow("only breaks")            << QStringLiteral("\n\n")             << utf8CrLf;
        QTest::newRow("quotes stay as typed")   << QStringLiteral("\"quoted\", 1, 2") << utf8;
        // clang-format on
    }
    void roundTrip() {
        QFETCH(QString, text);
        QFETCH(TextFormat, format);
        // Called without a break record, encodeText ends every line with the format's break.
        const OpenedText opened = decodeText(encodeText(text, format));
        QCOMPARE(opened.status, OpenStatus::Opened);
        QCOMPARE(opened.text, text);
        // The format is only compared when there is a break, since with none the line-break kind
        // cannot be found again.
        if (text.contains(QLatin1Char('\n'))) QVERIFY(opened.format == format);
    }

    // A file's bytes are kept where its lines end in different ways, and given back for the
    // same text only.
    void keptBytes() {
        // LF, CRLF, CR and CRLF: CRLF leads two to one, and the mixture is why the bytes are kept.
        const QByteArray mixed("A\nB\r\nC\rD\r\nE");
        const OpenedText opened = decodeText(mixed);
        QCOMPARE(opened.bytes, mixed);
        // Unchanged text gets the kept bytes back exactly.
        QCOMPARE(encodeKept(opened.text, opened.format, opened.bytes, opened.lineBreaks), mixed);
        // Any change, even only a trailing break, gives an empty result, so a caller has to encode
        // afresh.
        for (const QString& other : {QStringLiteral("A\nB\nC\nD\nE\n"),
                                     QStringLiteral("A\nB\nC\nD\nF"), QStringLiteral("A\nB")})
            QCOMPARE(encodeKept(other, opened.format, opened.bytes, opened.lineBreaks),
                     QByteArray());
        // Uniform endings keep no bytes, since encodeText already reproduces them.
        QCOMPARE(decodeText("A\r\nB\r\n").bytes, QByteArray()); // its text gives them back
    }

    // Lengths are in characters, without the newline; empty text counts as zero.
    void longestLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("longest");
        QTest::newRow("empty") << QString() << qsizetype(0);
        QTest::newRow("one line") << QStringLiteral("abc") << qsizetype(3);
        QTest::newRow("first") << QStringLiteral("abcd\nab\n") << qsizetype(4);
        QTest::newRow("middle") << QStringLiteral("a\nabcde\nab") << qsizetype(5);
        QTest::newRow("last") << QStringLiteral("\n\nabcdef") << qsizetype(6);
    }
    void longestLine() {
        QFETCH(QString, text);
        QTEST(geo::textboard::longestLine(text), "longest");
    }

    // Lines are counted by every kind of line break; a line break at the very end ends the
    // last line and starts none. A long line is no reason to refuse.
    void lineCountLimit_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<OpenStatus>("status");
        const qsizetype most = maxLineCount; // lines of the largest file that opens
        // A trailing break starts no line, so maxLineCount breaks are exactly maxLineCount lines.
        QTest::newRow("most lf, ended") << QByteArray(most, '\n') << OpenStatus::Opened;
        QTest::newRow("most lf, unended") << QByteArray(most - 1, '\n') + 'x' << OpenStatus::Opened;
        QTest::newRow("one more lf") << QByteArray(most + 1, '\n') << OpenStatus::TooManyLines;
        // Here the characters after the last break make one more line than the limit.
        QTest::newRow("one more, unended")
            << QByteArray(most, '\n') + 'x' << OpenStatus::TooManyLines;
        QTest::newRow("most cr, ended") << QByteArray(most, '\r') << OpenStatus::Opened;
        QTest::newRow("one more cr") << QByteArray(most + 1, '\r') << OpenStatus::TooManyLines;
        QTest::newRow("one more cr, unended")
            << QByteArray(most, '\r') + 'x' << OpenStatus::TooManyLines;
        QTest::newRow("most lf, after é")
            << QByteArray("\xC3\xA9\n").repeated(most) << OpenStatus::Opened;
        QTest::newRow("one more lf, after é")
            << QByteArray("\xC3\xA9\n").repeated(most + 1) << OpenStatus::TooManyLines;
        // Each CRLF pair is one break, so twice as many bytes still give only maxLineCount lines.
        QTest::newRow("crlf count once") << QByteArray("\r\n").repeated(most) << OpenStatus::Opened;
        // Separators and LFs count alike; with a limit of 10, five separators and six LFs make
        // eleven lines.
        QByteArray separators = QByteArray("\xE2\x80\xA9").repeated(most / 2);
        separators += QByteArray(most / 2 + 1, '\n');
        QTest::newRow("one more, mixed") << separators << OpenStatus::TooManyLines;
        // 4 << 20 is 4,194,304 bytes on one line with no break.
        QTest::newRow("a 4 MiB line") << QByteArray(4 << 20, 'x') << OpenStatus::Opened;
    }
    void lineCountLimit() {
        QFETCH(QByteArray, bytes);
        QTEST(decodeText(bytes).status, "status");
    }

    void openMessages_data() {
        QTest::addColumn<OpenStatus>("status");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("opened")      << OpenStatus::Opened       << QString() << QString();
        // The reason follows the colon and a period is added after it.
        QTest::newRow("unreadable")  << OpenStatus::Unreadable   << "Permission denied" << "The file could not be opened: Permission denied.";
        QTest::newRow("a pipe")      << OpenStatus::Unreadable   << "it is a pipe, not a file" << "The file could not be opened: it is a pipe, not a file.";
        // Statuses other than Unreadable ignore the reason.
        QTest::newRow("too large")   << OpenStatus::TooLarge     << QString() << "The file is too large to open (more than 32 MB).";
        QTest::newRow("binary")      << OpenStatus::NotText      << QString() << "The file is not a text file.";
        QTest::newRow("utf-16")      << OpenStatus::Utf16        << QString() << "The file is UTF-16 text, which the TextBoard cannot open.";
        // The limit is formatted in the system locale, so the expected text follows the machine
        // running the test.
        QTest::newRow("many lines")  << OpenStatus::TooManyLines << QString() << QStringLiteral("The file has too many lines to open (more than %1).").arg(QLocale::system().toString(maxLineCount));
        // clang-format on
    }
    void openMessages() {
        QFETCH(OpenStatus, status);
        QFETCH(QString, reason);
        QTEST(openMessage(status, reason), "message");
    }

    // Latin-1 cannot hold the euro sign, so the save switches to UTF-8 but keeps CrLf.
    void latin1TextThatOutgrowsLatin1IsSavedAsUtf8() {
        const QString grown = QStringLiteral("café 20 €");
        const TextFormat format = saveFormat(grown, latin1CrLf);
        QCOMPARE(format.encoding, Encoding::Utf8);
        QCOMPARE(format.lineBreak, LineBreak::CrLf);
        QCOMPARE(decodeText(encodeText(grown, format)).text, grown);
        // Text that still fits Latin-1 keeps the format unchanged.
        QVERIFY(saveFormat(QStringLiteral("café"), latin1) == latin1);
        // A UTF-8 format, signature included, is never changed by saveFormat here.
        QVERIFY(saveFormat(grown, utf8Bom) == utf8Bom);
    }

    void plainTextKeepsNoBreakSpaces() {
        // Paragraph separators become newlines while the no-break space stays.
        QCOMPARE(plainText(QStringLiteral("a\u2029\u00A0b\u2029")), QStringLiteral("a\n\u00A0b\n"));
    }

    void readingFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        // A lone high byte makes the file Latin-1.
        QVERIFY(writeAll(path, "caf\xE9\n"));
        const OpenedText opened = readTextFile(path);
        QCOMPARE(opened.status, OpenStatus::Opened);
        QCOMPARE(opened.text, QStringLiteral("café\n"));
        QVERIFY(opened.format == latin1);

        QCOMPARE(readTextFile(dir.filePath(QStringLiteral("missing.txt"))).status,
                 OpenStatus::Unreadable);
        // A directory, like a missing file, is Unreadable.
        QCOMPARE(readTextFile(dir.path()).status, OpenStatus::Unreadable);
        // A device is refused with its own reason rather than read, and this path only exists on
        // Unix-like systems.
        const OpenedText device = readTextFile(QStringLiteral("/dev/zero"));
        QCOMPARE(device.status, OpenStatus::Unreadable);
        QCOMPARE(device.reason, QStringLiteral("it is a device, not a file"));

        // The limit holds before anything is read: a sparse file costs no disk space.
        const QString big = dir.filePath(QStringLiteral("big.txt"));
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over maxFileSize is refused without being read.
        QVERIFY(file.resize(maxFileSize + 1));
        file.close();
        QCOMPARE(readTextFile(big).status, OpenStatus::TooLarge);
        // Exactly maxFileSize passes the size check and is read, so the limit includes its own
        // value.
        QVERIFY(QFile(big).resize(maxFileSize));
        QCOMPARE(readTextFile(big).status, OpenStatus::NotText); // all NUL bytes, but read
    }

    void timeAndDate_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        // Every row uses a 24-hour time with seconds, then the locale's short date.
        const QDate newYearsEve(2026, 12, 31);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        // clang-format off
        QTest::newRow("afternoon, US")  << QDateTime(newYearsEve, QTime(13, 5, 9))   << us      << QStringLiteral("13:05:09 12/31/26");
        // Midnight shows as 00:00:00, and the US date drops leading zeros.
        QTest::newRow("midnight, US")   << QDateTime(QDate(2027, 1, 2), QTime(0, 0)) << us      << QStringLiteral("00:00:00 1/2/27");
        QTest::newRow("German")         << QDateTime(newYearsEve, QTime(23, 59, 59)) << german  << QStringLiteral("23:59:59 31.12.26");
        // The Chinese short date puts a four-digit year first.
        QTest::newRow("Chinese")        << QDateTime(newYearsEve, QTime(8, 0, 1))    << chinese << QStringLiteral("08:00:01 2026/12/31");
        // clang-format on
    }
    void timeAndDate() {
        QFETCH(QDateTime, now);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(timeDateText(now, locale), text);
    }
};

// QTEST_GUILESS_MAIN gives the tests a core application, with no GUI.
QTEST_GUILESS_MAIN(TestTextFile)
#include "test_textfile.moc"
