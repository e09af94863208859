/*
 * Lists the cuboid family's card layouts, one row per method. Each row has three side inputs and
 * the outputs volume, surface area and basal area. The table is built once as a function-local
 * static, and a span over it is returned.
 */
#include "families/cards.h"

namespace geo::family::cuboid {

// Only the CuboidBySides row carries the extra Variant::Cube entry; the cube method's row has
// none.
std::span<const card::Layout> cardLayouts() {
    using namespace card;
    // clang-format off
    static const std::vector<Layout> table = {
        {Method::CuboidBySides, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Side h=")}, {volume, surfaceArea, basalArea}, {Variant::Cube}},
        {Method::CubeBySides, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Side h=")}, {volume, surfaceArea, basalArea}},
    };
    // clang-format on
    return table;
}

} // namespace geo::family::cuboid
