#pragma once

#include "workspace/calculation.h"

#include <memory>

// A valid calculation's card: a rectangle of sides 3.5 and 2, typed as "3.50" and "2"; its
// diagonal stays idle.
inline std::unique_ptr<geo::Calculation> rectangleCalculation() {
    using namespace geo;
    auto calculation = std::make_unique<Calculation>(
        Method::RectangleBySides,
        std::array<QString, slotCount>{QStringLiteral("3.50"), QStringLiteral("2"),
                                       QStringLiteral("3.5"), QStringLiteral("2")});
    calculation->showValue(Field::Area, 7);
    calculation->showValue(Field::Circumference, 11);
    return calculation;
}
