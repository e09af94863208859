#include "focus/card.h"

#include "common/failure.h"
#include "common/numbers.h"

#include <vector>

namespace geo {
namespace {

struct RowSource {
    const char* name;
    Field field;
};

const RowSource square{"Square", Field::Area};
const RowSource circumference{"Circumference", Field::Circumference};
const RowSource diagonal{"Diagonal", Field::Diagonal};
const RowSource determine{"Determine", Field::Determine};
const RowSource sideA{"Side a", Field::Side0a};
const RowSource sideB{"Side b", Field::Side0b};
const RowSource height{"Height", Field::Side0h};
const RowSource diameter{"Diameter", Field::Diameter};
const RowSource radius{"Radius", Field::Radius};
const RowSource arcLength{"Arc length", Field::ArcLength};
const RowSource volume{"Volume", Field::Volume};
const RowSource surfaceArea{"Surface Area", Field::SurfaceArea};
const RowSource basalArea{"Basal Area", Field::BasalArea};
const RowSource generatrix{"Generatrix", Field::Generatrix};

// The card's title and picture are its variant's selector entry and picture. A verdict
// naming one of `verdicts` shows that variant's picture and adds a "Determine" row.
struct Layout {
    Method method;
    std::vector<const char*> inputs; // row labels; row k shows input slot k
    std::vector<RowSource> results;
    std::vector<Variant> verdicts = {};
};

const std::vector<Layout>& layouts() {
    // clang-format off
    static const std::vector<Layout> table = {
        {Method::TriangleBySides, {"Side a=", "Side b=", "Side c="}, {square, circumference}, {Variant::RightTriangle, Variant::EquilateralTriangle}},
        {Method::TriangleByAngleA, {"Sin a=", "Side b=", "Side c="}, {square, circumference}},
        {Method::TriangleByAngleB, {"Side a=", "Sin b=", "Side c="}, {square, circumference}},
        {Method::TriangleByAngleC, {"Side a=", "Side b=", "Sin c="}, {square, circumference}},
        {Method::RightTriangleBySides, {"Side a=", "Side b=", "Side c="}, {square, circumference}},
        {Method::RightTriangleBySideAndAngle, {"Side a=", "Sin a="}, {square, circumference}},
        {Method::EquilateralBySides, {"Side a=", "Side b=", "Side c="}, {square, circumference}},
        {Method::EquilateralByInradius, {"Side r="}, {square, circumference}},
        {Method::EquilateralByCircumradius, {"Side R="}, {square, circumference}},
        {Method::RectangleBySides, {"Side a=", "Side b=", "Side c=", "Side d="}, {square, circumference, diagonal}, {Variant::Square}},
        {Method::RectangleByDiagonal, {"Side a=", "Side d'="}, {square, circumference, sideB}},
        // Rhombus: chosen from the inputs, see rhombus().
        {Method::SquareBySides, {"Side a=", "Side b=", "Side c=", "Side d="}, {square, circumference, diagonal}},
        {Method::SquareByDiagonal, {"Side d'="}, {square, circumference, sideA}},
        {Method::SquareByInradius, {"Side r="}, {square, circumference, diagonal, sideA}},
        {Method::SquareByCircumradius, {"Side R="}, {square, circumference, diagonal, sideA}},
        // The second slot is labelled "Side c" in the main window for this method.
        {Method::TrapeziumByBasesAndHeight, {"Side a=", "Side c=", "Side h="}, {square}},
        {Method::TrapeziumBySides, {"Side a=", "Side b=", "Side c=", "Side d="}, {square, circumference}},
        {Method::CircleByRadius, {"Side r="}, {square, circumference, diameter}},
        {Method::CircleByDiameter, {"Side d="}, {square, circumference, radius}},
        {Method::SectorByRadiusAndAngle, {"Side r=", "Central Angle="}, {square, circumference, arcLength}, {Variant::Circle}},
        {Method::CuboidBySides, {"Side a=", "Side b=", "Side h="}, {volume, surfaceArea, basalArea}, {Variant::Cube}},
        {Method::CubeBySides, {"Side a=", "Side b=", "Side h="}, {volume, surfaceArea, basalArea}},
        {Method::CylinderByRadius, {"Side r=", "Side h="}, {volume, surfaceArea, basalArea}},
        {Method::CylinderByDiameter, {"Side d=", "Side h="}, {volume, surfaceArea, basalArea}},
        {Method::ConeByRadiusAndHeight, {"Side r=", "Side h="}, {volume, surfaceArea, basalArea, generatrix}},
        {Method::ConeByDiameterAndHeight, {"Side d=", "Side h="}, {volume, surfaceArea, basalArea, generatrix}},
        {Method::ConeByRadiusAndGeneratrix, {"Side r=", "Side l="}, {volume, surfaceArea, basalArea, height}},
        {Method::ConeByDiameterAndGeneratrix, {"Side d=", "Side l="}, {volume, surfaceArea, basalArea, height}},
        {Method::ConeByHeightAndGeneratrix, {"Side h=", "Side l="}, {volume, surfaceArea, basalArea, radius}},
        {Method::FrustumByHeight, {"Side r=", "Side R=", "Side h="}, {volume, surfaceArea, basalArea, generatrix}},
        {Method::FrustumByGeneratrix, {"Side r=", "Side R=", "Side l="}, {volume, surfaceArea, basalArea, height}},
        {Method::GlobeByRadius, {"Side r="}, {volume, surfaceArea, diameter}},
        {Method::GlobeByDiameter, {"Side d="}, {volume, surfaceArea, radius}},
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
std::array<double, slotCount> readInputs(const CardSource& source) {
    std::array<double, slotCount> values{};
    for (int i = 0; i < slotCount; ++i)
        attempt([&] { values[i] = lenientValue(source.inputTexts[i]); });
    return values;
}

void addInput(CardContent& card, const char* label, double value) {
    card.inputs.append(QLatin1String(label) + numberText(value));
}

void addResult(CardContent& card, const CardSource& source, const RowSource& row) {
    card.results.append({QString::fromLatin1(row.name), source.caption(row.field)});
}

// The rhombus card tests its own inputs rather than the verdict (the two agree): equal
// measures make it a square, and by side and height a missing height leaves only the
// perimeter.
CardContent rhombus(const CardSource& source, Method method, double x1, double x2) {
    CardContent card;
    card.title = QLatin1String(variantInfo(Variant::Rhombus).entry);
    card.picture = picturePath(Variant::Rhombus);
    if (method == Method::RhombusByDiagonals) {
        addInput(card, "Side m=", x1);
        addInput(card, "Side n=", x2);
    } else if (x1 > 0 && x2 <= 0) {
        addInput(card, "Side a=", x1);
        addResult(card, source, circumference);
    } else if (x1 > 0 && x2 > 0) {
        addInput(card, "Side a=", x1);
        addInput(card, "Side h=", x2);
    }
    // By side and height, a side of zero or less fills no rows; the gate keeps the card
    // closed then anyway.
    if (card.inputs.size() == 2) {
        addResult(card, source, square);
        addResult(card, source, circumference);
        if (x1 == x2) {
            card.picture = picturePath(Variant::Square);
            addResult(card, source, determine);
        }
    }
    card.height = heightForRows(card.results.size());
    return card;
}

} // namespace

CardSource CardSource::idle(Selection selection) {
    CardSource source;
    source.selection = selection;
    for (int i = 0; i < fieldCount; ++i)
        source.captions[i] = QString::fromLatin1(fieldInfo(static_cast<Field>(i)).idle);
    return source;
}

bool cardAvailable(const CardSource& source) {
    static constexpr Field consulted[] = {Field::Area,     Field::Circumference, Field::Diagonal,
                                          Field::Diameter, Field::Radius,        Field::ArcLength,
                                          Field::Volume,   Field::SurfaceArea,   Field::BasalArea,
                                          Field::Determine};
    for (Field field : consulted) {
        if (source.caption(field) != QLatin1String(fieldInfo(field).idle)) return true;
    }
    return false;
}

CardContent composeCard(const CardSource& source) {
    const auto x = readInputs(source);
    const Selection& s = source.selection;
    if (s.variant == Variant::Rhombus) return rhombus(source, s.method, x[0], x[1]);

    CardContent card;
    for (const Layout& layout : layouts()) {
        if (layout.method != s.method) continue;
        card.title = QLatin1String(variantInfo(s.variant).entry);
        card.picture = picturePath(s.variant);
        for (std::size_t i = 0; i < layout.inputs.size(); ++i)
            addInput(card, layout.inputs[i], x[i]);
        for (const RowSource& row : layout.results)
            addResult(card, source, row);
        const QString& verdict = source.caption(Field::Determine);
        for (Variant v : layout.verdicts) {
            if (verdict == QLatin1String(variantInfo(v).entry)) {
                card.picture = picturePath(v);
                addResult(card, source, determine);
                break;
            }
        }
        break;
    }
    card.height = heightForRows(card.results.size());
    return card;
}

} // namespace geo
