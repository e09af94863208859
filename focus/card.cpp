/*
 * Builds the summary card's content from a calculation without computing any geometry. composeCard
 * reads the four input slots as numbers and uses the first card layout of the selected family
 * whose method matches. That layout either composes the whole card itself or lists the input
 * labels, result rows and verdict variants that the shared helpers here turn into text. The card's
 * height follows from how many result rows it ends with.
 */
#include "focus/card.h"

#include "families/cards.h"
#include "focus/cardrows.h"

#include "common/failure.h"
#include "common/numbers.h"
#include "workspace/cataloguetext.h"

#include <QCoreApplication>

#include <vector>

namespace geo {
namespace {

using namespace card;

// Input values under the failure rule: a reading that overflows leaves 0.
CardInputs readInputs(const Calculation& calculation) {
    // Zero-filled first, so a slot whose reading fails inside attempt keeps 0.
    CardInputs values{};
    for (int i = 0; i < slotCount; ++i)
        attempt([&] { values[i] = lenientValue(calculation.inputText(i)); });
    return values;
}

} // namespace

namespace card {

int heightForRows(qsizetype rows) {
    // Zero or one row gives 3720; three rows give 3720 + 450·2 = 4620; four rows give 5070.
    return 3720 + 450 * static_cast<int>(rows > 1 ? rows - 1 : 0);
}

QString picturePath(Variant variant) {
    return QString::fromLatin1(shapeFolder) + QLatin1String(variantInfo(variant).picture);
}

void addInput(CardContent& card, const char* label, double value) {
    // This compares pointers, so only the diameterInput constant itself matches, not another
    // string with the same letters.
    const QString shown = label == diameterInput
                              ? QCoreApplication::translate("Card", "Side d=", "diameter")
                              : QCoreApplication::translate("Card", label);
    card.inputs.append(shown + numberText(value));
}

void addResult(CardContent& card, const Calculation& calculation, const RowSource& row) {
    card.results.append({QCoreApplication::translate("Card", row.name),
                         shownCaption(row.field, calculation.result(row.field))});
}

} // namespace card

bool cardAvailable(const Calculation& calculation) {
    static constexpr Field consulted[] = {Field::Area,     Field::Circumference, Field::Diagonal,
                                          Field::Diameter, Field::Radius,        Field::ArcLength,
                                          Field::Volume,   Field::SurfaceArea,   Field::BasalArea,
                                          Field::Determine};
    for (Field field : consulted) {
        if (calculation.result(field).kind != Calculation::Result::Kind::Idle) return true;
    }
    return false;
}

CardContent composeCard(const Calculation& calculation) {
    const auto x = readInputs(calculation);
    const Selection s = calculation.selection();

    CardContent card;
    for (const Layout& layout : family::cardLayoutsOf(s.family())) {
        if (layout.method != s.method) continue;
        // The composed card is returned as it is, so the height set below is never applied to it.
        if (layout.compose) return layout.compose(calculation, s.method, x);
        card.title = shownText(variantInfo(s.variant).entry);
        card.picture = picturePath(s.variant);
        for (std::size_t i = 0; i < layout.inputs.size(); ++i)
            addInput(card, layout.inputs[i], x[i]);
        for (const RowSource& row : layout.results)
            addResult(card, calculation, row);
        // Only the first listed verdict that matches swaps the picture and adds the Determine row
        // after the other results.
        for (Variant v : layout.verdicts) {
            if (calculation.verdict() == v) {
                card.picture = picturePath(v);
                addResult(card, calculation, determine);
                break;
            }
        }
        // If no layout matches, the card stays empty, with the one-row height of 3720.
        break;
    }
    card.height = heightForRows(card.results.size());
    return card;
}

} // namespace geo
