#pragma once

#include "tools/textboard/textfile.h"

#include "common/ui/toolwindow.h"

#include <functional>

class QPlainTextEdit;

namespace geo::textboard {

enum class FileDialogKind { Open, Save };

// Asks for a file: the parent, open or save, the starting folder and the filter; returns the
// chosen path, or an empty string when the user cancels.
using FileChooser = std::function<QString(QWidget* parent, FileDialogKind kind,
                                          const QString& folder, const QString& filter)>;
// The standard file dialogs; saving over an existing file asks no question.
QString fileDialog(QWidget* parent, FileDialogKind kind, const QString& folder,
                   const QString& filter);

// `frmTextboard`: a plain-text notepad around `Text1`. Its menu shortcuts come before the
// text box's own keys (Delete with nothing selected deletes nothing).
class TextboardWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit TextboardWindow(FileChooser chooser = fileDialog, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    QString chooseFile(FileDialogKind kind);
    void newText();
    void openFile();
    void saveAs();
    void fastPrint();
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void insertTimeAndDate();
    QString text() const;

    FileChooser chooser_;
    QPlainTextEdit* text1_ = nullptr;
    // How the last opened file was written; a save writes the same way.
    TextFormat format_;
};

} // namespace geo::textboard
