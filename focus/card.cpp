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

const RowSource square{"Square", Field::Square};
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

// A verdict that swaps the picture and adds a "Determine" row.
struct VerdictPicture {
    const char* verdict;
    const char* picture;
};

struct Layout {
    Family family;
    int variant;
    int method;
    const char* title;
    const char* picture;
    std::vector<const char*> inputs; // row labels; row k shows input slot k
    std::vector<RowSource> results;
    std::vector<VerdictPicture> verdicts = {};
};

using enum Family;

const std::vector<Layout>& layouts() {
    static const std::vector<Layout> table = {
        {Triangle,
         0,
         0,
         "Triangle",
         "Triangle-Triangle.jpg",
         {"Side a=", "Side b=", "Side c="},
         {square, circumference},
         {{"RightTriangle", "Triangle-RightTriangle.jpg"},
          {"EquilateralTriangle", "Triangle-EquilateralTriangle.jpg"}}},
        {Triangle,
         0,
         1,
         "Triangle",
         "Triangle-Triangle.jpg",
         {"Sin a=", "Side b=", "Side c="},
         {square, circumference}},
        {Triangle,
         0,
         2,
         "Triangle",
         "Triangle-Triangle.jpg",
         {"Side a=", "Sin b=", "Side c="},
         {square, circumference}},
        {Triangle,
         0,
         3,
         "Triangle",
         "Triangle-Triangle.jpg",
         {"Side a=", "Side b=", "Sin c="},
         {square, circumference}},
        {Triangle,
         1,
         0,
         "RightTriangle",
         "Triangle-RightTriangle.jpg",
         {"Side a=", "Side b=", "Side c="},
         {square, circumference}},
        {Triangle,
         1,
         1,
         "RightTriangle",
         "Triangle-RightTriangle.jpg",
         {"Side a=", "Sin a="},
         {square, circumference}},
        {Triangle,
         2,
         0,
         "EquilateralTriangle",
         "Triangle-EquilateralTriangle.jpg",
         {"Side a=", "Side b=", "Side c="},
         {square, circumference}},
        {Triangle,
         2,
         1,
         "EquilateralTriangle",
         "Triangle-EquilateralTriangle.jpg",
         {"Side r="},
         {square, circumference}},
        {Triangle,
         2,
         2,
         "EquilateralTriangle",
         "Triangle-EquilateralTriangle.jpg",
         {"Side R="},
         {square, circumference}},
        {Quadrilateral,
         0,
         0,
         "Rectangle",
         "Quadrilateral-Rectangle.jpg",
         {"Side a=", "Side b=", "Side c=", "Side d="},
         {square, circumference, diagonal},
         {{"Square", "Quadrilateral-Square.jpg"}}},
        {Quadrilateral,
         0,
         1,
         "Rectangle",
         "Quadrilateral-Rectangle.jpg",
         {"Side a=", "Side d'="},
         {square, circumference, sideB}},
        // Rhombus: chosen from the inputs, see rhombus().
        {Quadrilateral,
         2,
         0,
         "Square",
         "Quadrilateral-Square.jpg",
         {"Side a=", "Side b=", "Side c=", "Side d="},
         {square, circumference, diagonal}},
        {Quadrilateral,
         2,
         1,
         "Square",
         "Quadrilateral-Square.jpg",
         {"Side d'="},
         {square, circumference, sideA}},
        {Quadrilateral,
         2,
         2,
         "Square",
         "Quadrilateral-Square.jpg",
         {"Side r="},
         {square, circumference, diagonal, sideA}},
        {Quadrilateral,
         2,
         3,
         "Square",
         "Quadrilateral-Square.jpg",
         {"Side R="},
         {square, circumference, diagonal, sideA}},
        // The second slot is labelled "Side c" in the main window for this method.
        {Quadrilateral,
         3,
         0,
         "Trapezium",
         "Quadrilateral-Trapezium.jpg",
         {"Side a=", "Side c=", "Side h="},
         {square}},
        {Quadrilateral,
         3,
         1,
         "Trapezium",
         "Quadrilateral-Trapezium.jpg",
         {"Side a=", "Side b=", "Side c=", "Side d="},
         {square, circumference}},
        {Circle,
         0,
         0,
         "Circle",
         "Circle-Circle.jpg",
         {"Side r="},
         {square, circumference, diameter}},
        {Circle, 0, 1, "Circle", "Circle-Circle.jpg", {"Side d="}, {square, circumference, radius}},
        {Circle,
         1,
         0,
         "Sector",
         "Circle-Sector.jpg",
         {"Side r=", "Central Angle="},
         {square, circumference, arcLength},
         {{"Circle", "Circle-Circle.jpg"}}},
        {Cuboid,
         0,
         0,
         "Cuboid",
         "Cuboid-Cuboid.jpg",
         {"Side a=", "Side b=", "Side h="},
         {volume, surfaceArea, basalArea},
         {{"Cube", "Cuboid-Cube.jpg"}}},
        {Cuboid,
         1,
         0,
         "Cube",
         "Cuboid-Cube.jpg",
         {"Side a=", "Side b=", "Side h="},
         {volume, surfaceArea, basalArea}},
        {CircularCylinder,
         0,
         0,
         "Circular Cylinder",
         "Circular Cylinder.jpg",
         {"Side r=", "Side h="},
         {volume, surfaceArea, basalArea}},
        {CircularCylinder,
         0,
         1,
         "Circular Cylinder",
         "Circular Cylinder.jpg",
         {"Side d=", "Side h="},
         {volume, surfaceArea, basalArea}},
        {CircularCone,
         0,
         0,
         "Circular Cone",
         "Circular Cone.jpg",
         {"Side r=", "Side h="},
         {volume, surfaceArea, basalArea, generatrix}},
        {CircularCone,
         0,
         1,
         "Circular Cone",
         "Circular Cone.jpg",
         {"Side d=", "Side h="},
         {volume, surfaceArea, basalArea, generatrix}},
        {CircularCone,
         0,
         2,
         "Circular Cone",
         "Circular Cone.jpg",
         {"Side r=", "Side l="},
         {volume, surfaceArea, basalArea, height}},
        {CircularCone,
         0,
         3,
         "Circular Cone",
         "Circular Cone.jpg",
         {"Side d=", "Side l="},
         {volume, surfaceArea, basalArea, height}},
        {CircularCone,
         0,
         4,
         "Circular Cone",
         "Circular Cone.jpg",
         {"Side h=", "Side l="},
         {volume, surfaceArea, basalArea, radius}},
        {FrustumOfACone,
         0,
         0,
         "Frustum of a Cone",
         "Frustum of a Cone.jpg",
         {"Side r=", "Side R=", "Side h="},
         {volume, surfaceArea, basalArea, generatrix}},
        {FrustumOfACone,
         0,
         1,
         "Frustum of a Cone",
         "Frustum of a Cone.jpg",
         {"Side r=", "Side R=", "Side l="},
         {volume, surfaceArea, basalArea, height}},
        {Globe, 0, 0, "Globe", "Globe.jpg", {"Side r="}, {volume, surfaceArea, diameter}},
        {Globe, 0, 1, "Globe", "Globe.jpg", {"Side d="}, {volume, surfaceArea, radius}},
    };
    return table;
}

// The four result-row heights: one row 3720, each further row 450 more.
int heightForRows(qsizetype rows) {
    return 3720 + 450 * static_cast<int>(rows > 1 ? rows - 1 : 0);
}

QString shapePath(const char* file) {
    return QString::fromLatin1(shapeFolder) + QLatin1String(file);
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
CardContent rhombus(const CardSource& source, int method, double x1, double x2) {
    CardContent card;
    card.title = QStringLiteral("Rhombus");
    card.picture = shapePath("Quadrilateral-Rhombus.jpg");
    if (method == 1) {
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
            card.picture = shapePath("Quadrilateral-Square.jpg");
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
    static constexpr Field consulted[] = {Field::Square,   Field::Circumference, Field::Diagonal,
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
    if (s.family == Family::Quadrilateral && s.variant == 1)
        return rhombus(source, s.method, x[0], x[1]);

    CardContent card;
    for (const Layout& layout : layouts()) {
        if (layout.family != s.family || layout.variant != s.variant || layout.method != s.method)
            continue;
        card.title = QString::fromLatin1(layout.title);
        card.picture = shapePath(layout.picture);
        for (std::size_t i = 0; i < layout.inputs.size(); ++i)
            addInput(card, layout.inputs[i], x[i]);
        for (const RowSource& row : layout.results)
            addResult(card, source, row);
        const QString& verdict = source.caption(Field::Determine);
        for (const VerdictPicture& v : layout.verdicts) {
            if (verdict == QLatin1String(v.verdict)) {
                card.picture = shapePath(v.picture);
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
