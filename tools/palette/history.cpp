/*
 * Keeps the Undo and Redo steps of board patches within the step and byte bounds of History,
 * counting each step's bytes by the size of its compressed pixels. Every list change goes through
 * add or take, so bytes_ stays the sum over both lists.
 */
#include "tools/palette/history.h"

namespace geo::palette {

void History::record(BoardPatch patch) {
    // A new change makes every Redo step unreachable, so their bytes leave the count before the
    // list empties.
    for (const BoardPatch& dropped : redo_)
        bytes_ -= dropped.pixels.size();
    redo_.clear();
    add(undo_, std::move(patch));
}

std::optional<BoardPatch> History::takeUndo() {
    return take(undo_);
}

void History::keepForRedo(BoardPatch patch) {
    add(redo_, std::move(patch));
}

std::optional<BoardPatch> History::takeRedo() {
    return take(redo_);
}

void History::keepForUndo(BoardPatch patch) {
    add(undo_, std::move(patch));
}

void History::add(std::deque<BoardPatch>& list, BoardPatch patch) {
    bytes_ += patch.pixels.size();
    list.push_back(std::move(patch));
    trim(list);
}

std::optional<BoardPatch> History::take(std::deque<BoardPatch>& list) {
    if (list.empty()) return std::nullopt;
    BoardPatch patch = std::move(list.back());
    list.pop_back();
    bytes_ -= patch.pixels.size();
    return patch;
}

// Forgets from the front (oldest Undo, then farthest Redo) until the bounds hold or one step is
// left; the last element of `grown` is never removed.
void History::trim(const std::deque<BoardPatch>& grown) {
    while (undo_.size() + redo_.size() > 1 &&
           (undo_.size() + redo_.size() > std::size_t(maxSteps) || bytes_ > maxBytes)) {
        // The step just added, at the back of `grown`, goes last.
        const bool fromUndo = !undo_.empty() && (&grown != &undo_ || undo_.size() > 1);
        std::deque<BoardPatch>& list = fromUndo ? undo_ : redo_;
        bytes_ -= list.front().pixels.size();
        list.pop_front();
    }
}

} // namespace geo::palette
