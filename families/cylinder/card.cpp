/*
 * Lists the cylinder's two card layouts, by radius and by diameter. Each takes the height second
 * and outputs volume, surface area and basal area. The table is a function-local static returned
 * as a span.
 */
#include "families/cards.h"

namespace geo::family::cylinder {

// The diameter row uses the shared diameterInput label instead of a side label.
std::span<const card::Layout> cardLayouts() {
    using namespace card;
    // clang-format off
    static const std::vector<Layout> table = {
        {Method::CylinderByRadius, {QT_TRANSLATE_NOOP("Card", "Side r="), QT_TRANSLATE_NOOP("Card", "Side h=")}, {volume, surfaceArea, basalArea}},
        {Method::CylinderByDiameter, {diameterInput, QT_TRANSLATE_NOOP("Card", "Side h=")}, {volume, surfaceArea, basalArea}},
    };
    // clang-format on
    return table;
}

} // namespace geo::family::cylinder
