/*
 * Lists the globe's two card layouts, by radius and by diameter, each with a single input.
 */
#include "families/cards.h"

namespace geo::family::globe {

// The third output swaps with the method: the diameter when r is typed, the radius when d is
// typed.
std::span<const card::Layout> cardLayouts() {
    using namespace card;
    // clang-format off
    static const std::vector<Layout> table = {
        {Method::GlobeByRadius, {QT_TRANSLATE_NOOP("Card", "Side r=")}, {volume, surfaceArea, diameter}},
        {Method::GlobeByDiameter, {diameterInput}, {volume, surfaceArea, radius}},
    };
    // clang-format on
    return table;
}

} // namespace geo::family::globe
