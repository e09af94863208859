#pragma once

#include "workspace/sheet.h"

#include <array>

// Calculate: reads the four input slots once with the lenient reading, runs the solver
// of the shown family, then applies the closing rule. Runs under the failure rule.

namespace geo {

using InputValues = std::array<double, slotCount>;

void calculate(Sheet& sheet);

// The solver of one family group on already read values (no closing rule).
void solveTriangle(Sheet& sheet, const Selection& selection, const InputValues& values);
void solveQuadrilateralOrCircle(Sheet& sheet, const Selection& selection,
                                const InputValues& values);
void solveSolid(Sheet& sheet, const Selection& selection, const InputValues& values);

} // namespace geo
