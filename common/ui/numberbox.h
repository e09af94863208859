#pragma once

#include <QLineEdit>

namespace geo {

// A box the user types a number into. Where the user's locale writes decimals with a comma,
// a comma that reaches the box, typed, pasted (Ctrl+V, the context menu, the middle button),
// dropped or composed, is the decimal point of the number rules (typedDecimals): typing
// "2,5" shows "2.5", just as typing the point does. Under a locale that writes a point the
// box is a plain line edit. Text the program writes (setText) is never changed.
class NumberBox : public QLineEdit {
public:
    explicit NumberBox(QWidget* parent = nullptr);

    // Pastes the clipboard's text as Ctrl+V does.
    void pasteClipboard();

protected:
    // Puts a pasted text, its commas already taken as points, in place of the selection
    // (at the caret when nothing is selected). This box inserts it as a line edit does;
    // a box with rules of its own about length overrides it.
    virtual void insertPasted(const QString& text);

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

} // namespace geo
