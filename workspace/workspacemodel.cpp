/*
 * Keeps the marked input slot in range and asks the rules which slot the keypad types into.
 */
#include "workspace/workspacemodel.h"

#include "workspace/rules.h"

namespace geo {

void WorkspaceModel::markSlot(int slot) {
    if (slot >= 0 && slot < slotCount) markedSlot_ = slot;
}

int WorkspaceModel::keypadSlot() const {
    return geo::keypadSlot(family_, markedSlot_);
}

} // namespace geo
