#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

// What the plane tells about the mouse: the plane position under the pointer, its
// coordinates line, and the turns of the wheel that change the scale.

namespace geo::graph {

// The plane position at `pixel` (logical pixels from the plane's top-left corner) on a
// plane of `size` pixels drawn at half-range s: x from -s at the left edge to s at the
// right edge, y from s at the top to -s at the bottom.
QPointF planePosition(QPointF pixel, QSizeF size, float halfRange);

// The number rounded to `digits` significant digits, written without an exponent and
// without trailing zeros ("0.002475", "12350", "-3.5").
QString significantText(double value, int digits);

// The coordinates line under the plane: "x = 1.234 ; y = -5.678".
QString pointerText(QPointF position);

// Wheel turns in eighths of a degree, as the mouse reports them, gathered into whole
// wheel steps of 15 degrees; a fine-grained wheel or a touchpad makes one step out of
// several small turns, and a turn back cancels what was gathered.
class WheelSteps {
public:
    // The whole steps completed by this turn: positive away from the user.
    int add(int eighths);

private:
    int pending_ = 0;
};

// The scale's scroll bar value after `steps` wheel steps: away from the user moves
// towards the minimum (a closer look), by one scroll-bar step a wheel step, ten with
// Ctrl. The scroll bar keeps the result within its range itself.
int wheelScrollValue(int value, int steps, bool tenfold);

} // namespace geo::graph
