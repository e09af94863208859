#pragma once

#include <QLineEdit>

namespace geo {

// An input slot of the workspace. Typing stops at the length limit; Paste (Ctrl+V or the
// context menu) and a drop from elsewhere insert the part that fits instead of being
// refused whole. Text the program writes (writeInput) may be longer.
class InputSlot : public QLineEdit {
public:
    explicit InputSlot(QWidget* parent = nullptr);

    // Replaces the selection (or inserts at the caret) with the clipboard's text, cut to fit.
    void pasteFitting();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// Writes a slot as the program does, whatever its length.
void writeInput(QLineEdit* edit, const QString& text);

} // namespace geo
