/*
 * Lists the circle family's summary card rows: the input labels and result rows of each of its
 * three methods.
 */
#include "families/cards.h"

namespace geo::family::circle {

// The table is built on the first call and lives on, so the returned span stays valid for every
// caller.
std::span<const card::Layout> cardLayouts() {
    using namespace card;
    // clang-format off
    static const std::vector<Layout> table = {
        {Method::CircleByRadius, {QT_TRANSLATE_NOOP("Card", "Side r=")}, {square, circumference, diameter}},
        {Method::CircleByDiameter, {diameterInput}, {square, circumference, radius}},
        {Method::SectorByRadiusAndAngle, {QT_TRANSLATE_NOOP("Card", "Side r="), QT_TRANSLATE_NOOP("Card", "Central Angle=")}, {square, circumference, arcLength}, {Variant::Circle}},
    };
    // clang-format on
    return table;
}

} // namespace geo::family::circle
