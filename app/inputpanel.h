#pragma once

#include <QObject>
#include <array>

class QAction;
class QLineEdit;
class QPushButton;
class QWidget;

namespace geo {

class ClickableLabel;
class ShapeWidget;
class Workspace;

// The marked input slot with its markers, the on-screen keypad, and the Edit commands
// that act on the marked slot.
class InputPanel : public QObject {
    Q_OBJECT
public:
    InputPanel(QWidget* surface, Workspace* workspace);

    // The Edit menu items that are re-captioned for the marked slot.
    void setEditActions(QAction* cut, QAction* copy, QAction* paste, QAction* remove);

    int markedSlot() const; // 0..3
    void markSlot(int slot);

    void typeKey(QChar c);
    void backSpace();
    void cut();
    void copy();
    void paste();
    void deleteText();

private:
    QLineEdit* keypadTarget() const;
    QLineEdit* markedInput() const;

    Workspace* workspace_;
    std::array<ShapeWidget*, 4> markers_{};
    std::array<QAction*, 4> editActions_{};
};

} // namespace geo
