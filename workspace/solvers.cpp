#include "workspace/solvers.h"

#include "common/numbers.h"

namespace geo {

void calculate(Sheet& sheet) {
    // Read once: a completion written back into a slot counts from the next run on.
    InputValues values{};
    for (int slot = 0; slot < slotCount; ++slot)
        attempt([&] { values[std::size_t(slot)] = lenientValue(sheet.inputText(slot)); });

    const Selection selection = sheet.selection();
    if (Working* working = sheet.working()) working->begin(selection);
    switch (selection.family()) {
    case Family::Triangle:
        solveTriangle(sheet, selection, values);
        break;
    case Family::Quadrilateral:
    case Family::Circle:
        solveQuadrilateralOrCircle(sheet, selection, values);
        break;
    case Family::Cuboid:
    case Family::CircularCylinder:
    case Family::CircularCone:
    case Family::FrustumOfACone:
    case Family::Globe:
        solveSolid(sheet, selection, values);
        break;
    }

    // The title alone decides, also one that no branch of this run wrote.
    if (sheet.title().left(3) != QLatin1String("Not")) sheet.unlockFocus();
    if (Working* working = sheet.working()) working->finish(sheet.title());
}

} // namespace geo
