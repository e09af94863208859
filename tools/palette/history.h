#pragma once

#include <QtGlobal>

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

// Undo and Redo of the palette's board. A change is kept as what it replaced (a step);
// undoing it puts that back and keeps what it removed for Redo, so each change costs one
// step whichever list holds it.

namespace geo::palette {

// The steps of Undo and Redo within a bound: at most maxSteps steps and maxBytes bytes
// (as Step::bytes() counts them) on both lists together. Past the bound the oldest Undo
// steps are forgotten first, then the farthest Redo steps; the step just added always
// stays.
template <class Step> class History {
public:
    static constexpr int maxSteps = 100;
    static constexpr qsizetype maxBytes = qsizetype(64) << 20;

    // A new change: Undo can take it back, and whatever Redo held is forgotten.
    void record(Step step) {
        for (const Step& dropped : redo_)
            bytes_ -= dropped.bytes();
        redo_.clear();
        add(undo_, std::move(step));
    }
    // The change that Undo takes back, off the Undo list.
    std::optional<Step> takeUndo() { return take(undo_); }
    // What an Undo removed, for Redo.
    void keepForRedo(Step step) { add(redo_, std::move(step)); }
    // The change that Redo makes again, off the Redo list.
    std::optional<Step> takeRedo() { return take(redo_); }
    // What a Redo replaced, for Undo again (Redo's list stays).
    void keepForUndo(Step step) { add(undo_, std::move(step)); }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    int undoSteps() const { return int(undo_.size()); }
    int redoSteps() const { return int(redo_.size()); }
    qsizetype bytes() const { return bytes_; }

private:
    void add(std::deque<Step>& list, Step step) {
        bytes_ += step.bytes();
        list.push_back(std::move(step));
        while (undo_.size() + redo_.size() > 1 &&
               (undo_.size() + redo_.size() > std::size_t(maxSteps) || bytes_ > maxBytes)) {
            const bool fromUndo = !undo_.empty() && (&list != &undo_ || undo_.size() > 1);
            std::deque<Step>& oldest = fromUndo ? undo_ : redo_;
            bytes_ -= oldest.front().bytes();
            oldest.pop_front();
        }
    }
    std::optional<Step> take(std::deque<Step>& list) {
        if (list.empty()) return std::nullopt;
        Step step = std::move(list.back());
        list.pop_back();
        bytes_ -= step.bytes();
        return step;
    }

    std::deque<Step> undo_; // oldest first
    std::deque<Step> redo_; // farthest first
    qsizetype bytes_ = 0;
};

} // namespace geo::palette
