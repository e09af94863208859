#include "families/cards.h"

#include "workspace/cataloguetext.h"

namespace geo::family::quadrilateral {

namespace {

using namespace card;

// The rhombus card tests its own inputs rather than the verdict (the two agree): equal
// measures make it a square, and by side and height a missing height leaves only the
// perimeter.
CardContent rhombus(const Calculation& calculation, Method method, const CardInputs& x) {
    CardContent card;
    card.title = shownText(variantInfo(Variant::Rhombus).entry);
    card.picture = picturePath(Variant::Rhombus);
    if (method == Method::RhombusByDiagonals) {
        addInput(card, QT_TRANSLATE_NOOP("Card", "Side m="), x[0]);
        addInput(card, QT_TRANSLATE_NOOP("Card", "Side n="), x[1]);
    } else if (x[0] > 0 && x[1] <= 0) {
        addInput(card, QT_TRANSLATE_NOOP("Card", "Side a="), x[0]);
        addResult(card, calculation, circumference);
    } else if (x[0] > 0 && x[1] > 0) {
        addInput(card, QT_TRANSLATE_NOOP("Card", "Side a="), x[0]);
        addInput(card, QT_TRANSLATE_NOOP("Card", "Side h="), x[1]);
    }
    // By side and height, a side of zero or less fills no rows; the gate keeps the card
    // closed then anyway.
    if (card.inputs.size() == 2) {
        addResult(card, calculation, square);
        addResult(card, calculation, circumference);
        if (x[0] == x[1]) {
            card.picture = picturePath(Variant::Square);
            addResult(card, calculation, determine);
        }
    }
    card.height = heightForRows(card.results.size());
    return card;
}

} // namespace

std::span<const card::Layout> cardLayouts() {
    using namespace card;
    // clang-format off
    static const std::vector<Layout> table = {
        {Method::RectangleBySides, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Side c="), QT_TRANSLATE_NOOP("Card", "Side d=")}, {square, circumference, diagonal}, {Variant::Square}},
        {Method::RectangleByDiagonal, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side d'=")}, {square, circumference, sideB}},
        // Rhombus: chosen from the inputs, see rhombus().
        {Method::RhombusBySideAndHeight, {}, {}, {}, rhombus},
        {Method::RhombusByDiagonals, {}, {}, {}, rhombus},
        {Method::SquareBySides, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Side c="), QT_TRANSLATE_NOOP("Card", "Side d=")}, {square, circumference, diagonal}},
        {Method::SquareByDiagonal, {QT_TRANSLATE_NOOP("Card", "Side d'=")}, {square, circumference, sideA}},
        {Method::SquareByInradius, {QT_TRANSLATE_NOOP("Card", "Side r=")}, {square, circumference, diagonal, sideA}},
        {Method::SquareByCircumradius, {QT_TRANSLATE_NOOP("Card", "Side R=")}, {square, circumference, diagonal, sideA}},
        // The second slot is labelled "Side c" in the main window for this method.
        {Method::TrapeziumByBasesAndHeight, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side c="), QT_TRANSLATE_NOOP("Card", "Side h=")}, {square}},
        {Method::TrapeziumBySides, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Side c="), QT_TRANSLATE_NOOP("Card", "Side d=")}, {square, circumference}},
    };
    // clang-format on
    return table;
}

} // namespace geo::family::quadrilateral
