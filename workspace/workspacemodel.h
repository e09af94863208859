#pragma once

#include "workspace/catalogue.h"

// What the main window's workspace holds apart from its controls: the family whose
// selectors are shown, and the marked input slot that the keypad and the Edit commands
// act on. The variant and the method are the selected entries of that family's selectors.

namespace geo {

class WorkspaceModel {
public:
    Family family() const { return family_; }
    void showFamily(Family family) { family_ = family; }

    int markedSlot() const { return markedSlot_; } // 0..3
    // A slot outside 0..3 leaves the mark where it is.
    void markSlot(int slot);

    // The slot the keypad types into: the marked one, or the first for a circle or a globe.
    int keypadSlot() const;

private:
    Family family_ = Family::Triangle;
    int markedSlot_ = 0;
};

} // namespace geo
