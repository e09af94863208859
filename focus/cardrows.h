#pragma once

#include "focus/card.h"
#include "workspace/catalogue.h"

#include <QtGlobal>

#include <array>
#include <vector>

// The rows of the summary card, as the families list them for their methods
// (families/<name>/card.cpp) and the card composes them (focus/card.cpp).

namespace geo::card {

// A result row: its name on the card and the field it shows.
struct RowSource {
    const char* name;
    Field field;
};

//: The area of the figure, beside its value; a row name of about 110 pixels.
inline const RowSource square{QT_TRANSLATE_NOOP("Card", "Square"), Field::Area};
inline const RowSource circumference{QT_TRANSLATE_NOOP("Card", "Circumference"),
                                     Field::Circumference};
inline const RowSource diagonal{QT_TRANSLATE_NOOP("Card", "Diagonal"), Field::Diagonal};
inline const RowSource determine{QT_TRANSLATE_NOOP("Card", "Determine"), Field::Determine};
inline const RowSource sideA{QT_TRANSLATE_NOOP("Card", "Side a"), Field::Side0a};
inline const RowSource sideB{QT_TRANSLATE_NOOP("Card", "Side b"), Field::Side0b};
inline const RowSource height{QT_TRANSLATE_NOOP("Card", "Height"), Field::Side0h};
inline const RowSource diameter{QT_TRANSLATE_NOOP("Card", "Diameter"), Field::Diameter};
inline const RowSource radius{QT_TRANSLATE_NOOP("Card", "Radius"), Field::Radius};
inline const RowSource arcLength{QT_TRANSLATE_NOOP("Card", "Arc length"), Field::ArcLength};
inline const RowSource volume{QT_TRANSLATE_NOOP("Card", "Volume"), Field::Volume};
inline const RowSource surfaceArea{QT_TRANSLATE_NOOP("Card", "Surface Area"), Field::SurfaceArea};
inline const RowSource basalArea{QT_TRANSLATE_NOOP("Card", "Basal Area"), Field::BasalArea};
inline const RowSource generatrix{QT_TRANSLATE_NOOP("Card", "Generatrix"), Field::Generatrix};
// The card writes a diameter typed in "Side d" as the rectangle's side d is written; in other
// languages the two are different words. Recognised by its address.
inline const char* const diameterInput = "Side d=";

// The input values as the card reads them (a reading that overflows leaves 0).
using CardInputs = std::array<double, slotCount>;

// The card's title and picture are its variant's selector entry and picture. A verdict
// naming one of `verdicts` shows that variant's picture and adds a "Determine" row. A layout
// whose rows depend on the inputs composes the card itself (`compose`, the rows unused).
struct Layout {
    Method method;
    std::vector<const char*> inputs; // row labels; row k shows input slot k
    std::vector<RowSource> results;
    std::vector<Variant> verdicts = {};
    CardContent (*compose)(const Calculation&, Method, const CardInputs&) = nullptr;
};

// The parts of a card as composeCard writes them, for a layout that composes its own.
QString picturePath(Variant variant);
// The input row: its label, in the user's language, and the value.
void addInput(CardContent& card, const char* label, double value);
void addResult(CardContent& card, const Calculation& calculation, const RowSource& row);
// The four result-row heights: one row 3720, each further row 450 more.
int heightForRows(qsizetype rows);

} // namespace geo::card
