/*
 * Drives the text board window through its text box, menu actions and dialogs. For each test, init
 * builds a window whose file dialog callback logs every request and answers with nextPath, and
 * makes a fresh temporary folder for files. messageOf runs a command, closes every modal it opens
 * and returns the message box texts, so saves, opens and prints can be checked without user input.
 * The tests cover the menus, byte-exact save and open round trips, refused and failing files, the
 * editing commands, the file name and modified mark in the title, find, word wrap limits and
 * paging. main points CUPS at a missing socket before the application starts, so no real printer
 * is found.
 */
#include "common/art/artwork.h"
#include "common/picturefiles.h"
#include "common/wholefile.h"
#include "tests/shared/diskfault.h"
#include "tests/shared/files.h"
#include "tests/shared/windowtesting.h"
#include "tools/textboard/textboardwindow.h"
#include "tools/textboard/textprint.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QUuid>

#include <memory>
#include <optional>
#include <unistd.h>

using namespace geo;
using namespace geo::textboard;

namespace {
using testing::DiskFault;
using testing::readAll;
using testing::writeAll;
} // namespace

class TestTextBoardWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TextBoardWindow> window;
    std::unique_ptr<QTemporaryDir> dir; // a fresh one for every test
    QString nextPath;                   // what the file dialog answers; empty is Cancel
    // One file dialog request as the window made it: its mode, start folder and filter, checked by
    // tests after the command returns.
    struct DialogCall {
        FileRequest::Mode kind;
        QString folder, filter;
    };
    // Cleared in init, so its size counts only the current test's dialog requests.
    QList<DialogCall> dialogs;

    // The source_location default carries the caller's place into the lookup, so a failed lookup
    // is reported at the test line that asked.
    QPlainTextEdit* text1(std::source_location where = std::source_location::current()) const {
        return testing::child<QPlainTextEdit>(window.get(), "Text1", where);
    }
    // Looks up a menu action by its object name, with the caller's place passed on the same way.
    QAction* action(const char* name,
                    std::source_location where = std::source_location::current()) const {
        return testing::child<QAction>(window.get(), name, where);
    }
    // The text exactly as the box holds it (toPlainText would turn no-break spaces into blanks).
    QString content() const { return text1()->document()->toRawText().replace(u'\u2029', u'\n'); }
    QString path(const char* name) const { return dir->filePath(QLatin1String(name)); }
    // Sends one key to the text box, with optional modifiers such as Ctrl for the shortcuts.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(text1(), Qt::Key(key), modifiers);
    }
    // Types like the keyboard, also letters that QTest has no key for.
    void type(const QString& text) {
        // Characters below 0x80 go through keyClicks. Others are sent as an unknown key whose
        // event text is the character, which the box inserts as typed input, undo step included.
        for (QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClicks(text1(), QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, text1(), Qt::Key_unknown, QString(c), {});
        }
    }
    // The anchor goes at from and the cursor at to, so a from greater than to gives a backwards
    // selection.
    void select(int from, int to) {
        QTextCursor cursor = text1()->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        text1()->setTextCursor(cursor);
    }
    // Runs a command and gives the text of the message box it showed (closing it), or an
    // empty string when it showed none.
    QString messageOf(const std::function<void()>& command) {
        // answerModals calls the handler for each modal the command opens. Closing it lets the
        // command go on, and only message boxes add text.
        QStringList messages;
        testing::answerModals(command, [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) messages << box->text();
            modal->close();
        });
        // Several message boxes come back as one string, one per line. An empty string means none
        // was shown.
        return messages.join(u'\n');
    }
    // The window's title after a command, and whether the command asked for a file.
    QString title() const { return window->windowTitle(); }
    void selectFrom(int start, int length) { select(start, start + length); }
    // Returned as start and length, the same form selectFrom takes.
    QPair<int, int> selection() const {
        const QTextCursor cursor = text1()->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    }
    // Sets the dialog's answer and then triggers Save As, returning any message shown. An empty
    // target stands for Cancel.
    QString save(const QString& target) {
        nextPath = target;
        return messageOf([&] { action("saveas")->trigger(); });
    }
    // The same for Open: the dialog answers with source.
    QString open(const QString& source) {
        nextPath = source;
        return messageOf([&] { action("open")->trigger(); });
    }

private slots:
    void init() {
        // A new folder for each test keeps files written by one test out of the next. Its validity
        // is checked before anything is written.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        dialogs.clear();
        // The first callback takes the place of the file dialog: it records the request and
        // returns nextPath. The second member is given empty.
        window = std::make_unique<TextBoardWindow>(
            FileDialogs{[this](QWidget*, FileRequest& request) {
                            dialogs.append({request.mode, request.start, request.filter});
                            return nextPath;
                        },
                        {}});
        window->present();
        // The window must be active and the box focused for shortcuts such as Ctrl+S and F5 to
        // reach them.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        text1()->setFocus();
        // A cleared clipboard keeps text copied in one test from being pasted in another.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() {
        window.reset();
        dir.reset();
    }

    // The QTRY form is needed because the text box follows the window's size through layout
    // events, not at once.
    void frame() {
        QCOMPARE(window->objectName(), QStringLiteral("frmTextboard"));
        QCOMPARE(window->windowTitle(), QStringLiteral("TextBoard"));
        QCOMPARE(window->centralWidget(), text1());
        QCOMPARE(text1()->font().family(), QStringLiteral("宋体"));
        QVERIFY(text1()->font().bold());
        QCOMPARE(text1()->font().pointSize(), 12);
        QCOMPARE(text1()->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(text1()->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(text1()->isVisible());
        // Resizable, and the text box follows the window.
        const QSize before = text1()->size();
        window->resize(window->size() + QSize(100, 60));
        QTRY_COMPARE(text1()->size(), before + QSize(100, 60));
    }

    // Each row gives the owning menu's title, the action's object name, its text and shortcut, and
    // an icon index, where 0 means the action has no icon.
    void menus_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<int>("icon");
        const QString file = QStringLiteral("File(&F)");
        const QString edit = QStringLiteral("Edit(&E)");
        // clang-format off
        QTest::newRow("new")         << file << "new"         << "New(&N)"        << QKeySequence(Qt::CTRL | Qt::Key_N) << 8;
        QTest::newRow("open")        << file << "open"        << "Open(&O)..."    << QKeySequence(Qt::CTRL | Qt::Key_O) << 9;
        QTest::newRow("save")        << file << "save"        << "Save"           << QKeySequence(Qt::CTRL | Qt::Key_S) << 0;
        QTest::newRow("saveas")      << file << "saveas"      << "Save As(&E)..." << QKeySequence(Qt::CTRL | Qt::Key_E) << 2;
        QTest::newRow("print")       << file << "print"       << "Fast Print"     << QKeySequence(Qt::CTRL | Qt::Key_P) << 10;
        QTest::newRow("printdialog") << file << "printdialog" << "Print..."       << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P) << 0;
        QTest::newRow("quit2")       << file << "quit2"       << "Exit(&X)"       << QKeySequence(Qt::CTRL | Qt::Key_Q) << 0;
        QTest::newRow("undo")        << edit << "undo"        << "Undo(&U)"       << QKeySequence(Qt::CTRL | Qt::Key_Z) << 7;
        QTest::newRow("cut2")        << edit << "cut2"        << "Cut(&T)"        << QKeySequence(Qt::CTRL | Qt::Key_X) << 3;
        QTest::newRow("copy2")       << edit << "copy2"       << "Copy(&C)"       << QKeySequence(Qt::CTRL | Qt::Key_C) << 4;
        QTest::newRow("paste2")      << edit << "paste2"      << "Paste(&P)"      << QKeySequence(Qt::CTRL | Qt::Key_V) << 5;
        QTest::newRow("delete2")     << edit << "delete2"     << "Delete(&L)"     << QKeySequence(Qt::Key_Delete)       << 6;
        QTest::newRow("selectall")   << edit << "selectall"   << "Select All(&A)" << QKeySequence(Qt::CTRL | Qt::Key_A) << 0;
        QTest::newRow("timeanddate") << edit << "timeanddate" << "Time/Date(&D)"  << QKeySequence(Qt::Key_F5)           << 0;
        QTest::newRow("find")        << edit << "find"        << "Find(&F)..."    << QKeySequence(Qt::CTRL | Qt::Key_F) << 0;
        QTest::newRow("findnext")    << edit << "findnext"    << "Find Next(&N)"  << QKeySequence(Qt::Key_F3)           << 0;
        QTest::newRow("wordwrap")    << QStringLiteral("View(&V)") << "wordwrap" << "Word Wrap(&W)" << QKeySequence() << 0;
        // clang-format on
    }
    void menus() {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QFETCH(int, icon);
        QAction* entry = action(qPrintable(name));
        QCOMPARE(entry->text(), caption);
        QCOMPARE(entry->shortcut(), shortcut);
        auto* owner = qobject_cast<QMenu*>(entry->parent());
        QVERIFY(owner);
        QCOMPARE(owner->title(), menu);
        if (icon == 0) {
            QVERIFY(entry->icon().isNull());
        } else {
            // Icons are compared as images at the expected size and format, since QIcon values
            // cannot be compared directly.
            const QImage expected = geo::art::menuIcon(icon).toImage();
            QCOMPARE(
                entry->icon().pixmap(expected.size()).toImage().convertToFormat(expected.format()),
                expected);
        }
    }

    // Walks the menu bar's menus in order, writing - for each separator and | after each menu, so
    // order and grouping are checked in a single string.
    void menuOrderAndSeparators() {
        QStringList order;
        for (QAction* menu : window->menuBar()->actions()) {
            for (QAction* entry : menu->menu()->actions())
                order << (entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
            order << QStringLiteral("|");
        }
        QCOMPARE(order.join(u' '),
                 QStringLiteral("new open - save saveas - print printdialog - quit2 | undo - cut2 "
                                "copy2 paste2 delete2 selectall - timeanddate - find findnext | "
                                "wordwrap |"));
    }

    // Rows cover a text with and without a final line break, non-ASCII letters, a tab, quotes, a
    // no-break space and the empty text.
    void saveThenOpenGivesTheSameText_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("last line ends") << QStringLiteral("Größe: 3 m²\n宋体 twelve\n");
        QTest::newRow("last line open") << QStringLiteral("première\n\n  deuxième\tfin");
        QTest::newRow("quotes and blanks") << QStringLiteral("\"a\", b \u00A0\n");
        QTest::newRow("empty") << QString();
    }
    // The file must hold exactly the text's UTF-8 bytes, and reopening after New must give the
    // same text back. Both dialog requests must start in the documents folder with the txt filter.
    void saveThenOpenGivesTheSameText() {
        QFETCH(QString, text);
        text1()->setPlainText(text);
        QCOMPARE(save(path("round.txt")), QString());
        QCOMPARE(readAll(path("round.txt")), text.toUtf8()); // UTF-8, nothing added
        action("new")->trigger();
        QCOMPARE(content(), QString());
        QCOMPARE(open(path("round.txt")), QString());
        QCOMPARE(content(), text);

        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs[0].kind, FileRequest::Mode::Save);
        QCOMPARE(dialogs[1].kind, FileRequest::Mode::Open);
        for (const DialogCall& call : dialogs) {
            QCOMPARE(call.folder, dialogStartFolder(UserFolder::Documents));
            QCOMPARE(call.filter, QStringLiteral("*.txt (*.txt)"));
        }
    }

    // Return in the box must be saved as a single \n, and the non-ASCII character typed through
    // type as its UTF-8 bytes.
    void typedTextIsSavedAsTyped() {
        type(QStringLiteral("ligne 1"));
        key(Qt::Key_Return);
        type(QStringLiteral("€ 2"));
        QCOMPARE(save(path("typed.txt")), QString());
        QCOMPARE(readAll(path("typed.txt")), QByteArray("ligne 1\n\xE2\x82\xAC 2"));
    }

    // An empty nextPath answers as Cancel. Both dialogs are still asked, yet the text, the
    // folder's files and the existing file all stay as they were.
    void cancelTouchesNothing() {
        QVERIFY(writeAll(path("kept.txt"), "kept"));
        text1()->setPlainText(QStringLiteral("unsaved"));
        QCOMPARE(save(QString()), QString());
        QCOMPARE(open(QString()), QString());
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(content(), QStringLiteral("unsaved"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
        QCOMPARE(readAll(path("kept.txt")), QByteArray("kept"));
    }

    // The old file is replaced whole: none of its 5000 bytes or its end line stays after the
    // shorter text.
    void saveReplacesALongerFileWhole() {
        QVERIFY(writeAll(path("long.txt"), QByteArray(5000, 'x') + "\nend\n"));
        text1()->setPlainText(QStringLiteral("short"));
        QCOMPARE(save(path("long.txt")), QString()); // no question either
        QCOMPARE(readAll(path("long.txt")), QByteArray("short"));
    }

    // Three ways a save fails: a parent folder that does not exist, a target that is itself a
    // folder, and a folder made read-only through DiskFault.
    void failedSaveKeepsTheFileAndSaysSo_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("missing folder") << QStringLiteral("missing/a.txt") << false;
        QTest::newRow("a folder") << QStringLiteral("folder") << false;
        QTest::newRow("read-only disk") << QStringLiteral("locked/a.txt") << true;
    }
    void failedSaveKeepsTheFileAndSaysSo() {
        QFETCH(QString, target);
        QFETCH(bool, readOnlyFolder);
        // The explicit length keeps the bytes past the zero byte, where a plain C string would
        // stop.
        const QByteArray old("old contents\r\n\xFF\x00 kept", 18);
        QDir(dir->path()).mkpath(QStringLiteral("folder"));
        QVERIFY(writeAll(path("folder/inside.txt"), old));
        QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("locked")));
        QVERIFY(writeAll(path("locked/a.txt"), old));
        std::optional<DiskFault> readOnly;
        if (readOnlyFolder) readOnly.emplace(DiskFault::Kind::ReadOnly, path("locked"));

        text1()->setPlainText(QStringLiteral("new text"));
        const QString message = save(dir->filePath(target));
        // The fault is lifted before the checks, so the folder can be read back and removed with
        // the temporary folder.
        readOnly.reset();
        QVERIFY2(message.startsWith(QStringLiteral("The file could not be saved")),
                 qPrintable(message));
        QCOMPARE(readAll(path("folder/inside.txt")), old);
        QCOMPARE(readAll(path("locked/a.txt")), old);
        QCOMPARE(QDir(path("locked")).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});
        QVERIFY(!QFileInfo::exists(path("missing")));
        // The box keeps the unsaved text after the failure, so nothing typed is lost.
        QCOMPARE(content(), QStringLiteral("new text"));
    }

    // Open replaces the whole text, selection included, and shows CRLF line ends as plain breaks.
    void openReplacesTheWholeText() {
        QVERIFY(writeAll(path("b.txt"), "from file\r\nsecond\r\n"));
        QTest::keyClicks(text1(), QStringLiteral("never saved"));
        select(0, 5);
        QCOMPARE(open(path("b.txt")), QString());
        QCOMPARE(content(), QStringLiteral("from file\nsecond\n"));
        // Saved again, the file keeps its line breaks.
        QCOMPARE(save(path("b2.txt")), QString());
        QCOMPARE(readAll(path("b2.txt")), readAll(path("b.txt")));
    }

    // A file that is not valid UTF-8 is read byte for byte as Latin-1, and saved back in the same
    // bytes as long as every character still fits.
    void latin1FileKeepsItsBytes() {
        const QByteArray latin1("Stra\xDF"
                                "e \xE0 c\xF4t\xE9\n\xA0\xFF\n");
        QVERIFY(writeAll(path("latin.txt"), latin1));
        QCOMPARE(open(path("latin.txt")), QString());
        QCOMPARE(content(), QString::fromLatin1(latin1));
        QCOMPARE(save(path("latin-again.txt")), QString());
        QCOMPARE(readAll(path("latin-again.txt")), latin1);
        // A character beyond Latin-1 makes the save UTF-8 rather than lose it.
        key(Qt::Key_End, Qt::ControlModifier);
        type(QStringLiteral("€"));
        QCOMPARE(save(path("latin-grown.txt")), QString());
        QCOMPARE(readAll(path("latin-grown.txt")), (QString::fromLatin1(latin1) + u'€').toUtf8());
    }

    // A file whose lines end in different ways, its text taken away whole and brought back:
    // saved, it keeps every byte, and a later edit changes the bytes of its own line only.
    void textBroughtBackKeepsItsBytes_data() {
        // edited is the file after an x is typed at the very start, so only the first line's bytes
        // may change.
        QTest::addColumn<QByteArray>("bytes");
        // The row names give the cases: mixed LF, CRLF and CR line ends, separator characters
        // stored as UTF-8, and Latin-1 text with blank lines.
        QTest::addColumn<bool>("byUndo"); // otherwise cut and pasted back
        QTest::addColumn<QByteArray>("edited");
        const QByteArray mixed("A\nB\r\nC\rD\r\nE");
        const QByteArray separated("A\xE2\x80\xA9"
                                   "B\xE2\x80\xA9"
                                   "C");
        const QByteArray latin1("caf\xE9\r\n\r\n\n\xFF");
        QTest::newRow("mixed, undone") << mixed << true << QByteArray("xA\nB\r\nC\rD\r\nE");
        QTest::newRow("mixed, pasted") << mixed << false << QByteArray("xA\nB\r\nC\rD\r\nE");
        QTest::newRow("separators, undone") << separated << true
                                            << QByteArray("xA\xE2\x80\xA9"
                                                          "B\xE2\x80\xA9"
                                                          "C");
        QTest::newRow("latin-1, undone") << latin1 << true << QByteArray("xcaf\xE9\r\n\r\n\n\xFF");
    }
    // After select all, either Delete followed by undo or cut followed by paste must bring back
    // the original bytes. The file is removed before Ctrl+S, so the bytes read back come from this
    // save alone.
    void textBroughtBackKeepsItsBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, byUndo);
        QVERIFY(writeAll(path("m.txt"), bytes));
        QCOMPARE(open(path("m.txt")), QString());
        key(Qt::Key_A, Qt::ControlModifier);
        if (byUndo) {
            key(Qt::Key_Delete);
            // Delete marks the title modified, and the undo back to the opened text clears the
            // mark.
            QCOMPARE(title(), QStringLiteral("TextBoard - m.txt*"));
            key(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(title(), QStringLiteral("TextBoard - m.txt"));
        } else {
            key(Qt::Key_X, Qt::ControlModifier);
            key(Qt::Key_V, Qt::ControlModifier);
        }
        QVERIFY(QFile::remove(path("m.txt")));
        QCOMPARE(messageOf([&] { key(Qt::Key_S, Qt::ControlModifier); }), QString());
        QCOMPARE(readAll(path("m.txt")), bytes);
        key(Qt::Key_Home, Qt::ControlModifier);
        type(QStringLiteral("x"));
        QCOMPARE(messageOf([&] { key(Qt::Key_S, Qt::ControlModifier); }), QString());
        // QTEST compares against the edited column of the current row.
        QTEST(readAll(path("m.txt")), "edited");
    }

    // Three refusals with their messages: a non-text file, a file one byte over maxFileSize, and a
    // missing file. The box keeps its own text each time.
    void refusedFilesLeaveTheText() {
        QVERIFY(writeAll(path("binary.txt"), QByteArray("PK\x03\x04\x00\x00", 6)));
        QFile big(path("big.txt"));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(maxFileSize + 1)); // sparse
        big.close();
        text1()->setPlainText(QStringLiteral("mine"));
        QCOMPARE(open(path("binary.txt")), QStringLiteral("The file is not a text file."));
        QCOMPARE(open(path("big.txt")),
                 QStringLiteral("The file is too large to open (more than 32 MB)."));
        QCOMPARE(open(path("missing.txt")),
                 QStringLiteral("The file could not be opened: No such file or directory."));
        QCOMPARE(content(), QStringLiteral("mine"));
    }

    // With no selection, Delete at the caret removes nothing. With a selection it removes just
    // that and leaves the caret at its start.
    void deleteKey() {
        QTest::keyClicks(text1(), QStringLiteral("abc"));
        key(Qt::Key_Home);
        key(Qt::Key_Delete); // nothing selected: nothing deleted
        QCOMPARE(content(), QStringLiteral("abc"));
        select(1, 2);
        key(Qt::Key_Delete);
        QCOMPARE(content(), QStringLiteral("ac"));
        QCOMPARE(text1()->textCursor().position(), 1);
    }

    // Rows put the caret after the space, or select abc forwards or backwards. before and after
    // are the texts expected on either side of the stamp.
    void timeAndDate_data() {
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectTo");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("caret") << 4 << 4 << QStringLiteral("abc ") << QStringLiteral("def");
        QTest::newRow("selection") << 0 << 3 << QStringLiteral("abc") << QStringLiteral(" def");
        QTest::newRow("backwards selection")
            << 3 << 0 << QStringLiteral("abc") << QStringLiteral(" def");
    }
    void timeAndDate() {
        QFETCH(int, selectFrom);
        QFETCH(int, selectTo);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QTest::keyClicks(text1(), QStringLiteral("abc def"));
        select(selectFrom, selectTo);
        // The date is read before and after the key, so a stamp made across midnight matches one
        // of the two.
        const QDate firstDay = QDate::currentDate();
        key(Qt::Key_F5);
        const QDate lastDay = QDate::currentDate();
        const QString text = content();
        QVERIFY2(text.startsWith(before) && text.endsWith(after), qPrintable(text));
        const QString stamp = text.mid(before.size(), text.size() - before.size() - after.size());
        // The stamp is a 24-hour time with seconds and a trailing space, followed by the system
        // locale's short date.
        const QRegularExpression time(QStringLiteral("^([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d $"));
        QVERIFY2(time.match(stamp.left(9)).hasMatch(), qPrintable(stamp));
        const QString date = stamp.mid(9);
        QVERIFY2(date == QLocale::system().toString(firstDay, QLocale::ShortFormat) ||
                     date == QLocale::system().toString(lastDay, QLocale::ShortFormat),
                 qPrintable(stamp));
        // The caret ends right after the inserted stamp, with nothing selected.
        QCOMPARE(text1()->textCursor().position(), before.size() + stamp.size());
        QVERIFY(!text1()->textCursor().hasSelection());
    }

    // Cutting everything puts the exact text on the clipboard, the no-break space and final break
    // included, and leaves the box empty.
    void selectAllThenCut() {
        text1()->setPlainText(QStringLiteral("one\ntwo\u00A0three\n"));
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(content(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one\ntwo\u00A0three\n"));
    }

    // Copy leaves the text alone. Paste replaces a selection, and the menu action pastes at the
    // caret just like Ctrl+V.
    void copyAndPaste() {
        QTest::keyClicks(text1(), QStringLiteral("red green"));
        select(0, 3);
        key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("red"));
        QCOMPARE(content(), QStringLiteral("red green"));
        select(4, 9);
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(content(), QStringLiteral("red red"));
        key(Qt::Key_Home);
        action("paste2")->trigger();
        QCOMPARE(content(), QStringLiteral("redred red"));
    }

    // Ctrl+Z goes through the undo action exactly once and undoes only the deletion. Triggering
    // the action directly then undoes the typing.
    void undoOnce() {
        QTest::keyClicks(text1(), QStringLiteral("one"));
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        QCOMPARE(content(), QString());
        QSignalSpy undos(action("undo"), &QAction::triggered);
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undos.size(), 1);
        QCOMPARE(content(), QStringLiteral("one")); // the typing itself is not undone as well
        action("undo")->trigger();
        QCOMPARE(content(), QString());
    }

    // New empties the box without asking, as a step that undo takes back.
    void newEmptiesAtOnce() {
        text1()->setPlainText(QStringLiteral("gone"));
        key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(content(), QString());
        key(Qt::Key_Z, Qt::ControlModifier); // a slip of the finger can be taken back
        QCOMPARE(content(), QStringLiteral("gone"));
    }

    // Exit hides the window instead of destroying it, so presenting it again shows the same text.
    void exitHidesAndKeepsTheText() {
        QTest::keyClicks(text1(), QStringLiteral("kept"));
        key(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window->isVisible());
        window->present();
        QVERIFY(window->isVisible());
        QCOMPARE(content(), QStringLiteral("kept"));
    }

    // main() points the program at a print server that does not exist.
    void fastPrintWithoutPrinterSaysSo() {
        // The selection is set before printing so the test can show the failed print leaves it in
        // place.
        text1()->setPlainText(QStringLiteral("not lost"));
        select(0, 3);
        QCOMPARE(messageOf([&] { key(Qt::Key_P, Qt::ControlModifier); }),
                 QStringLiteral("No printer is available."));
        QCOMPARE(content(), QStringLiteral("not lost"));
        QCOMPARE(text1()->textCursor().selectedText(), QStringLiteral("not"));
        QVERIFY(window->isVisible());
    }

    // Without a printer "Print..." still shows the preview, printing to a PDF file, so its
    // print dialog offers Print to File.
    void printDialogWithoutPrinterPrintsToFile() {
        text1()->setPlainText(QStringLiteral("not lost"));
        select(0, 3);
        // format stays empty unless a preview dialog appears, so an empty value would show that
        // none was shown.
        std::optional<QPrinter::OutputFormat> format;
        int pages = 0;
        const QStringList shown = testing::answerModals(
            [&] { key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier); },
            [&](QWidget* modal) {
                if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
                    format = preview->printer()->outputFormat();
                    if (auto* view = preview->findChild<QPrintPreviewWidget*>())
                        pages = view->pageCount();
                }
                modal->close();
            });
        // answerModals gives one entry per modal shown. Here the preview is the only one.
        QCOMPARE(shown, QStringList{QStringLiteral("printpreview")});
        QCOMPARE(format, std::optional(QPrinter::PdfFormat));
        // Two words of text fit on a single preview page.
        QCOMPARE(pages, 1);
        QCOMPARE(content(), QStringLiteral("not lost"));
        QCOMPARE(text1()->textCursor().selectedText(), QStringLiteral("not"));
        QVERIFY(window->isVisible());
    }

    // Follows which file Save writes to: none at first, then the one last saved, opened or saved
    // as. The title shows that file's name, and a star while edits differ from the saved text.
    void saveWritesTheLastFile() {
        QCOMPARE(title(), QStringLiteral("TextBoard"));
        type(QStringLiteral("first"));
        QCOMPARE(title(), QStringLiteral("TextBoard")); // no file yet: no name, no mark
        // With no file yet, Save asks for one.
        nextPath = path("a.txt");
        QCOMPARE(messageOf([&] { key(Qt::Key_S, Qt::ControlModifier); }), QString());
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].kind, FileRequest::Mode::Save);
        QCOMPARE(readAll(path("a.txt")), QByteArray("first"));
        QCOMPARE(title(), QStringLiteral("TextBoard - a.txt"));
        type(QStringLiteral(" second"));
        QCOMPARE(title(), QStringLiteral("TextBoard - a.txt*"));
        // A second path shows that the dialog is not used once a file is known: never.txt must not
        // appear.
        nextPath = path("never.txt"); // not asked again
        QCOMPARE(messageOf([&] { key(Qt::Key_S, Qt::ControlModifier); }), QString());
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(readAll(path("a.txt")), QByteArray("first second"));
        QVERIFY(!QFileInfo::exists(path("never.txt")));
        QCOMPARE(title(), QStringLiteral("TextBoard - a.txt"));
        // Undo back to the saved text takes the mark away again.
        type(QStringLiteral("!"));
        QCOMPARE(title(), QStringLiteral("TextBoard - a.txt*"));
        action("undo")->trigger();
        QCOMPARE(title(), QStringLiteral("TextBoard - a.txt"));

        // A file opened becomes the one Save writes to.
        QVERIFY(writeAll(path("b.txt"), "opened\r\n"));
        QCOMPARE(open(path("b.txt")), QString());
        QCOMPARE(title(), QStringLiteral("TextBoard - b.txt"));
        key(Qt::Key_End, Qt::ControlModifier);
        type(QStringLiteral("more"));
        action("save")->trigger();
        // The CRLF read from the file is kept, the typed text follows it, and a.txt is left as it
        // was.
        QCOMPARE(readAll(path("b.txt")), QByteArray("opened\r\nmore"));
        QCOMPARE(readAll(path("a.txt")), QByteArray("first second"));
        // Save As moves Save to the new file.
        QCOMPARE(save(path("c.txt")), QString());
        QCOMPARE(title(), QStringLiteral("TextBoard - c.txt"));

        // A new text has no file: Save asks, and Cancel writes nothing.
        action("new")->trigger();
        QCOMPARE(title(), QStringLiteral("TextBoard"));
        type(QStringLiteral("fresh"));
        nextPath.clear();
        // Save of a new text asks once more. On Cancel it writes nothing, and the title stays
        // without a name.
        const qsizetype asked = dialogs.size();
        action("save")->trigger();
        QCOMPARE(dialogs.size(), asked + 1);
        QCOMPARE(readAll(path("c.txt")), QByteArray("opened\r\nmore"));
        QCOMPARE(title(), QStringLiteral("TextBoard"));
    }

    // A first save into a missing folder fails and leaves the title without a name. After a good
    // save, a folder put in the file's place makes Save fail, and the star stays.
    void failedSaveKeepsTheMark() {
        nextPath = path("gone/a.txt");
        type(QStringLiteral("x"));
        QVERIFY(messageOf([&] {
                    action("save")->trigger();
                }).startsWith(QStringLiteral("The file could not be saved")));
        QCOMPARE(title(), QStringLiteral("TextBoard"));
        QCOMPARE(save(path("a.txt")), QString());
        type(QStringLiteral("y"));
        QVERIFY(QFile::remove(path("a.txt")));
        QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("a.txt"))); // a folder in its place
        QVERIFY(messageOf([&] {
                    action("save")->trigger();
                }).startsWith(QStringLiteral("The file could not be saved")));
        QCOMPARE(title(), QStringLiteral("TextBoard - a.txt*"));
    }

    // Search ignores case unless matchcase is ticked, goes on from the top after the last match,
    // and leaves the selection when nothing is found. The three matches start at 0, 11 and 23,
    // each 5 long.
    void findSelectsTheNextMatch() {
        text1()->setPlainText(QStringLiteral("Alpha beta\nALPHA gamma alpha"));
        key(Qt::Key_F, Qt::ControlModifier);
        auto* dialog = testing::child<QWidget>(window.get(), "finddialog");
        QTRY_VERIFY(dialog->isVisible());
        auto* what = testing::child<QLineEdit>(window.get(), "findtext");
        QTRY_COMPARE(QApplication::focusWidget(), what);
        QTest::keyClicks(what, QStringLiteral("alpha"));
        QTest::keyClick(what, Qt::Key_Return); // Find Next is the dialog's default button
        QCOMPARE(selection(), qMakePair(0, 5));
        // F3 pressed in the search field also finds the next match.
        QTest::keyClick(what, Qt::Key_F3);
        QCOMPARE(selection(), qMakePair(11, 5)); // any case by default
        QTest::mouseClick(testing::child<QPushButton>(window.get(), "findbutton"), Qt::LeftButton);
        QCOMPARE(selection(), qMakePair(23, 5));
        action("findnext")->trigger(); // on from the top after the last one
        QCOMPARE(selection(), qMakePair(0, 5));
        testing::child<QCheckBox>(window.get(), "matchcase")->setChecked(true);
        // With case matched, only the lowercase alpha at 23 fits, and from the match at 0 it is
        // the next one.
        action("findnext")->trigger();
        QCOMPARE(selection(), qMakePair(23, 5));
        what->setText(QStringLiteral("zeta"));
        QCOMPARE(messageOf([&] { action("findnext")->trigger(); }),
                 QStringLiteral("Cannot find \"zeta\"."));
        QCOMPARE(selection(), qMakePair(23, 5));
        QCOMPARE(content(), QStringLiteral("Alpha beta\nALPHA gamma alpha"));
        // Ctrl+F again offers the selected text.
        testing::child<QPushButton>(window.get(), "findclose")->click();
        QVERIFY(!dialog->isVisible());
        // Closing the dialog can leave focus elsewhere, so the window is made active again for
        // Ctrl+F to reach the text box.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // selectFrom(6, 4) selects beta. Ctrl+F then fills the search field with it, selected, so
        // typing replaces it.
        selectFrom(6, 4);
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(what->text(), QStringLiteral("beta"));
        QCOMPARE(what->selectedText(), QStringLiteral("beta"));
    }

    // F3 with no search text opens the find dialog instead of moving the selection.
    void findNextWithoutTextAsksForIt() {
        text1()->setPlainText(QStringLiteral("abc"));
        key(Qt::Key_F3);
        auto* dialog = testing::child<QWidget>(window.get(), "finddialog");
        QVERIFY(dialog->isVisible());
        QCOMPARE(selection(), qMakePair(0, 0));
        // Exit hides the dialog with the window.
        action("quit2")->trigger();
        QVERIFY(!dialog->isVisible());
    }

    // The first block's height measures wrapping. 60 words sit on one line unwrapped and take more
    // than two lines wrapped, and turning wrap off brings back the single line height.
    void wordWrapToggles() {
        QAction* wrap = action("wordwrap");
        QVERIFY(wrap->isCheckable());
        QVERIFY(!wrap->isChecked());
        text1()->setPlainText(QStringList(60, QStringLiteral("word")).join(u' '));
        const auto height = [&] {
            QTextDocument* document = text1()->document();
            return document->documentLayout()->blockBoundingRect(document->firstBlock()).height();
        };
        const qreal oneLine = height();
        wrap->trigger();
        QCOMPARE(text1()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY2(height() > 2 * oneLine, qPrintable(QString::number(height())));
        wrap->trigger();
        QCOMPARE(text1()->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(height(), oneLine);
    }

    // A line too long to wrap without holding up the window keeps word wrap off, whether
    // the text is there when it is asked for, or comes with a file or the clipboard.
    void wordWrapRefusesTooLongALine_data() {
        // maxWrappedLine is the longest line that may still be wrapped. length is the length of
        // the line the test builds between a first and a last line.
        QTest::addColumn<QString>("how");
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("at the limit") << "turned on" << maxWrappedLine << true;
        QTest::newRow("over the limit") << "turned on" << maxWrappedLine + 1 << false;
        QTest::newRow("opened") << "opened" << maxWrappedLine + 1 << false;
        QTest::newRow("pasted") << "pasted" << maxWrappedLine << false; // joins a line
        QTest::newRow("short, pasted") << "pasted" << qsizetype(20) << true;
    }
    void wordWrapRefusesTooLongALine() {
        QFETCH(QString, how);
        QFETCH(qsizetype, length);
        QFETCH(bool, wraps);
        // Repeats the five-character word often enough and cuts to the exact length: 12 gives area
        // area ar.
        QString line = QStringLiteral("area ").repeated(length / 5 + 1);
        line.truncate(length);
        const QString text = QStringLiteral("first\n") + line + QStringLiteral("\nlast");
        QString message;
        // Three routes: wrap switched on with the text already there, wrap on before opening a
        // file, or wrap on before pasting from the clipboard.
        if (how == QLatin1String("turned on")) {
            text1()->setPlainText(text);
            message = messageOf([&] { action("wordwrap")->trigger(); });
        } else if (how == QLatin1String("opened")) {
            QVERIFY(writeAll(path("long.txt"), text.toUtf8()));
            action("wordwrap")->trigger();
            message = open(path("long.txt"));
        } else {
            text1()->setPlainText(QStringLiteral("short line"));
            action("wordwrap")->trigger();
            QGuiApplication::clipboard()->setText(line);
            message = messageOf([&] { key(Qt::Key_V, Qt::ControlModifier); });
        }
        QCOMPARE(action("wordwrap")->isChecked(), wraps);
        QCOMPARE(text1()->lineWrapMode(),
                 wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        // The refusal gives the limit in the system locale's number format. Every allowed route
        // shows no message.
        QCOMPARE(message, wraps ? QString()
                                : QStringLiteral("Word wrap is off: the text has a line of more "
                                                 "than %1 characters, too long to wrap.")
                                      .arg(QLocale::system().toString(maxWrappedLine)));
        QVERIFY(content().contains(line)); // the text comes all the same
    }

    void printingCutsPages() {
        QStringList lines;
        for (int i = 1; i <= 150; ++i)
            lines << QStringLiteral("line %1").arg(i);
        // Prints into an in-memory A4 PDF and counts page objects by /Type /Page followed by a
        // line end, so /Type /Pages is not counted. A failed printText gives −1.
        auto pages = [](const QString& text) {
            QBuffer pdf;
            pdf.open(QIODevice::WriteOnly);
            QPdfWriter writer(&pdf);
            writer.setPageSize(QPageSize(QPageSize::A4));
            if (!printText(text, writer, QFont(QStringLiteral("Times New Roman"), 11))) return -1;
            return int(pdf.data().count("/Type /Page\n") + pdf.data().count("/Type /Page\r"));
        };
        const int onePage = pages(QStringLiteral("one line"));
        QCOMPARE(onePage, 1);
        const int many = pages(lines.join(u'\n'));
        // 150 lines must need several pages. The range allows for differences in font metrics.
        QVERIFY2(many >= 2 && many <= 5, qPrintable(QString::number(many)));
        QCOMPARE(pages(lines.join(u'\n') + u'\n'), many); // a last line break adds no line
        // Empty text still prints one page.
        QCOMPARE(pages(QString()), 1);
    }
};

// The variable is set before the QApplication is built, so the print system never sees a real
// server.
int main(int argc, char** argv) {
    // No printer for these tests, whatever the machine has: the printing test with a real
    // print server is textboard.print.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    QApplication app(argc, argv);
    TestTextBoardWindow test;
    // With a main of its own, the test sets this itself, as QTEST_MAIN would, so QTest can find
    // files relative to this source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_textboard_window.moc"
