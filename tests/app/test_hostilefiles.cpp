#include "app/cardopener.h"
#include "app/mainwindow.h"
#include "common/ui/filechooser.h"
#include "common/ui/pictures.h"
#include "common/wholefile.h"
#include "focus/cardfile.h"
#include "focus/cardrecord.h"
#include "focus/focuscard.h"
#include "options/optionswindow.h"
#include "options/sharedsettings.h"
#include "tests/shared/cardsources.h"
#include "tests/shared/diskfault.h"
#include "tests/shared/files.h"
#include "tests/shared/manyscans.h"
#include "tests/shared/windowtesting.h"
#include "tools/palette/board.h"
#include "tools/palette/palettewindow.h"
#include "tools/textboard/textboardwindow.h"
#include "workspace/ui/workspace.h"

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Files that are not what they seem, opened and saved through the real windows: pipes and
// devices in a file's place, files with other names, endless and enormous files, pictures
// that ask for too much work, texts with unusual line ends. No window may wait, lose the
// user's file or say nothing of a failure; every message names the real cause.

using namespace geo;
using testing::DiskFault;
using testing::readAll;
using testing::writeAll;

namespace {

enum class Reader { Card, Board, Background, Text };
enum class Saver { Card, Board, Text };

bool makeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

struct stat statOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// The most memory the process has held so far, in megabytes.
long peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Saver)

class TestHostileFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString answer;       // what every file dialog answers
    QStringList messages; // what the windows told, in order
    QStringList modals;   // any other modal window that came up

    QString path(const QString& name) const { return dir->filePath(name); }
    FileDialogs dialogs() {
        return {[this](QWidget*, FileRequest&) { return answer; },
                [this](QWidget*, const QString&, const QString& message) { messages << message; }};
    }
    // Runs a command; a modal window other than a message is noted and closed.
    void run(const std::function<void()>& command) { modals << testing::answerModals(command); }

    // Opens `file` through the reader's own command; tells whether the window took it.
    bool read(Reader reader, const QString& file) {
        answer = file;
        switch (reader) {
        case Reader::Card: {
            MainWindow window;
            window.show();
            const auto before = window.workspace()->calculation().inputTexts();
            bool opened = false;
            run([&] { opened = openCardFile(&window, *window.workspace(), file, dialogs().tell); });
            if (!opened) return false;
            return window.workspace()->calculation().inputTexts() != before;
        }
        case Reader::Board: {
            options::SettingsStore store;
            palette::LastPosition last;
            palette::PaletteWindow window(store, last, {}, dialogs());
            window.present();
            auto* board = testing::child<palette::Board>(&window, "board");
            const QImage before = board->image();
            run([&] { testing::child<QAction>(&window, "open")->trigger(); });
            return board->image() != before;
        }
        case Reader::Background: {
            options::SettingsStore store;
            MainWindow mainWindow;
            mainWindow.show();
            QImage plain(40, 30, QImage::Format_RGB32);
            plain.fill(Qt::blue);
            mainWindow.applyBackground(QPixmap::fromImage(plain));
            options::OptionsWindow optionsWindow(store, mainWindow, nullptr, dialogs().choose);
            optionsWindow.showTab(options::OptionsTab::MainMenu);
            run([&] {
                QTest::mouseClick(testing::child(&optionsWindow, "gotobackgroundpicture"),
                                  Qt::LeftButton);
                QTest::mouseClick(testing::child(&optionsWindow, "save"), Qt::LeftButton);
            });
            return mainWindow.surface()->background().toImage() != plain;
        }
        case Reader::Text: {
            textboard::TextBoardWindow window(dialogs());
            window.present();
            auto* text = testing::child<QPlainTextEdit>(&window, "Text1");
            text->setPlainText(QStringLiteral("mine"));
            run([&] { testing::child<QAction>(&window, "open")->trigger(); });
            return text->toPlainText() != u"mine";
        }
        }
        return false;
    }

    // Saves through the saver's own command to `target`.
    void save(Saver saver, const QString& target) {
        answer = target;
        switch (saver) {
        case Saver::Card: {
            FocusCard card(*rectangleCalculation(), nullptr, dialogs());
            card.show();
            run([&] { QTest::mouseClick(testing::child(&card, "catch"), Qt::LeftButton); });
            break;
        }
        case Saver::Board: {
            options::SettingsStore store;
            palette::LastPosition last;
            palette::PaletteWindow window(store, last, {}, dialogs());
            window.present();
            run([&] { testing::child<QAction>(&window, "save")->trigger(); });
            break;
        }
        case Saver::Text: {
            textboard::TextBoardWindow window(dialogs());
            window.present();
            testing::child<QPlainTextEdit>(&window, "Text1")->setPlainText(QStringLiteral("new"));
            run([&] { testing::child<QAction>(&window, "saveas")->trigger(); });
            break;
        }
        }
    }

    // Opens a text file in a TextBoard and saves it unchanged to `saved`.
    void openAndSaveAs(const QString& file, const QString& saved) {
        textboard::TextBoardWindow window(dialogs());
        window.present();
        answer = file;
        run([&] { testing::child<QAction>(&window, "open")->trigger(); });
        answer = saved;
        run([&] { testing::child<QAction>(&window, "saveas")->trigger(); });
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        messages.clear();
        modals.clear();
    }
    void cleanup() {
        QCOMPARE(modals, QStringList());
        dir.reset();
    }

    // A pipe would keep a reader waiting for a writer, an endless device would fill the
    // memory: neither is opened, and the card and the TextBoard say what the name is. The
    // board and the background stay silent, as for any file that holds no picture.
    void readersTakeOnlyFiles_data() {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString pipe = QStringLiteral("it is a pipe, not a file");
        const QString device = QStringLiteral("it is a device, not a file");
        const QString card = QStringLiteral("This file cannot be read: %1.");
        const QString text = QStringLiteral("The file could not be opened: %1.");
        // clang-format off
        QTest::newRow("card, pipe")             << Reader::Card       << "fifo.png"      << card.arg(pipe);
        QTest::newRow("card, endless device")   << Reader::Card       << "zero.png"      << card.arg(device);
        QTest::newRow("board, pipe")            << Reader::Board      << "fifo.png"      << QString();
        QTest::newRow("board, /dev/zero")       << Reader::Board      << "/dev/zero"     << QString();
        QTest::newRow("board, link to device")  << Reader::Board      << "urandom.jpg"   << QString();
        QTest::newRow("background, pipe")       << Reader::Background << "fifo.png"      << QString();
        QTest::newRow("background, device")     << Reader::Background << "urandom.jpg"   << QString();
        QTest::newRow("text, pipe")             << Reader::Text       << "fifo.png"      << text.arg(pipe);
        QTest::newRow("text, link to device")   << Reader::Text       << "zero.png"      << text.arg(device);
        // clang-format on
    }
    void readersTakeOnlyFiles() {
        QFETCH(Reader, reader);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QVERIFY(makeFifo(path("fifo.png")));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path("zero.png")));
        QVERIFY(QFile::link(QStringLiteral("/dev/urandom"), path("urandom.jpg")));
        QVERIFY(!read(reader, name.startsWith(u'/') ? name : dir->filePath(name)));
        QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(S_ISFIFO(statOf(path("fifo.png")).st_mode));
    }

    // Save As onto a pipe refuses with a message and leaves the pipe; onto a file with a
    // second name, both names show the saved file.
    void saversKeepWhatTheTargetIs_data() {
        QTest::addColumn<Saver>("saver");
        QTest::addColumn<QString>("name");
        QTest::newRow("card") << Saver::Card << "card.png";
        QTest::newRow("board") << Saver::Board << "board.png";
        QTest::newRow("text") << Saver::Text << "a.txt";
    }
    void saversKeepWhatTheTargetIs() {
        QFETCH(Saver, saver);
        QFETCH(QString, name);
        const QString fifo = path(QStringLiteral("pipe-") + name);
        QVERIFY(makeFifo(fifo));
        save(saver, fifo);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].endsWith(QStringLiteral("it is a pipe, not a file.")) ||
                     messages[0].endsWith(QStringLiteral("it is a pipe, not a file")),
                 qPrintable(messages[0]));
        QVERIFY(S_ISFIFO(statOf(fifo).st_mode));

        messages.clear();
        const QString target = path(name);
        QVERIFY(writeAll(target, "the old contents"));
        QCOMPARE(::link(QFile::encodeName(target).constData(),
                        QFile::encodeName(path(QStringLiteral("second name"))).constData()),
                 0);
        save(saver, target);
        QCOMPARE(messages, QStringList());
        QVERIFY(readAll(target) != "the old contents");
        QCOMPARE(readAll(path(QStringLiteral("second name"))), readAll(target));
        QCOMPARE(statOf(target).st_nlink, nlink_t(2));
    }

    // A folder that takes no new file (read-only) still lets its writable files be saved:
    // in place, as the folder cannot hold a new file beside the old one.
    void readOnlyFolderStillSavesItsFiles_data() { saversKeepWhatTheTargetIs_data(); }
    void readOnlyFolderStillSavesItsFiles() {
        QFETCH(Saver, saver);
        QFETCH(QString, name);
        const QString folder = path(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + u'/' + name;
        QVERIFY(writeAll(target, "the old contents"));
        {
            DiskFault readOnly(DiskFault::Kind::FolderTakesNoFile, folder);
            save(saver, target);
        }
        QCOMPARE(messages, QStringList());
        QVERIFY(readAll(target) != "the old contents");
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // Texts that open and are saved again unchanged keep every byte, whatever their line
    // ends and odd characters.
    void textRoundTrips_data() {
        QTest::addColumn<QByteArray>("bytes");
        // clang-format off
        QTest::newRow("cr only")             << QByteArray("one\rtwo\rthree\r");
        QTest::newRow("a lone cr")           << QByteArray("one\ntwo\rthree\n");
        QTest::newRow("cr cr lf")            << QByteArray("one\r\r\ntwo\r\n");
        QTest::newRow("all kinds")           << QByteArray("a\nb\r\nc\rd\xE2\x80\xA9" "e\n\n");
        QTest::newRow("paragraph separator") << QByteArray("a\xE2\x80\xA9" "b");
        QTest::newRow("noncharacters")       << QByteArray("a\xEF\xB7\x90" "b\xEF\xB7\x91" "c\xEF\xBF\xBE" "d\xEF\xBF\xBF");
        QTest::newRow("latin-1, mixed")      << QByteArray("caf\xE9\r\n\xFF\r");
        QTest::newRow("signature and crlf")  << QByteArray("\xEF\xBB\xBF" "a\r\n\r\n");
        // clang-format on
    }
    void textRoundTrips() {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeAll(path("in.txt"), bytes));
        openAndSaveAs(path("in.txt"), path("out.txt"));
        QCOMPARE(messages, QStringList());
        QCOMPARE(readAll(path("out.txt")), bytes);
    }

    // What the TextBoard saves it opens again: a pasted line of 2 MiB.
    void longLineOpensAgain() {
        const QString line(2 << 20, u'x');
        {
            textboard::TextBoardWindow window(dialogs());
            window.present();
            testing::child<QPlainTextEdit>(&window, "Text1")->insertPlainText(line);
            answer = path("long.txt");
            run([&] { testing::child<QAction>(&window, "saveas")->trigger(); });
        }
        textboard::TextBoardWindow window(dialogs());
        window.present();
        run([&] { testing::child<QAction>(&window, "open")->trigger(); });
        QCOMPARE(messages, QStringList());
        QCOMPARE(testing::child<QPlainTextEdit>(&window, "Text1")->toPlainText(), line);
    }

    // A file of nothing but line breaks is refused at once for its count of lines; a CR-only
    // text opens; UTF-16 text is called what it is.
    void textRefusalsNameTheCause_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString tooMany = textboard::openMessage(textboard::OpenStatus::TooManyLines);
        // clang-format off
        QTest::newRow("10 MiB of empty lines")   << QByteArray(10 << 20, '\n') << tooMany;
        QTest::newRow("10 MiB of crs")           << QByteArray(10 << 20, '\r') << tooMany;
        QTest::newRow("long cr-only text")       << QByteArray("a line\r").repeated(300000) << QString();
        QTest::newRow("utf-16 with signature")   << QByteArray("\xFF\xFEh\0i\0", 6) << "The file is UTF-16 text, which the TextBoard cannot open.";
        QTest::newRow("utf-16 without")          << QByteArray("h\0i\0\n\0", 6) << "The file is UTF-16 text, which the TextBoard cannot open.";
        // clang-format on
    }
    void textRefusalsNameTheCause() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QVERIFY(writeAll(path("in.txt"), bytes));
        QCOMPARE(read(Reader::Text, path("in.txt")), message.isEmpty());
        QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // A progressive JPEG of thousands of scans is refused before it is decoded.
    void manyScanJpegIsRefused_data() {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QString>("message");
        QTest::newRow("board") << Reader::Board << QString();
        QTest::newRow("background") << Reader::Background << QString();
        QTest::newRow("card") << Reader::Card
                              << QStringLiteral("This file cannot be read: its JPEG picture has "
                                                "more than 100 scans.");
    }
    void manyScanJpegIsRefused() {
        QFETCH(Reader, reader);
        QFETCH(QString, message);
        const QByteArray jpeg = testing::manyScanJpeg(3000);
        QVERIFY(writeAll(path("scans.jpg"), jpeg));
        // The same picture with few scans is an ordinary grey picture.
        QVERIFY(writeAll(path("few.jpg"), testing::manyScanJpeg(3)));
        if (reader != Reader::Card) QVERIFY(read(reader, path("few.jpg")));
        messages.clear();
        QVERIFY(!read(reader, path("scans.jpg")));
        QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // A 96-byte BMP whose header claims 8966 x -9472 pixels (a top-down picture) would be
    // decoded at its full size, 340 MB for seconds, as a card on the command line or as the
    // background: every reader refuses it undecoded.
    void negativeHeightBmpIsRefused_data() {
        QTest::addColumn<Reader>("reader");
        QTest::newRow("card") << Reader::Card;
        QTest::newRow("board") << Reader::Board;
        QTest::newRow("background") << Reader::Background;
    }
    void negativeHeightBmpIsRefused() {
        QFETCH(Reader, reader);
        const QString forged = path("forged.bmp");
        QVERIFY(
            QFile::copy(QStringLiteral(GEOMETRY_SOURCE_DIR
                                       "/fuzz/corpus/picture/bmp-negative-height-8966x9472.bmp"),
                        forged));
        const long before = peakMegabytes();
        QVERIFY(!read(reader, forged));
        QVERIFY2(peakMegabytes() - before < 128,
                 qPrintable(QStringLiteral("%1 MB more").arg(peakMegabytes() - before)));
        if (reader == Reader::Card)
            QCOMPARE(messages, QStringList{QStringLiteral("This file holds no saved card.")});
        else
            QCOMPARE(messages, QStringList());
    }

    // A file the system makes up as it is read states 0 bytes (or a page) and gives any
    // amount: the pagemap of a process gives gigabytes, read for seconds at every Save of the
    // Options. No reader reads one; the card says why.
    void systemFilesAreRefusedUnread_data() {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        const QString pagemap = QStringLiteral("/proc/self/pagemap");
        const QString card = QStringLiteral("This file cannot be read: it is made up by the "
                                            "system as it is read, not a stored file.");
        QTest::newRow("card, pagemap") << Reader::Card << pagemap << card;
        QTest::newRow("board, pagemap") << Reader::Board << pagemap << QString();
        QTest::newRow("background, pagemap") << Reader::Background << pagemap << QString();
        QTest::newRow("card, sysfs file")
            << Reader::Card << QStringLiteral("/sys/kernel/uevent_seqnum") << card;
    }
    void systemFilesAreRefusedUnread() {
        QFETCH(Reader, reader);
        QFETCH(QString, file);
        QFETCH(QString, message);
        if (!QFileInfo(file).isReadable()) QSKIP("this system does not offer the file");
        const long before = peakMegabytes();
        QVERIFY(!read(reader, file));
        QVERIFY2(peakMegabytes() - before < 128,
                 qPrintable(QStringLiteral("%1 MB more").arg(peakMegabytes() - before)));
        QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // The board looks at a file's first bytes before it reads the rest: a large file of
    // another kind costs no memory.
    void boardLooksBeforeItReads() {
        QFile large(path("large.png"));
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.write("not a picture") > 0);
        QVERIFY(large.resize((qint64(1) << 30) - 1)); // sparse: no disk space
        large.close();
        const long before = peakMegabytes();
        QVERIFY(!read(Reader::Board, path("large.png")));
        QVERIFY2(peakMegabytes() - before < 256,
                 qPrintable(QStringLiteral("%1 MB more").arg(peakMegabytes() - before)));
    }

    // A picture between 33.5 and 134 million pixels is within the program's limit, and
    // within the picture reader's.
    void largePictureOpens() {
        QImage large(6000, 6000, QImage::Format_RGB32); // 36 million pixels, 144 MB decoded
        large.fill(Qt::darkGreen);
        QVERIFY(large.save(path("large.png")));
        large = QImage();
        QVERIFY(read(Reader::Background, path("large.png")));
        QVERIFY(read(Reader::Board, path("large.png")));
    }

    // A missing or unreadable card, or one whose name is no valid text, says why.
    void cardMessagesNameTheCause() {
        QVERIFY(!read(Reader::Card, path("missing.png")));
        QVERIFY(writeAll(path("locked.png"), "x"));
        QVERIFY(QFile::setPermissions(path("locked.png"), QFileDevice::WriteOwner));
        QVERIFY(!read(Reader::Card, path("locked.png")));
        // A name of bytes that are no UTF-8 reaches the program with a replacement character.
        const QByteArray latin1Name = QFile::encodeName(dir->path()) + "/caf\xE9.png";
        const int fd = ::open(latin1Name.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        QVERIFY(!read(Reader::Card, QFile::decodeName(latin1Name)));
        QStringList expected{
            QStringLiteral("This file cannot be read: No such file or directory."),
            QStringLiteral("This file cannot be read: Permission denied."),
            QStringLiteral("This file cannot be read: its name is not valid text, so it "
                           "cannot be found.")};
        if (::geteuid() == 0) expected.removeAt(1); // root reads any file
        if (::geteuid() == 0) messages.removeAt(1);
        QCOMPARE(messages, expected);
    }

    // A card whose calculation fails (every result idle) was never saved by the program: it
    // is refused as damaged. Extra files on the command line: the first opens, and the rest
    // are named as ignored.
    void cardsFromTheCommandLine() {
        const Calculation idle(
            Method::RectangleBySides,
            {QStringLiteral("-1"), QStringLiteral("2"), QStringLiteral("-1"), QStringLiteral("2")});
        const CardRecord failing = recalculated(cardRecord(idle));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        embedCardRecord(image, cardRecordText(failing));
        QVERIFY(image.save(path("failing.png")));
        QVERIFY(!read(Reader::Card, path("failing.png")));
        QCOMPARE(messages,
                 QStringList{QStringLiteral("The card saved in this picture is damaged.")});

        messages.clear();
        QImage good(40, 30, QImage::Format_RGB32);
        good.fill(Qt::white);
        embedCardRecord(good, cardRecordText(recalculated(cardRecord(*rectangleCalculation()))));
        QVERIFY(good.save(path("good.png")));
        MainWindow window;
        window.show();
        run([&] {
            openCommandLineCards(&window, *window.workspace(),
                                 {path("good.png"), path("b.png"), path("c.png")}, dialogs().tell);
        });
        QCOMPARE(window.workspace()->calculation().inputText(0), QStringLiteral("3.5"));
        QCOMPARE(messages, QStringList{QStringLiteral("Only the first file was opened; these were "
                                                      "ignored: %1, %2")
                                           .arg(QDir::toNativeSeparators(path("b.png")),
                                                QDir::toNativeSeparators(path("c.png")))});
    }

    // A shell pattern names hundreds of files: the message names the first few and counts
    // the rest, so that it stays on the screen with its button; a few are all named as ever.
    void manyIgnoredFilesAreCounted_data() {
        QTest::addColumn<int>("ignored");
        QTest::addColumn<int>("named");
        QTest::newRow("six: all named") << 6 << 6;
        QTest::newRow("seven") << 7 << 5;
        QTest::newRow("299") << 299 << 5;
    }
    void manyIgnoredFilesAreCounted() {
        QFETCH(int, ignored);
        QFETCH(int, named);
        MainWindow window;
        window.show();
        QStringList paths{path("first.png")};
        for (int i = 1; i <= ignored; ++i)
            paths << path(QStringLiteral("picture %1.png").arg(i));
        run([&] { openCommandLineCards(&window, *window.workspace(), paths, dialogs().tell); });
        const QString list = QStringList(paths.mid(1, named)).join(QLatin1String(", "));
        const QString prefix =
            QStringLiteral("Only the first file was opened; these were ignored: %1").arg(list);
        QCOMPARE(messages.size(), 2); // the first file cannot be read, then the ignored ones
        QCOMPARE(messages.last(),
                 named == ignored
                     ? prefix
                     : prefix + QStringLiteral(" … and %1 more files").arg(ignored - named));

        // The real message box keeps within the screen.
        QSize box;
        const QStringList shown = testing::answerModals(
            [&] { openCommandLineCards(&window, *window.workspace(), paths); },
            [&](QWidget* modal) {
                if (modal->objectName() == u"filesIgnored") box = modal->size();
                modal->close();
            });
        QCOMPARE(shown,
                 (QStringList{QStringLiteral("cardRefused"), QStringLiteral("filesIgnored")}));
        QVERIFY2(box.height() <= window.screen()->availableGeometry().height(),
                 qPrintable(QStringLiteral("%1 px high").arg(box.height())));
    }

    // The real file dialog takes a file's type from its name: a PNG named "picture" is a
    // "File", and typing paths into /proc and /dev reads none of their files.
    void realDialogReadsNoFile() {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path("picture"), "PNG"));
        QAbstractFileIconProvider* provider = nameOnlyIconProvider();
        QCOMPARE(provider->type(QFileInfo(path("picture"))), QStringLiteral("File"));
        QCOMPARE(provider->type(QFileInfo(dir->path())), QStringLiteral("Folder"));

        FileRequest request;
        request.start = dir->path();
        bool typed = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->iconProvider(), provider);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            for (const char* typedPath : {"/proc/x.txt", "/proc/kmsg", "/dev/x.txt", "/dev/"}) {
                name->clear();
                QTest::keyClicks(name, QLatin1String(typedPath));
                QTest::qWait(300); // the completer lists the folder meanwhile
            }
            typed = true;
            dialog->reject();
        });
        QCOMPARE(standardFileChooser()(nullptr, request), QString());
        QVERIFY(typed);
    }
};

QTEST_MAIN(TestHostileFiles)
#include "test_hostilefiles.moc"
