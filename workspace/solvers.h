#pragma once

#include "workspace/solveroutput.h"

#include <array>

// Calculate: reads the four input slots once with the lenient reading, runs the solver
// of the shown family, then applies the closing rule. Runs under the failure rule.

namespace geo {

using InputValues = std::array<double, slotCount>;

void calculate(SolverOutput& output);

// The solver of the selection's family (its module under families/) on already read values
// (no closing rule).
void solveFamily(SolverOutput& output, const Selection& selection, const InputValues& values);

} // namespace geo
