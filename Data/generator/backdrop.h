#pragma once

#include <QImage>

namespace geo::data {

// The main window's background: quiet enough that every label stays readable over it.
QImage backdrop(int scale = 1);
// The About box's staff toggle, folded in or folded out (16 x 10 pixels).
QImage staffToggle(bool foldedOut, int scale = 1);
// (With a `scale` of 2, each at twice the pixels for dense screens, devicePixelRatio 2.)

} // namespace geo::data
