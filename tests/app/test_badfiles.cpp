#include "app/mainwindow.h"
#include "common/wholefile.h"
#include "focus/card.h"
#include "focus/focuscard.h"
#include "options/optionswindow.h"
#include "options/sharedsettings.h"
#include "tests/shared/cardsources.h"
#include "tests/shared/diskfault.h"
#include "tests/shared/files.h"
#include "tests/shared/windowtesting.h"
#include "tools/palette/board.h"
#include "tools/palette/palettewindow.h"
#include "tools/textboard/textboardwindow.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Damaged, empty and forged files opened in the windows that read them, and saves into
// folders that refuse them: nothing may crash or hang, the user's files stay as they were,
// and a failure shows one short message rather than nothing.

using namespace geo;

namespace {

using testing::DiskFault;
using testing::readAll;
using testing::writeAll;

// The PNG checksum (CRC-32 of ISO 3309), so that a forged header passes the reader's check.
quint32 crc32(QByteArrayView bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value, int bytes) {
    QByteArray out;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xFF);
    return out;
}

QByteArray pngChunk(const char* type, const QByteArray& data) {
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size()), 4) + typed + bigEndian(crc32(typed), 4);
}

constexpr int claimedSide = 30000;

// A whole PNG of a few hundred bytes whose header claims claimedSide pixels square (RGB,
// 8 bits): its one row of data falls far short of the rows announced.
QByteArray hugePng() {
    QByteArray header = bigEndian(claimedSide, 4) + bigEndian(claimedSide, 4);
    header += QByteArray("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no interlace
    const QByteArray row(1 + 3 * claimedSide, '\0'); // filter byte and black pixels
    return QByteArray("\x89PNG\r\n\x1a\n") + pngChunk("IHDR", header) +
           pngChunk("IDAT", qCompress(row).mid(4)) + // qCompress puts a length first
           pngChunk("IEND", {});
}

QByteArray jpegSegment(quint8 marker, const QByteArray& body) {
    return QByteArray(1, char(0xFF)) + char(marker) + bigEndian(quint32(body.size() + 2), 2) + body;
}

// A whole grey JPEG of a few hundred bytes whose frame header claims claimedSide pixels
// square, in sequential or progressive order. Its one-code Huffman tables make every block
// flat; the scan ends long before the blocks announced.
QByteArray hugeJpeg(bool progressive) {
    QByteArray jpeg("\xFF\xD8", 2);
    jpeg += jpegSegment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\x01'));
    const QByteArray side = bigEndian(claimedSide, 2);
    jpeg += jpegSegment(progressive ? 0xC2 : 0xC0,
                        QByteArray(1, '\x08') + side + side + QByteArray("\x01\x01\x11\x00", 4));
    QByteArray oneCode(16, '\0');
    oneCode[0] = 1; // one code of one bit, for the symbol 0
    jpeg += jpegSegment(0xC4, QByteArray(1, '\x00') + oneCode + QByteArray(1, '\0') +
                                  QByteArray(1, '\x10') + oneCode + QByteArray(1, '\0'));
    // One component; the progressive order starts with its first DC scan.
    jpeg += jpegSegment(0xDA, progressive ? QByteArray("\x01\x01\x00\x00\x00\x00", 6)
                                          : QByteArray("\x01\x01\x00\x00\x3F\x00", 6));
    jpeg += QByteArray(64, '\0');
    jpeg += QByteArray("\xFF\xD9", 2);
    return jpeg;
}

// A picture with detail in every part, so that half of its encoding is half a picture.
QByteArray encodedNoise(const char* format) {
    QImage image(200, 150, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) qFatal("cannot encode %s", format);
    return bytes;
}

QByteArray randomBytes(int size) {
    QByteArray bytes(size, '\0');
    QRandomGenerator random(11);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// The windows that save a file, each saved once through its own menu or button.
enum class Saver { Card, Board, Text };
// What stands in the way of the save.
enum class Obstacle { ReadOnlyDisk, FullDisk };

} // namespace

Q_DECLARE_METATYPE(Saver)
Q_DECLARE_METATYPE(Obstacle)

class TestBadFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString answer; // what every file dialog answers

    FileChooser chooser() {
        return [this](QWidget*, FileRequest&) { return answer; };
    }
    QString path(const QString& name) const { return dir->filePath(name); }

    // Runs the command and gives the texts of the message boxes it showed (each closed), and
    // the names of any other modal window that came up.
    static QStringList messagesOf(const std::function<void()>& command) {
        QStringList texts;
        testing::answerModals(command, [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                texts << box->text();
            else
                texts << QStringLiteral("<%1>").arg(modal->objectName());
            modal->close();
        });
        return texts;
    }

    // Saves through the window's own command to `target`; gives the messages shown.
    QStringList save(Saver saver, const QString& target) {
        answer = target;
        switch (saver) {
        case Saver::Card: {
            FocusCard card(*rectangleCalculation(), nullptr, {chooser(), {}});
            card.show();
            return messagesOf(
                [&] { QTest::mouseClick(testing::child(&card, "catch"), Qt::LeftButton); });
        }
        case Saver::Board: {
            options::SettingsStore store;
            palette::LastPosition last;
            palette::PaletteWindow window(store, last, {}, {chooser(), {}});
            window.present();
            return messagesOf([&] { testing::child<QAction>(&window, "save")->trigger(); });
        }
        case Saver::Text: {
            textboard::TextBoardWindow window{FileDialogs(chooser())};
            window.present();
            testing::child<QPlainTextEdit>(&window, "Text1")->setPlainText(QStringLiteral("new"));
            return messagesOf([&] { testing::child<QAction>(&window, "saveas")->trigger(); });
        }
        }
        return {};
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        answer.clear();
    }
    void cleanup() { dir.reset(); }

    // Each file opened on the palette's board and chosen as the main window's background.
    // Neither says a word when a picture cannot be read: the board or the background stays
    // as it was, as after a Cancel.
    void badPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("backgroundKept");
        const QByteArray png = encodedNoise("png");
        const QByteArray jpeg = encodedNoise("jpeg");
        // clang-format off
        QTest::newRow("zero-length")           << "empty.jpg"            << QByteArray()                  << true;
        QTest::newRow("random bytes")          << "random.jpg"           << randomBytes(4096)             << true;
        QTest::newRow("png cut in half")       << "cut.png"              << png.left(png.size() / 2)      << true;
        // The board takes whole pictures only; the background shows what the decoder makes
        // of the first half, grey below.
        QTest::newRow("jpeg cut in half")      << "cut.jpg"              << jpeg.left(jpeg.size() / 2)    << false;
        QTest::newRow("huge png")              << "huge.png"             << hugePng()                     << true;
        QTest::newRow("huge jpeg")             << "huge.jpg"             << hugeJpeg(false)               << true;
        QTest::newRow("huge progressive jpeg") << "huge-progressive.jpg" << hugeJpeg(true)                << true;
        // clang-format on
    }
    void badPictures() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, backgroundKept);
        answer = path(name);
        QVERIFY(writeAll(answer, bytes));

        options::SettingsStore store;
        palette::LastPosition last;
        palette::PaletteWindow paletteWindow(store, last, {}, {chooser(), {}});
        paletteWindow.present();
        auto* board = testing::child<palette::Board>(&paletteWindow, "board");
        board->drawLine(QLineF(150, 150, 3000, 1800), Qt::red);
        const QImage drawing = board->image();
        QCOMPARE(messagesOf([&] { testing::child<QAction>(&paletteWindow, "open")->trigger(); }),
                 QStringList());
        QVERIFY(board->image() == drawing);

        MainWindow mainWindow;
        mainWindow.show();
        QImage background(40, 30, QImage::Format_RGB32);
        background.fill(Qt::blue);
        mainWindow.applyBackground(QPixmap::fromImage(background));
        options::OptionsWindow optionsWindow(store, mainWindow, nullptr, chooser());
        optionsWindow.showTab(options::OptionsTab::MainMenu);
        QCOMPARE(messagesOf([&] {
                     QTest::mouseClick(testing::child(&optionsWindow, "gotobackgroundpicture"),
                                       Qt::LeftButton);
                     QTest::mouseClick(testing::child(&optionsWindow, "save"), Qt::LeftButton);
                 }),
                 QStringList());
        QVERIFY(!optionsWindow.isVisible()); // "Save and Quit" went to its end
        const QImage shown = mainWindow.surface()->background().toImage();
        if (backgroundKept) {
            QVERIFY(shown == background);
        } else {
            QVERIFY(shown != background);
            QCOMPARE(shown.size(), QSize(200, 150));
        }
        QCOMPARE(readAll(answer), bytes);
    }

    // Text files that open unlike most: the text shown, and the same bytes written back by
    // Save As. (A file with NUL bytes is refused with a message in the TextBoard's own tests.)
    void textFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        const QByteArray stray("caf\xC3\xA9 \xFF fin\r\n");
        QTest::newRow("empty") << QByteArray() << QString();
        // One byte that is no UTF-8 makes the whole file Latin-1: the "é" shows as two
        // characters, and each comes back as its byte.
        QTest::newRow("utf-8 with a stray byte")
            << stray << QStringLiteral("caf\u00C3\u00A9 \u00FF fin\n");
    }
    void textFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString file = path(QStringLiteral("in.txt"));
        QVERIFY(writeAll(file, bytes));
        textboard::TextBoardWindow window{FileDialogs(chooser())};
        window.present();
        auto* text1 = testing::child<QPlainTextEdit>(&window, "Text1");
        text1->setPlainText(QStringLiteral("never saved"));
        answer = file;
        QCOMPARE(messagesOf([&] { testing::child<QAction>(&window, "open")->trigger(); }),
                 QStringList());
        QCOMPARE(text1->document()->toRawText().replace(u'\u2029', u'\n'), shown);
        answer = path(QStringLiteral("out.txt"));
        QCOMPARE(messagesOf([&] { testing::child<QAction>(&window, "saveas")->trigger(); }),
                 QStringList());
        QCOMPARE(readAll(answer), bytes);
        QCOMPARE(readAll(file), bytes);
    }

    void failedSaves_data() {
        QTest::addColumn<Saver>("saver");
        QTest::addColumn<Obstacle>("obstacle");
        QTest::addColumn<QString>("name");
        // The board onto a read-only disk is in the palette's own tests.
        QTest::newRow("card, read-only disk")
            << Saver::Card << Obstacle::ReadOnlyDisk << "card.png";
        QTest::newRow("text, read-only disk") << Saver::Text << Obstacle::ReadOnlyDisk << "a.txt";
        QTest::newRow("card, full disk") << Saver::Card << Obstacle::FullDisk << "card.png";
        QTest::newRow("board, full disk") << Saver::Board << Obstacle::FullDisk << "board.png";
        QTest::newRow("text, full disk") << Saver::Text << Obstacle::FullDisk << "a.txt";
    }
    void failedSaves() {
        QFETCH(Saver, saver);
        QFETCH(Obstacle, obstacle);
        QFETCH(QString, name);
        const QString folder = path(QStringLiteral("target"));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QLatin1Char('/') + name;
        const QByteArray old("the user's own file\r\n\xFF\x00 kept", 28);
        QVERIFY(writeAll(target, old));
        {
            DiskFault disk(obstacle == Obstacle::FullDisk ? DiskFault::Kind::Full
                                                          : DiskFault::Kind::ReadOnly,
                           folder);
            const QStringList messages = save(saver, target);
            QCOMPARE(messages.size(), 1);
            QVERIFY2(!messages[0].startsWith(u'<'), qPrintable(messages[0]));
        }
        QCOMPARE(readAll(target), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
};

QTEST_MAIN(TestBadFiles)
#include "test_badfiles.moc"
