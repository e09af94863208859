/*
 * Provides a plain-text editor window over a QPlainTextEdit, with file open and save, printing,
 * find, clipboard, word wrap and time and date entries. Opening gets the text together with its
 * format, per-line break bytes and raw bytes; the window keeps these in format_, keptBreaks_,
 * keptBytes_ and ownLineBreaks_. saveTo can therefore write untouched text back as the file held
 * it, and each line's own ending is kept in its block's user state. The document's modified flag
 * drives the title's star and the unsaved-work question, and file_ decides whether Save asks for a
 * name. An event filter lets menu shortcuts win over the editor's own keys.
 */
#include "tools/textboard/textboardwindow.h"

#include "common/art/artwork.h"
#include "common/picturefiles.h"
#include "common/ui/twips.h"
#include "common/wholefile.h"
#include "tools/textboard/textprint.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextBlock>

namespace geo::textboard {
namespace {

// The window's name, also the title of its messages and the name of its print jobs.
QString title() {
    //: The name of the text tool window
    return TextBoardWindow::tr("TextBoard");
}
// The only filter the open and save dialogs offer.
const QString textFilter = QStringLiteral("*.txt (*.txt)");

// Used for both Fast Print and the preview, so both lay out pages alike.
QFont printFont() {
    return QFont(QStringLiteral("Times New Roman"), 11);
}

// Why nothing can be printed now, or nothing when the default printer is there.
QString missingPrinter() {
    // An empty result means a default printer exists and printing can go ahead.
    if (!QPrinterInfo::defaultPrinter().isNull()) return {};
    if (QPrinterInfo::availablePrinters().isEmpty())
        return TextBoardWindow::tr("No printer is available.");
    return TextBoardWindow::tr("No default printer is set. Print... lets you choose one.");
}

// One row of a menu table. `run` is null for Undo and Select All, which are connected afterwards
// to the editor's own slots. icon 0 adds no icon, and separatorBefore puts a separator above the
// entry.
struct MenuEntry {
    const char* name;
    const char* caption;
    QKeyCombination shortcut;
    int icon; // number in `lls`, 0 for none
    void (TextBoardWindow::*run)();
    bool separatorBefore;
};

} // namespace

// The event filter installed below relies on the menu actions existing, which buildMenus provides
// before any key reaches the editor.
TextBoardWindow::TextBoardWindow(FileDialogs dialogs, QWidget* parent)
    : ToolWindow(parent, true), dialogs_(withStandardDialogs(std::move(dialogs))) {
    setObjectName(QStringLiteral("frmTextboard"));
    setWindowTitle(title());
    // The names this window asks for ("Times New Roman", the Song face) map to the serif.
    art::registerFont(art::FontFile::Serif);

    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName(QStringLiteral("Text1"));
    editor_->setAccessibleName(tr("Text"));
    editor_->setFont(QFont(QStringLiteral("宋体"), 12, QFont::Bold));
    // Starts unwrapped, matching the Word Wrap entry, which starts unchecked.
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette white = editor_->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    editor_->setPalette(white);
    editor_->installEventFilter(this);
    setCentralWidget(editor_);

    buildMenus();
    // Keeps the title's star in step with the modified flag whenever it flips.
    connect(editor_->document(), &QTextDocument::modificationChanged, this,
            &TextBoardWindow::showTitle);
    resize(px(7185), px(5460) + menuBar()->sizeHint().height());
}

// The captions are only marked with QT_TR_NOOP here; tr translates them when each action is
// created.
void TextBoardWindow::buildMenus() {
    using W = TextBoardWindow;
    // clang-format off
    static const MenuEntry file[] = {
        {"new",         QT_TR_NOOP("New(&N)"),        Qt::CTRL | Qt::Key_N,             8,  &W::newText,         false},
        {"open",        QT_TR_NOOP("Open(&O)..."),    Qt::CTRL | Qt::Key_O,             9,  &W::openFile,        false},
        {"save",        QT_TR_NOOP("Save"),           Qt::CTRL | Qt::Key_S,             0,  &W::save,            true},
        {"saveas",      QT_TR_NOOP("Save As(&E)..."), Qt::CTRL | Qt::Key_E,             2,  &W::saveAs,          false},
        {"print",       QT_TR_NOOP("Fast Print"),     Qt::CTRL | Qt::Key_P,             10, &W::fastPrint,       true},
        {"printdialog", QT_TR_NOOP("Print..."),       Qt::CTRL | Qt::SHIFT | Qt::Key_P, 0,  &W::printWithDialog, false},
        {"quit2",       QT_TR_NOOP("Exit(&X)"),       Qt::CTRL | Qt::Key_Q,             0,  &W::hide,            true},
    };
    static const MenuEntry edit[] = {
        {"undo",        QT_TR_NOOP("Undo(&U)"),       Qt::CTRL | Qt::Key_Z,    7, nullptr,               false},
        {"cut2",        QT_TR_NOOP("Cut(&T)"),        Qt::CTRL | Qt::Key_X,    3, &W::cut,               true},
        {"copy2",       QT_TR_NOOP("Copy(&C)"),       Qt::CTRL | Qt::Key_C,    4, &W::copy,              false},
        {"paste2",      QT_TR_NOOP("Paste(&P)"),      Qt::CTRL | Qt::Key_V,    5, &W::paste,             false},
        {"delete2",     QT_TR_NOOP("Delete(&L)"),     QKeyCombination(Qt::Key_Delete), 6, &W::deleteSelection, false},
        {"selectall",   QT_TR_NOOP("Select All(&A)"), Qt::CTRL | Qt::Key_A,    0, nullptr,               false},
        {"timeanddate", QT_TR_NOOP("Time/Date(&D)"),  QKeyCombination(Qt::Key_F5), 0, &W::insertTimeAndDate, true},
        {"find",        QT_TR_NOOP("Find(&F)..."),    Qt::CTRL | Qt::Key_F,    0, &W::showFind,          true},
        {"findnext",    QT_TR_NOOP("Find Next(&N)"),  QKeyCombination(Qt::Key_F3), 0, &W::findNext,      false},
    };
    // clang-format on
    auto addEntries = [this](QMenu* menu, const auto& entries) {
        for (const MenuEntry& entry : entries) {
            if (entry.separatorBefore) menu->addSeparator();
            QAction* action = menu->addAction(tr(entry.caption));
            action->setObjectName(QLatin1String(entry.name));
            action->setShortcut(QKeySequence(entry.shortcut));
            if (entry.icon) action->setIcon(QIcon(art::menuIcon(entry.icon)));
            // Connects a member pointer, so triggering the action runs that member on this window.
            if (entry.run) connect(action, &QAction::triggered, this, entry.run);
        }
    };
    QMenu* fileMenu = menuBar()->addMenu(tr("File(&F)"));
    fileMenu->setObjectName(QStringLiteral("file"));
    addEntries(fileMenu, file);
    // Looks the Exit action up by name when the close key is used, so it ends in hide() like the
    // menu entry.
    setCloseKeyExits([this] { findChild<QAction*>(QStringLiteral("quit2"))->trigger(); });
    QMenu* editMenu = menuBar()->addMenu(tr("Edit(&E)"));
    editMenu->setObjectName(QStringLiteral("edit"));
    addEntries(editMenu, edit);
    QMenu* viewMenu = menuBar()->addMenu(tr("View(&V)"));
    viewMenu->setObjectName(QStringLiteral("view"));
    QAction* wrap = viewMenu->addAction(tr("Word Wrap(&W)"));
    wrap->setObjectName(QStringLiteral("wordwrap"));
    wrap->setCheckable(true);
    connect(wrap, &QAction::toggled, this, &TextBoardWindow::setWordWrap);
    // The text box's own undo, called directly: no key stroke that could reach this entry's
    // shortcut again.
    connect(findChild<QAction*>(QStringLiteral("undo")), &QAction::triggered, editor_,
            &QPlainTextEdit::undo);
    connect(findChild<QAction*>(QStringLiteral("selectall")), &QAction::triggered, editor_,
            &QPlainTextEdit::selectAll);
}

// When the editor accepts a ShortcutOverride it keeps the key. Ignoring the event and returning
// true lets the key go on to a menu shortcut. For example, Ctrl+Z matches "undo", so the menu's
// Undo runs editor_->undo.
bool TextBoardWindow::eventFilter(QObject* watched, QEvent* event) {
    // The text box claims Ctrl+Z, Delete, Ctrl+A... for itself; the menu entries come first.
    if (watched == editor_ && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        // Compares each action's primary shortcut only.
        for (const QAction* action : findChildren<QAction*>()) {
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

// Returns an empty path when the dialog is cancelled.
QString TextBoardWindow::chooseFile(FileRequest::Mode mode) {
    FileRequest request;
    request.mode = mode;
    request.start = dialogStartFolder(UserFolder::Documents);
    request.filter = textFilter;
    return dialogs_.choose(this, request);
}

// The raw document text goes through plainText; saving without own line breaks, printing and the
// preview all use this form.
QString TextBoardWindow::text() const {
    return plainText(editor_->document()->toRawText());
}

void TextBoardWindow::newText() {
    // One edit of the text box rather than a reset, so that Undo can bring the text back.
    QTextCursor all(editor_->document());
    all.select(QTextCursor::Document);
    // After this the document is modified but empty with no file name. hasUnsavedWork then reports
    // false, so an empty new text never asks to be saved.
    all.removeSelectedText();
    format_ = TextFormat();
    file_.clear(); // a new text: Save asks for a name rather than overwrite the last file
    ownLineBreaks_ = false;
    keptBytes_.clear();
    keptBreaks_.clear();
    showTitle();
}

// The wait cursor covers only the read and the loading; it is restored before any message box
// appears.
void TextBoardWindow::openFile() {
    const QString path = chooseFile(FileRequest::Mode::Open);
    if (path.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const OpenedText opened = readTextFile(path);
    bool wrapRefused = false;
    if (opened.status == OpenStatus::Opened) {
        // Off before the text box takes the text, which it would wrap at once.
        if (editor_->lineWrapMode() != QPlainTextEdit::NoWrap)
            wrapRefused = !wrapAllowed(longestLine(opened.text));
        editor_->setPlainText(opened.text);
        format_ = opened.format;
        // A non-empty lineBreaks means the file had its own per-line endings, which go into the
        // blocks' user states.
        ownLineBreaks_ = !opened.lineBreaks.isEmpty();
        if (ownLineBreaks_) setLineBreaks(opened.lineBreaks);
        keptBytes_ = opened.bytes;
        keptBreaks_ = opened.lineBreaks;
        file_ = path;
        // Cleared because loading a file is not an edit that needs saving.
        editor_->document()->setModified(false);
        showTitle();
    }
    QApplication::restoreOverrideCursor();
    // An empty message means nothing needs telling.
    const QString message = openMessage(opened.status, opened.reason);
    if (!message.isEmpty()) dialogs_.tell(this, title(), message);
    if (wrapRefused) tellWrapRefused();
}

// Each block's length includes its separator, so "abc" counts 3. If the longest line is too long,
// wrapAllowed unchecks the entry, which re-enters here with false, and the method returns without
// wrapping.
void TextBoardWindow::setWordWrap(bool on) {
    if (on) {
        qsizetype longest = 0;
        for (QTextBlock block = editor_->document()->begin(); block.isValid(); block = block.next())
            longest = qMax<qsizetype>(longest, block.length() - 1);
        if (!wrapAllowed(longest)) {
            tellWrapRefused();
            return;
        }
    }
    editor_->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

// Besides answering, a line that is too long unchecks Word Wrap; the toggled signal then sets
// NoWrap through setWordWrap(false).
bool TextBoardWindow::wrapAllowed(qsizetype longest) {
    if (longest <= maxWrappedLine) return true;
    findChild<QAction*>(QStringLiteral("wordwrap"))->setChecked(false);
    return false;
}

void TextBoardWindow::tellWrapRefused() {
    dialogs_.tell(this, title(),
                  tr("Word wrap is off: the text has a line of more than %1 characters, too "
                     "long to wrap.")
                      .arg(QLocale::system().toString(maxWrappedLine)));
}

// Gives each block one break byte, in order, stopping at whichever runs out first. A text of 3
// lines saved by saveTo has 2 bytes, and the last block has none.
void TextBoardWindow::setLineBreaks(const QByteArray& lineBreaks) {
    QTextBlock block = editor_->document()->begin();
    for (qsizetype i = 0; i < lineBreaks.size() && block.isValid(); ++i, block = block.next())
        block.setUserState(lineBreaks[i]);
}

// Always asks for a name, even when the text already has a file.
void TextBoardWindow::saveAs() {
    const QString path = chooseFile(FileRequest::Mode::Save);
    if (path.isEmpty()) return;
    saveTo(path);
}

// Called when unsaved work must be saved; a cancelled dialog or a failed write gives false.
bool TextBoardWindow::saveWork() {
    const QString path = file_.isEmpty() ? chooseFile(FileRequest::Mode::Save) : file_;
    return !path.isEmpty() && saveTo(path);
}

// A text with a file counts as soon as it is modified, even when emptied. A text without a file
// counts only when it is both modified and non-empty.
bool TextBoardWindow::hasUnsavedWork() const {
    return editor_->document()->isModified() &&
           (!file_.isEmpty() || !editor_->document()->isEmpty());
}

QString TextBoardWindow::unsavedWorkQuestion() const {
    if (file_.isEmpty()) return tr("The text has not been saved. Save it before the program ends?");
    return tr("The text of %1 has changed. Save it before the program ends?")
        .arg(QFileInfo(file_).fileName());
}

bool TextBoardWindow::saveTo(const QString& path) {
    QString content;
    QByteArray lineBreaks;
    // Joins the blocks with '\n' and collects each block's user state as that line's ending byte,
    // skipping the last block.
    if (ownLineBreaks_) {
        for (QTextBlock block = editor_->document()->begin(); block.isValid();
             block = block.next()) {
            content += block.text();
            if (!block.next().isValid()) break;
            content += u'\n';
            lineBreaks += char(block.userState());
        }
    } else {
        content = text();
    }
    const TextFormat format = saveFormat(content, format_);
    // The lines an edit touched have lost their own endings, even where the edit was undone;
    // the text as the file held it is written as the file held it.
    QByteArray bytes = encodeKept(content, format, keptBytes_, keptBreaks_);
    // An empty result from encodeKept means the kept bytes could not be reused, so the content is
    // encoded afresh with the collected line breaks.
    const bool asKept = !bytes.isEmpty();
    if (asKept)
        lineBreaks = keptBreaks_;
    else
        bytes = encodeText(content, format, lineBreaks);
    QString error;
    if (writeFileWhole(path, bytes, &error)) {
        if (ownLineBreaks_) {
            if (asKept) setLineBreaks(keptBreaks_); // a later edit changes only its lines
            // What was just written becomes the reference for the next save.
            keptBytes_ = bytes;
            keptBreaks_ = lineBreaks;
        }
        format_ = format;
        file_ = path;
        editor_->document()->setModified(false);
        // Called directly because setModified(false) sends no modificationChanged when the flag
        // was already false, as in Save As of an unmodified text.
        showTitle();
        return true;
    }
    // On failure file_, format_ and the modified flag are left as they were.
    dialogs_.tell(this, title(), tr("The file could not be saved: %1").arg(error));
    return false;
}

void TextBoardWindow::showTitle() {
    if (file_.isEmpty()) {
        setWindowTitle(title());
        return;
    }
    const QString modified = editor_->document()->isModified() ? QStringLiteral("*") : QString();
    // Shows the program name, the file name and a star while modified, for example "TextBoard -
    // notes.txt*".
    setWindowTitle(title() + QStringLiteral(" - ") + QFileInfo(file_).fileName() + modified);
}

// Prints at once on the default printer, with no dialog.
void TextBoardWindow::fastPrint() {
    // Without a default printer there is nothing to print on; the text stays as it is.
    if (const QString missing = missingPrinter(); !missing.isEmpty()) {
        dialogs_.tell(this, title(), missing);
        return;
    }
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setDocName(title());
    if (!printText(text(), printer, printFont()))
        dialogs_.tell(this, title(), tr("The text could not be printed."));
}

// The text is captured once before exec, and the lambda holds it by reference. This holds because
// exec blocks until the preview closes, while paintRequested can run again each time the preview
// redraws.
void TextBoardWindow::printWithDialog() {
    // Without any printer the printer is a PDF file: the preview shows the pages, and its
    // print dialog offers Print to File.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title());
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("printpreview"));
    const QString content = text();
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&content](QPrinter* target) { printText(content, *target, printFont()); });
    preview.exec();
}

// Built on first use and parented to the window, so it is reused afterwards and deleted with the
// window.
void TextBoardWindow::buildFindDialog() {
    findDialog_ = new QDialog(this);
    findDialog_->setObjectName(QStringLiteral("finddialog"));
    findDialog_->setWindowTitle(tr("Find"));
    auto* label = new QLabel(tr("Find what:"), findDialog_);
    findText_ = new QLineEdit(findDialog_);
    findText_->setObjectName(QStringLiteral("findtext"));
    label->setBuddy(findText_);
    matchCase_ = new QCheckBox(tr("Match case(&C)"), findDialog_);
    matchCase_->setObjectName(QStringLiteral("matchcase"));
    auto* next = new QPushButton(tr("Find Next"), findDialog_);
    next->setObjectName(QStringLiteral("findbutton"));
    next->setDefault(true);
    auto* close = new QPushButton(tr("Close"), findDialog_);
    close->setObjectName(QStringLiteral("findclose"));
    auto* grid = new QGridLayout(findDialog_);
    grid->addWidget(label, 0, 0);
    grid->addWidget(findText_, 0, 1);
    grid->addWidget(next, 0, 2);
    grid->addWidget(matchCase_, 1, 0, 1, 2);
    grid->addWidget(close, 1, 2);
    // Wide enough for about 24 average characters of the box's font.
    findText_->setMinimumWidth(findText_->fontMetrics().averageCharWidth() * 24);
    connect(next, &QPushButton::clicked, this, &TextBoardWindow::findNext);
    connect(close, &QPushButton::clicked, findDialog_, &QDialog::hide);
    // F3 also finds the next match while the dialog has the keyboard.
    findDialog_->addAction(findChild<QAction*>(QStringLiteral("findnext")));
}

void TextBoardWindow::showFind() {
    if (!findDialog_) buildFindDialog();
    const QString selected = editor_->textCursor().selectedText();
    // selectedText marks line breaks as ParagraphSeparator, so only a selection within one line
    // becomes the search text.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        findText_->setText(selected);
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
    findText_->setFocus();
    findText_->selectAll();
}

void TextBoardWindow::findNext() {
    // With no dialog yet or nothing to search for, Find Next opens the Find dialog instead.
    if (!findDialog_ || findText_->text().isEmpty()) {
        showFind();
        return;
    }
    const QString wanted = findText_->text();
    QTextDocument::FindFlags flags;
    if (matchCase_->isChecked()) flags |= QTextDocument::FindCaseSensitively;
    QTextDocument* document = editor_->document();
    // Searching from the editor's cursor starts after its selection, so repeated Find Next moves
    // on. When nothing lies ahead, the second search wraps around to the document's start.
    QTextCursor found = document->find(wanted, editor_->textCursor(), flags);
    if (found.isNull()) found = document->find(wanted, 0, flags);
    if (found.isNull()) {
        // The message is owned by the dialog while it is visible, so it appears above it.
        QWidget* owner = findDialog_->isVisible() ? static_cast<QWidget*>(findDialog_) : this;
        QMessageBox::information(owner, title(), tr("Cannot find \"%1\".").arg(wanted));
        return;
    }
    editor_->setTextCursor(found);
}

void TextBoardWindow::hideEvent(QHideEvent* event) {
    if (findDialog_) findDialog_->hide(); // Exit hides the window with its dialog
    ToolWindow::hideEvent(event);
}

void TextBoardWindow::cut() {
    QTextCursor cursor = editor_->textCursor();
    // The selection goes through plainText before reaching the clipboard, as in copy.
    QGuiApplication::clipboard()->setText(plainText(cursor.selectedText()));
    cursor.removeSelectedText();
    // Set back so the editor's own cursor reflects the removal.
    editor_->setTextCursor(cursor);
}

void TextBoardWindow::copy() {
    QGuiApplication::clipboard()->setText(plainText(editor_->textCursor().selectedText()));
}

void TextBoardWindow::paste() {
    const QString pasted = QGuiApplication::clipboard()->text();
    // Estimates the joined line as the current block's length plus the pasted text's longest line.
    // When that is too long, wrapping is turned off and the user is told, but the paste still goes
    // ahead.
    if (editor_->lineWrapMode() != QPlainTextEdit::NoWrap &&
        !wrapAllowed(editor_->textCursor().block().length() + longestLine(pasted)))
        tellWrapRefused();
    editor_->insertPlainText(pasted);
}

void TextBoardWindow::deleteSelection() {
    QTextCursor cursor = editor_->textCursor();
    cursor.removeSelectedText(); // nothing when nothing is selected
    editor_->setTextCursor(cursor);
}

void TextBoardWindow::insertTimeAndDate() {
    // The selection stays; the time and date follow it.
    QTextCursor cursor = editor_->textCursor();
    // Moving to selectionEnd drops the selection on this copy, so insertText adds after the
    // selected text instead of replacing it.
    cursor.setPosition(cursor.selectionEnd());
    cursor.insertText(timeDateText(QDateTime::currentDateTime(), QLocale::system()));
    editor_->setTextCursor(cursor);
}

} // namespace geo::textboard
