#pragma once

#include "tools/textboard/textfile.h"

#include "common/ui/filechooser.h"
#include "common/ui/toolwindow.h"

#include <functional>

class QCheckBox;
class QDialog;
class QLineEdit;
class QPlainTextEdit;

namespace geo::textboard {

// `frmTextboard`: a plain-text notepad around `Text1`. Its menu shortcuts come before the
// text box's own keys (Delete with nothing selected deletes nothing).
class TextBoardWindow : public ToolWindow {
    Q_OBJECT
public:
    // `dialogs` ask for the files and tell of a file not opened or not saved.
    explicit TextBoardWindow(FileDialogs dialogs = {}, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The text changed since it was opened or saved; an empty text of no file is nothing.
    bool hasUnsavedWork() const override;
    bool saveWork() override;
    QString unsavedWorkQuestion() const override;

private:
    void buildMenus();
    QString chooseFile(FileRequest::Mode mode);
    void newText();
    void openFile();
    void saveAs();
    // Writes to the file last opened or saved, or asks for one when there is none.
    void save() { saveWork(); }
    bool saveTo(const QString& path);
    void fastPrint();
    // The preview of the pages, whose Print asks for the printer in the print dialog (with
    // Print to File, also when no printer is installed).
    void printWithDialog();
    void showFind();
    // The next match after the selection, going on from the top at the end.
    void findNext();
    void buildFindDialog();
    // "TextBoard", then the file's name beside it and a "*" while the text differs.
    void showTitle();
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void insertTimeAndDate();
    // Word wrap on or off; it stays off for a text with a line longer than maxWrappedLine.
    void setWordWrap(bool on);
    // Whether word wrap may stay on for a text whose longest line has `longest` characters;
    // otherwise it goes off (and tellWrapRefused says why).
    bool wrapAllowed(qsizetype longest);
    void tellWrapRefused();
    QString text() const;

    FileDialogs dialogs_;
    QPlainTextEdit* editor_ = nullptr;
    // How the last opened file was written; a save writes the same way.
    TextFormat format_;
    QString file_; // the file last opened or saved; empty for none
    QDialog* findDialog_ = nullptr;
    QLineEdit* findText_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    // Whether the opened file's lines end in different ways: each line then keeps its own
    // ending as its block's user state (a LineBreak; -1 for a new line).
    bool ownLineBreaks_ = false;
    // With own line breaks, the bytes of the file as last opened or saved and the line breaks
    // they were written with: a text that is the same again is written as these, whatever
    // edits brought it back.
    QByteArray keptBytes_;
    QByteArray keptBreaks_;
    // Gives each line the ending of `lineBreaks` at its place, as its block's user state.
    void setLineBreaks(const QByteArray& lineBreaks);
};

} // namespace geo::textboard
