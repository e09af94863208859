#pragma once

#include "common/ui/numberbox.h"

class QLineEdit;

namespace geo {

// An input slot of the workspace: a number box (a comma typed under a locale that writes
// decimals with one is the point). Typing stops at the length limit; Paste (Ctrl+V, the
// context menu or the middle button) and a drop from elsewhere insert the part that fits
// instead of being refused whole. Text the program writes (writeInput) may be longer.
class InputSlot : public NumberBox {
public:
    explicit InputSlot(QWidget* parent = nullptr);

protected:
    // Replaces the selection (or inserts at the caret) with the pasted text, cut to fit.
    void insertPasted(const QString& text) override;
    void dropEvent(QDropEvent* event) override;
};

// Writes a slot as the program does, whatever its length.
void writeInput(QLineEdit* edit, const QString& text);

} // namespace geo
