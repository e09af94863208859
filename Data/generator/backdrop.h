#pragma once

#include <QImage>

namespace geo::data {

// The main window's background: quiet enough that every label stays readable over it.
QImage backdrop();
// The About box's staff toggle, folded in or folded out (16 x 10 pixels).
QImage staffToggle(bool foldedOut);

} // namespace geo::data
