#pragma once

#include "workspace/catalogue.h"
#include "workspace/working.h"

#include <QString>

// What Calculate reads and writes: the narrow side of a calculation that the solvers see.
// The calculation model (workspace/calculation.h) implements it.

namespace geo {

class SolverOutput {
public:
    virtual ~SolverOutput() = default;

    virtual Selection selection() const = 0;
    virtual QString inputText(int slot) const = 0; // slot 0..3

    // The title: the variant's own (the inputs form the figure) or its failure title.
    virtual void succeed() = 0;
    virtual void fail() = 0;
    // Whether the title is a failure title, whichever run wrote it.
    virtual bool failed() const = 0;

    // A result field: a value under the field's prefix ("V=12"), its idle caption, or (the
    // verdict field) the variant the measures turned out to form.
    virtual void showValue(Field field, double value) = 0;
    virtual void showIdle(Field field) = 0;
    virtual void showVerdict(Variant verdict) = 0;

    // Writes a computed measure back into an input slot; the slot's change handling
    // (mirroring, result reset, the card withdrawn) runs inside this call.
    virtual void setInputText(int slot, const QString& text) = 0;
    // Closing rule of Calculate: the summary card becomes available.
    virtual void enableCard() = 0;
    // Where the solvers write the working of the run.
    virtual Working& working() = 0;
};

} // namespace geo
