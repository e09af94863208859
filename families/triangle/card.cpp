/*
 * Holds the triangle family's card layouts: for each method, the captions of its input boxes and
 * the results it offers, and for the by-sides method also the two variants it can be determined
 * as.
 */
#include "families/cards.h"

namespace geo::family::triangle {

// The table is a function-local static, built once on the first call, so the returned span stays
// valid for the rest of the program. The captions are only marked for translation in the Card
// context and stay as written here. Each entry has three captions, except the right triangle by
// side and angle, which has two, and the two radius methods, which have one each.
std::span<const card::Layout> cardLayouts() {
    using namespace card;
    // clang-format off
    static const std::vector<Layout> table = {
        {Method::TriangleBySides, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Side c=")}, {square, circumference}, {Variant::RightTriangle, Variant::EquilateralTriangle}},
        {Method::TriangleByAngleA, {QT_TRANSLATE_NOOP("Card", "Sin a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Side c=")}, {square, circumference}},
        {Method::TriangleByAngleB, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Sin b="), QT_TRANSLATE_NOOP("Card", "Side c=")}, {square, circumference}},
        {Method::TriangleByAngleC, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Sin c=")}, {square, circumference}},
        {Method::RightTriangleBySides, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Side c=")}, {square, circumference}},
        {Method::RightTriangleBySideAndAngle, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Sin a=")}, {square, circumference}},
        {Method::EquilateralBySides, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Side c=")}, {square, circumference}},
        {Method::EquilateralByInradius, {QT_TRANSLATE_NOOP("Card", "Side r=")}, {square, circumference}},
        {Method::EquilateralByCircumradius, {QT_TRANSLATE_NOOP("Card", "Side R=")}, {square, circumference}},
    };
    // clang-format on
    return table;
}

} // namespace geo::family::triangle
