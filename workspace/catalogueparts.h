#pragma once

#include "workspace/catalogue.h"

#include <QtGlobal>

// Slot cells that several families' configuration tables share.

namespace geo::catalogue {

// The sides a to d beside the four slots, and the radii r and R beside the first.
inline constexpr SlotUse sideA{SideLabel::Label0a, QT_TRANSLATE_NOOP("Catalogue", "Side a"), 1275};
inline constexpr SlotUse sideB{SideLabel::Label0b, QT_TRANSLATE_NOOP("Catalogue", "Side b"), 1905};
inline constexpr SlotUse sideC{SideLabel::Label0c, QT_TRANSLATE_NOOP("Catalogue", "Side c"), 2520};
inline constexpr SlotUse sideD{SideLabel::Label0d, QT_TRANSLATE_NOOP("Catalogue", "Side d"), 3120};
inline constexpr SlotUse sideR1{SideLabel::R1, QT_TRANSLATE_NOOP("Catalogue", "Side r"), 1320};
inline constexpr SlotUse sideR2At1320{SideLabel::R2, QT_TRANSLATE_NOOP("Catalogue", "Side R"),
                                      1320};

// "Rradius" beside the first slot: "Radius" at 14 pt, "Diameter" at 10 pt.
inline constexpr SlotUse radius{SideLabel::Radius, QT_TRANSLATE_NOOP("Catalogue", "Radius"), 1320,
                                14};
inline constexpr SlotUse diameter{SideLabel::Radius, QT_TRANSLATE_NOOP("Catalogue", "Diameter"),
                                  1320, 10};
// "Height" beside the second slot (the cylinder, the cone by its height).
inline constexpr SlotUse heightAt1920{SideLabel::Height, QT_TRANSLATE_NOOP("Catalogue", "Height"),
                                      1920};
// "Height" beside the third slot (the cuboid, the frustum by its height).
inline constexpr SlotUse heightAt2520{SideLabel::Height, QT_TRANSLATE_NOOP("Catalogue", "Height"),
                                      2520};

// The round solids' result rows: volume, surface area, basal area and a fourth measure.
// clang-format off
inline constexpr ResultRow solidDiameter[] = {{Field::Volume, 3360}, {Field::SurfaceArea, 3840}, {Field::BasalArea, 4320}, {Field::Diameter, 4800}};
inline constexpr ResultRow solidRadius[] = {{Field::Volume, 3360}, {Field::SurfaceArea, 3840}, {Field::BasalArea, 4320}, {Field::Radius, 4800}};
inline constexpr ResultRow solidGeneratrix[] = {{Field::Volume, 3360}, {Field::SurfaceArea, 3840}, {Field::BasalArea, 4320}, {Field::Generatrix, 4800}};
inline constexpr ResultRow solidHeight[] = {{Field::Volume, 3360}, {Field::SurfaceArea, 3840}, {Field::BasalArea, 4320}, {Field::Side0h, 4800}};
// clang-format on

// The area and the perimeter alone.
inline constexpr ResultRow sqCirc[] = {{Field::Area, 3360}, {Field::Circumference, 3840}};

// A method selection that runs nothing.
inline constexpr MethodReset noProcedure{false, 0, {}};

// Slot copies of the figures whose sides are equal: each slot into the others that must equal
// it, in copying order.
namespace copies {
inline constexpr int to0[] = {0}, to1[] = {1}, to2[] = {2}, to3[] = {3};
inline constexpr int to12[] = {1, 2}, to02[] = {0, 2}, to01[] = {0, 1};
inline constexpr int to123[] = {1, 2, 3}, to023[] = {0, 2, 3}, to013[] = {0, 1, 3},
                     to012[] = {0, 1, 2};
} // namespace copies
// Three slots all equal (an equilateral triangle's sides, a cube's edges).
inline constexpr SlotCopies threeEqual = {{copies::to12, copies::to02, copies::to01, {}}};
// Four slots all equal (a square's sides).
inline constexpr SlotCopies fourEqual = {
    {copies::to123, copies::to023, copies::to013, copies::to012}};
// Opposite sides equal (a rectangle's a = c, b = d).
inline constexpr SlotCopies oppositeEqual = {{copies::to2, copies::to3, copies::to0, copies::to1}};
// The legs b and d equal (an isosceles trapezium).
inline constexpr SlotCopies legsEqual = {{{}, copies::to3, {}, copies::to1}};

} // namespace geo::catalogue
