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

const std::vector<Layout>& layouts() {
    // clang-format off
    static const std::vector<Layout> table = {
        {Method::RectangleBySides, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Side c="), QT_TRANSLATE_NOOP("Card", "Side d=")}, {square, circumference, diagonal}, {Variant::Square}},
        {Method::RectangleByDiagonal, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side d'=")}, {square, circumference, sideB}},
        // Rhombus: chosen from the inputs, see rhombus().
        {Method::SquareBySides, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Side c="), QT_TRANSLATE_NOOP("Card", "Side d=")}, {square, circumference, diagonal}},
        {Method::SquareByDiagonal, {QT_TRANSLATE_NOOP("Card", "Side d'=")}, {square, circumference, sideA}},
        {Method::SquareByInradius, {QT_TRANSLATE_NOOP("Card", "Side r=")}, {square, circumference, diagonal, sideA}},
        {Method::SquareByCircumradius, {QT_TRANSLATE_NOOP("Card", "Side R=")}, {square, circumference, diagonal, sideA}},
        // The second slot is labelled "Side c" in the main window for this method.
        {Method::TrapeziumByBasesAndHeight, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side c="), QT_TRANSLATE_NOOP("Card", "Side h=")}, {square}},
        {Method::TrapeziumBySides, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Side c="), QT_TRANSLATE_NOOP("Card", "Side d=")}, {square, circumference}},
        {Method::CircleByRadius, {QT_TRANSLATE_NOOP("Card", "Side r=")}, {square, circumference, diameter}},
        {Method::CircleByDiameter, {diameterInput}, {square, circumference, radius}},
        {Method::SectorByRadiusAndAngle, {QT_TRANSLATE_NOOP("Card", "Side r="), QT_TRANSLATE_NOOP("Card", "Central Angle=")}, {square, circumference, arcLength}, {Variant::Circle}},
        {Method::CuboidBySides, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Side h=")}, {volume, surfaceArea, basalArea}, {Variant::Cube}},
        {Method::CubeBySides, {QT_TRANSLATE_NOOP("Card", "Side a="), QT_TRANSLATE_NOOP("Card", "Side b="), QT_TRANSLATE_NOOP("Card", "Side h=")}, {volume, surfaceArea, basalArea}},
        {Method::CylinderByRadius, {QT_TRANSLATE_NOOP("Card", "Side r="), QT_TRANSLATE_NOOP("Card", "Side h=")}, {volume, surfaceArea, basalArea}},
        {Method::CylinderByDiameter, {diameterInput, QT_TRANSLATE_NOOP("Card", "Side h=")}, {volume, surfaceArea, basalArea}},
        {Method::ConeByRadiusAndHeight, {QT_TRANSLATE_NOOP("Card", "Side r="), QT_TRANSLATE_NOOP("Card", "Side h=")}, {volume, surfaceArea, basalArea, generatrix}},
        {Method::ConeByDiameterAndHeight, {diameterInput, QT_TRANSLATE_NOOP("Card", "Side h=")}, {volume, surfaceArea, basalArea, generatrix}},
        {Method::ConeByRadiusAndGeneratrix, {QT_TRANSLATE_NOOP("Card", "Side r="), QT_TRANSLATE_NOOP("Card", "Side l=")}, {volume, surfaceArea, basalArea, height}},
        {Method::ConeByDiameterAndGeneratrix, {diameterInput, QT_TRANSLATE_NOOP("Card", "Side l=")}, {volume, surfaceArea, basalArea, height}},
        {Method::ConeByHeightAndGeneratrix, {QT_TRANSLATE_NOOP("Card", "Side h="), QT_TRANSLATE_NOOP("Card", "Side l=")}, {volume, surfaceArea, basalArea, radius}},
        {Method::FrustumByHeight, {QT_TRANSLATE_NOOP("Card", "Side r="), QT_TRANSLATE_NOOP("Card", "Side R="), QT_TRANSLATE_NOOP("Card", "Side h=")}, {volume, surfaceArea, basalArea, generatrix}},
        {Method::FrustumByGeneratrix, {QT_TRANSLATE_NOOP("Card", "Side r="), QT_TRANSLATE_NOOP("Card", "Side R="), QT_TRANSLATE_NOOP("Card", "Side l=")}, {volume, surfaceArea, basalArea, height}},
    };
    // clang-format on
    return table;
}

// The four result-row heights: one row 3720, each further row 450 more.
int heightForRows(qsizetype rows) {
    return 3720 + 450 * static_cast<int>(rows > 1 ? rows - 1 : 0);
}

QString picturePath(Variant variant) {
    return QString::fromLatin1(shapeFolder) + QLatin1String(variantInfo(variant).picture);
}

// Input values under the failure rule: a reading that overflows leaves 0.
std::array<double, slotCount> readInputs(const Calculation& calculation) {
    std::array<double, slotCount> values{};
    for (int i = 0; i < slotCount; ++i)
        attempt([&] { values[i] = lenientValue(calculation.inputText(i)); });
    return values;
}

// The card is composed as it is drawn, in the user's language.
void addInput(CardContent& card, const char* label, double value) {
    const QString shown = label == diameterInput
                              ? QCoreApplication::translate("Card", "Side d=", "diameter")
                              : QCoreApplication::translate("Card", label);
    card.inputs.append(shown + numberText(value));
}

void addResult(CardContent& card, const Calculation& calculation, const RowSource& row) {
    card.results.append({QCoreApplication::translate("Card", row.name),
                         shownCaption(row.field, calculation.result(row.field))});
}

// The rhombus card tests its own inputs rather than the verdict (the two agree): equal
// measures make it a square, and by side and height a missing height leaves only the
// perimeter.
CardContent rhombus(const Calculation& calculation, Method method, double x1, double x2) {
    CardContent card;
    card.title = shownText(variantInfo(Variant::Rhombus).entry);
    card.picture = picturePath(Variant::Rhombus);
    if (method == Method::RhombusByDiagonals) {
        addInput(card, QT_TRANSLATE_NOOP("Card", "Side m="), x1);
        addInput(card, QT_TRANSLATE_NOOP("Card", "Side n="), x2);
    } else if (x1 > 0 && x2 <= 0) {
        addInput(card, QT_TRANSLATE_NOOP("Card", "Side a="), x1);
        addResult(card, calculation, circumference);
    } else if (x1 > 0 && x2 > 0) {
        addInput(card, QT_TRANSLATE_NOOP("Card", "Side a="), x1);
        addInput(card, QT_TRANSLATE_NOOP("Card", "Side h="), x2);
    }
    // By side and height, a side of zero or less fills no rows; the gate keeps the card
    // closed then anyway.
    if (card.inputs.size() == 2) {
        addResult(card, calculation, square);
        addResult(card, calculation, circumference);
        if (x1 == x2) {
            card.picture = picturePath(Variant::Square);
            addResult(card, calculation, determine);
        }
    }
    card.height = heightForRows(card.results.size());
    return card;
}

} // namespace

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
    if (s.variant == Variant::Rhombus) return rhombus(calculation, s.method, x[0], x[1]);

    CardContent card;
    const std::span<const Layout> own = family::cardLayoutsOf(s.family());
    for (const Layout& layout : own.empty() ? std::span<const Layout>(layouts()) : own) {
        if (layout.method != s.method) continue;
        card.title = shownText(variantInfo(s.variant).entry);
        card.picture = picturePath(s.variant);
        for (std::size_t i = 0; i < layout.inputs.size(); ++i)
            addInput(card, layout.inputs[i], x[i]);
        for (const RowSource& row : layout.results)
            addResult(card, calculation, row);
        for (Variant v : layout.verdicts) {
            if (calculation.verdict() == v) {
                card.picture = picturePath(v);
                addResult(card, calculation, determine);
                break;
            }
        }
        break;
    }
    card.height = heightForRows(card.results.size());
    return card;
}

} // namespace geo
