#pragma once

#include <QByteArray>
#include <QRect>

#include <deque>
#include <optional>

// Undo and Redo of the palette's board. A change is kept as what it replaced: the pixels
// of the rectangle it changed, compressed. Undoing a change puts those pixels back and
// keeps the ones it removed for Redo, so each step costs one compressed rectangle.

namespace geo::palette {

struct BoardPatch {
    QRect rect;         // in the picture's pixels
    bool whole = false; // the whole picture, whose size the change may have altered
    QByteArray pixels;  // the rectangle's pixels, compressed
};

// The steps of Undo and Redo, within a bound: at most maxSteps steps and maxBytes of
// pixels on both lists together. Past the bound the oldest steps are forgotten first,
// then the farthest Redo steps; the newest step is always kept.
class History {
public:
    static constexpr int maxSteps = 100;
    static constexpr qsizetype maxBytes = qsizetype(64) << 20;

    // A new change: Undo can take it back, and whatever Redo held is forgotten.
    void record(BoardPatch patch);
    // The change that Undo takes back, off the Undo list.
    std::optional<BoardPatch> takeUndo();
    // What an Undo removed, for Redo.
    void keepForRedo(BoardPatch patch);
    // The change that Redo makes again, off the Redo list.
    std::optional<BoardPatch> takeRedo();
    // What a Redo replaced, for Undo again (Redo's list stays).
    void keepForUndo(BoardPatch patch);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    int undoSteps() const { return int(undo_.size()); }
    int redoSteps() const { return int(redo_.size()); }
    qsizetype bytes() const { return bytes_; }

private:
    void add(std::deque<BoardPatch>& list, BoardPatch patch);
    std::optional<BoardPatch> take(std::deque<BoardPatch>& list);
    void trim(const std::deque<BoardPatch>& grown);

    std::deque<BoardPatch> undo_; // oldest first
    std::deque<BoardPatch> redo_; // farthest first
    qsizetype bytes_ = 0;
};

} // namespace geo::palette
