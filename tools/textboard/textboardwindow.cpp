#include "tools/textboard/textboardwindow.h"

#include "common/art/artwork.h"
#include "common/picturefiles.h"
#include "common/ui/twips.h"
#include "common/wholefile.h"
#include "tools/textboard/textprint.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>

namespace geo::textboard {
namespace {

const QString title = QStringLiteral("TextBoard");
const QString textFilter = QStringLiteral("*.txt (*.txt)");

struct MenuEntry {
    const char* name;
    const char* caption;
    QKeyCombination shortcut;
    int icon; // number in `lls`, 0 for none
    void (TextboardWindow::*run)();
    bool separatorBefore;
};

} // namespace

TextboardWindow::TextboardWindow(FileDialogs dialogs, QWidget* parent)
    : ToolWindow(parent, true), dialogs_(withStandardDialogs(std::move(dialogs))) {
    setObjectName(QStringLiteral("frmTextboard"));
    setWindowTitle(title);

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setAccessibleName(QStringLiteral("Text"));
    text1_->setFont(QFont(QStringLiteral("宋体"), 12, QFont::Bold));
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette white = text1_->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    text1_->setPalette(white);
    text1_->installEventFilter(this);
    setCentralWidget(text1_);

    buildMenus();
    resize(px(7185), px(5460) + menuBar()->sizeHint().height());
}

void TextboardWindow::buildMenus() {
    using W = TextboardWindow;
    // clang-format off
    static const MenuEntry file[] = {
        {"new",      "New(&N)",        Qt::CTRL | Qt::Key_N, 8, &W::newText,    false},
        {"open",     "Open(&O)...",    Qt::CTRL | Qt::Key_O, 9, &W::openFile,   false},
        {"saveas",   "Save As(&E)...", Qt::CTRL | Qt::Key_E, 2, &W::saveAs,     true},
        {"print",    "Fast Print",     Qt::CTRL | Qt::Key_P, 10, &W::fastPrint, true},
        {"quit2",    "Exit(&X)",       Qt::CTRL | Qt::Key_Q, 0, &W::hide,       true},
    };
    static const MenuEntry edit[] = {
        {"undo",        "Undo(&U)",       Qt::CTRL | Qt::Key_Z,    7, nullptr,               false},
        {"cut2",        "Cut(&T)",        Qt::CTRL | Qt::Key_X,    3, &W::cut,               true},
        {"copy2",       "Copy(&C)",       Qt::CTRL | Qt::Key_C,    4, &W::copy,              false},
        {"paste2",      "Paste(&P)",      Qt::CTRL | Qt::Key_V,    5, &W::paste,             false},
        {"delete2",     "Delete(&L)",     QKeyCombination(Qt::Key_Delete), 6, &W::deleteSelection, false},
        {"selectall",   "Select All(&A)", Qt::CTRL | Qt::Key_A,    0, nullptr,               false},
        {"timeanddate", "Time/Date(&D)",  QKeyCombination(Qt::Key_F5), 0, &W::insertTimeAndDate, true},
    };
    // clang-format on
    auto addEntries = [this](QMenu* menu, const auto& entries) {
        for (const MenuEntry& entry : entries) {
            if (entry.separatorBefore) menu->addSeparator();
            QAction* action = menu->addAction(QString::fromUtf8(entry.caption));
            action->setObjectName(QLatin1String(entry.name));
            action->setShortcut(QKeySequence(entry.shortcut));
            if (entry.icon) action->setIcon(QIcon(art::menuIcon(entry.icon)));
            if (entry.run) connect(action, &QAction::triggered, this, entry.run);
        }
    };
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("File(&F)"));
    fileMenu->setObjectName(QStringLiteral("file"));
    addEntries(fileMenu, file);
    QMenu* editMenu = menuBar()->addMenu(QStringLiteral("Edit(&E)"));
    editMenu->setObjectName(QStringLiteral("edit"));
    addEntries(editMenu, edit);
    // The text box's own undo, called directly: no key stroke that could reach this entry's
    // shortcut again.
    connect(findChild<QAction*>(QStringLiteral("undo")), &QAction::triggered, text1_,
            &QPlainTextEdit::undo);
    connect(findChild<QAction*>(QStringLiteral("selectall")), &QAction::triggered, text1_,
            &QPlainTextEdit::selectAll);
}

bool TextboardWindow::eventFilter(QObject* watched, QEvent* event) {
    // The text box claims Ctrl+Z, Delete, Ctrl+A... for itself; the menu entries come first.
    if (watched == text1_ && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : findChildren<QAction*>()) {
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

QString TextboardWindow::chooseFile(FileRequest::Mode mode) {
    FileRequest request;
    request.mode = mode;
    request.start = dialogStartFolder(UserFolder::Documents);
    request.filter = textFilter;
    return dialogs_.choose(this, request);
}

QString TextboardWindow::text() const {
    return plainText(text1_->document()->toRawText());
}

void TextboardWindow::newText() {
    // One edit of the text box rather than a reset, so that Undo can bring the text back.
    QTextCursor all(text1_->document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    format_ = TextFormat();
    ownLineBreaks_ = false;
}

void TextboardWindow::openFile() {
    const QString path = chooseFile(FileRequest::Mode::Open);
    if (path.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const OpenedText opened = readTextFile(path);
    if (opened.status == OpenStatus::Opened) {
        text1_->setPlainText(opened.text);
        format_ = opened.format;
        ownLineBreaks_ = !opened.lineBreaks.isEmpty();
        QTextBlock block = text1_->document()->begin();
        for (qsizetype i = 0; ownLineBreaks_ && i < opened.lineBreaks.size() && block.isValid();
             ++i, block = block.next())
            block.setUserState(opened.lineBreaks[i]);
    }
    QApplication::restoreOverrideCursor();
    const QString message = openMessage(opened.status, opened.reason);
    if (!message.isEmpty()) dialogs_.tell(this, title, message);
}

void TextboardWindow::saveAs() {
    const QString path = chooseFile(FileRequest::Mode::Save);
    if (path.isEmpty()) return;
    QString content;
    QByteArray lineBreaks;
    if (ownLineBreaks_) {
        for (QTextBlock block = text1_->document()->begin(); block.isValid();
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
    QString error;
    if (writeFileWhole(path, encodeText(content, format, lineBreaks), &error)) {
        format_ = format;
        return;
    }
    dialogs_.tell(this, title, QStringLiteral("The file could not be saved: %1").arg(error));
}

void TextboardWindow::fastPrint() {
    // Without a default printer there is nothing to print on; the text stays as it is.
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) return;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(title);
    printText(text(), printer, QFont(QStringLiteral("Times New Roman"), 11));
}

void TextboardWindow::cut() {
    QTextCursor cursor = text1_->textCursor();
    QGuiApplication::clipboard()->setText(plainText(cursor.selectedText()));
    cursor.removeSelectedText();
    text1_->setTextCursor(cursor);
}

void TextboardWindow::copy() {
    QGuiApplication::clipboard()->setText(plainText(text1_->textCursor().selectedText()));
}

void TextboardWindow::paste() {
    text1_->insertPlainText(QGuiApplication::clipboard()->text());
}

void TextboardWindow::deleteSelection() {
    QTextCursor cursor = text1_->textCursor();
    cursor.removeSelectedText(); // nothing when nothing is selected
    text1_->setTextCursor(cursor);
}

void TextboardWindow::insertTimeAndDate() {
    // The selection stays; the time and date follow it.
    QTextCursor cursor = text1_->textCursor();
    cursor.setPosition(cursor.selectionEnd());
    cursor.insertText(timeDateText(QDateTime::currentDateTime(), QLocale::system()));
    text1_->setTextCursor(cursor);
}

} // namespace geo::textboard
