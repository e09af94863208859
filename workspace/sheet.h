#pragma once

#include "workspace/catalogue.h"
#include "workspace/working.h"

#include <QString>

// What the Calculate command reads and writes. The main window implements it over its
// controls; tests implement it over plain values.

namespace geo {

class Sheet {
public:
    virtual ~Sheet() = default;

    virtual Selection selection() const = 0;
    virtual QString inputText(int slot) const = 0; // slot 0..3

    virtual QString title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    // Writes a result field's caption (a value caption, an idle caption, or a verdict).
    virtual void setCaption(Field field, const QString& caption) = 0;
    // Writes a computed measure back into an input slot; the slot's change handling
    // (mirroring, result reset, Focus lock) runs inside this call.
    virtual void setInputText(int slot, const QString& text) = 0;
    // Closing rule of Calculate: the Focus card becomes available.
    virtual void unlockFocus() = 0;
    // Where the solvers write the working of the run, or nothing when it is not kept.
    virtual Working* working() { return nullptr; }
};

} // namespace geo
