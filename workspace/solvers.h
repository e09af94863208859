#pragma once

#include "workspace/solveroutput.h"

#include <array>

// Calculate: reads the four input slots once with the lenient reading, runs the solver
// of the shown family, then applies the closing rule. Runs under the failure rule.

namespace geo {

using InputValues = std::array<double, slotCount>;

void calculate(SolverOutput& output);

// The solver of the selection's family on already read values (no closing rule): the
// family's module under families/, else its group's solver below.
void solveFamily(SolverOutput& output, const Selection& selection, const InputValues& values);

// The solver of one family group on already read values (no closing rule).
void solveSolid(SolverOutput& output, const Selection& selection, const InputValues& values);

} // namespace geo
