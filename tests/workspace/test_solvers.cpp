/*
 * Checks the geometry solvers through Calculation. Texts are typed into slots, and calculate()
 * solves the selected method and sets the title, the result captions, the failure state and
 * whether the card is enabled. A table of rows gives the typed texts, the expected title and the
 * non-idle captions per case. branches() compares these as one string and then checks that a
 * repeat run shows the same. Other tests prefill fields with a sentinel value and call solveFamily
 * directly with numbers, so a field still holding the sentinel afterwards was not written by that
 * run. Separate tests cover completing the right triangle's missing slot, resets on failure, and
 * the card's closing rule.
 */
#include "workspace/calculation.h"
#include "workspace/solvers.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

using namespace geo;
using F = Field;

namespace {

// One expected outcome: test name, method, texts to type, expected title, and the fields whose
// captions differ from idle.
struct Row {
    const char* name;
    Method method;
    std::vector<const char*> typed; // typed into slots 1.. in order; "" is not typed
    const char* title;
    std::vector<std::pair<Field, const char*>> captions; // every other field is idle
};

using M = Method;

// Expected captions come from the worked examples, from exact arithmetic, or from the
// formulas evaluated by hand in the order they are written.
const std::vector<Row> rows = {
    // Triangle by three sides
    {"triangle 3 4 5",
     M::TriangleBySides,
     {"3", "4", "5"},
     "Triangle(Triangle)",
     {{F::Area, "S=6"}, {F::Circumference, "C=12"}, {F::Determine, "RightTriangle"}}},
    {"triangle 2 2 2",
     M::TriangleBySides,
     {"2", "2", "2"},
     "Triangle(Triangle)",
     {{F::Area, "S=1.73205080756888"},
      {F::Circumference, "C=6"},
      {F::Determine, "EquilateralTriangle"}}},
    {"triangle 5 5 6",
     M::TriangleBySides,
     {"5", "5", "6"},
     "Triangle(Triangle)",
     {{F::Area, "S=12"}, {F::Circumference, "C=16"}}},
    {"triangle 1 2 3 is flat", M::TriangleBySides, {"1", "2", "3"}, "Not a Triangle", {}},
    {"triangle 1 1 5 gets no verdict", M::TriangleBySides, {"1", "1", "5"}, "Not a Triangle", {}},
    {"triangle with a negative side", M::TriangleBySides, {"-3", "4", "5"}, "Not a Triangle", {}},
    {"triangle read by leading numbers",
     M::TriangleBySides,
     {"3cm", "4 m", "5.0.1"},
     "Triangle(Triangle)",
     {{F::Area, "S=6"}, {F::Circumference, "C=12"}, {F::Determine, "RightTriangle"}}},
    // Exactly representable right angle: two equal legs turn the verdict back to idle.
    {"right angle with distinct legs",
     M::TriangleBySides,
     {"9.899494936611665", "7", "7"},
     "Triangle(Triangle)",
     {{F::Area, "S=24.5"},
      {F::Circumference, "C=23.8994949366117"},
      {F::Determine, "RightTriangle"}}},
    {"right angle with equal legs",
     M::TriangleBySides,
     {"7", "7", "9.899494936611665"},
     "Triangle(Triangle)",
     {{F::Area, "S=24.5"}, {F::Circumference, "C=23.8994949366117"}}},
    // Squares that overflow cannot prove a right angle.
    {"huge equilateral",
     M::TriangleBySides,
     {"1e200", "1e200", "1e200"},
     "Triangle(Triangle)",
     {{F::Circumference, "C=3E+200"}, {F::Determine, "EquilateralTriangle"}}},
    {"overflowing sides", M::TriangleBySides, {"1e308", "1e308", "1e308"}, "Not a Triangle", {}},

    // Triangle by an angle and two sides
    {"A 90 3 4",
     M::TriangleByAngleA,
     {"90", "3", "4"},
     "Triangle(Triangle)",
     {{F::Area, "S=6"}, {F::Circumference, "C=12"}}},
    {"A 120 3 4",
     M::TriangleByAngleA,
     {"120", "3", "4"},
     "Triangle(Triangle)",
     {{F::Area, "S=5.19615242270664"}, {F::Circumference, "C=13.0827625302982"}}},
    {"A 180 is no triangle", M::TriangleByAngleA, {"180", "3", "4"}, "Not a Triangle", {}},
    {"A 0 is no triangle", M::TriangleByAngleA, {"", "3", "4"}, "Not a Triangle", {}},
    {"B 90 3 4",
     M::TriangleByAngleB,
     {"3", "90", "4"},
     "Triangle(Triangle)",
     {{F::Area, "S=6"}, {F::Circumference, "C=12"}}},
    {"B 60 2 1",
     M::TriangleByAngleB,
     {"2", "60", "1"},
     "Triangle(Triangle)",
     {{F::Area, "S=0.866025403784438"}, {F::Circumference, "C=4.73205080756888"}}},
    {"B without side c", M::TriangleByAngleB, {"2", "60", ""}, "Not a Triangle", {}},
    {"C 60 2 2",
     M::TriangleByAngleC,
     {"2", "2", "60"},
     "Triangle(Triangle)",
     {{F::Area, "S=1.73205080756888"}, {F::Circumference, "C=6"}}},
    {"C 200 is no triangle", M::TriangleByAngleC, {"2", "2", "200"}, "Not a Triangle", {}},

    // Right triangle
    {"right 3 4 5",
     M::RightTriangleBySides,
     {"3", "4", "5"},
     "Triangle(RightTriangle)",
     {{F::Area, "S=6"}, {F::Circumference, "C=12"}}},
    {"right 2 3 4 is taken on trust",
     M::RightTriangleBySides,
     {"2", "3", "4"},
     "Triangle(RightTriangle)",
     {{F::Area, "S=2.90473750965556"}, {F::Circumference, "C=9"}}},
    {"right 1 2 3", M::RightTriangleBySides, {"1", "2", "3"}, "Not a Triangle", {}},
    {"right with one leg only", M::RightTriangleBySides, {"3", "", ""}, "Not a Triangle", {}},
    {"right by leg and angle 3 30",
     M::RightTriangleBySideAndAngle,
     {"3", "30"},
     "Triangle(RightTriangle)",
     {{F::Area, "S=7.79422863405996"},
      {F::Circumference, "C=14.1961524227066"},
      {F::Hypotenuse, "H=6.00000000000001"}}},
    {"right by leg and angle 90",
     M::RightTriangleBySideAndAngle,
     {"3", "90"},
     "Not a Triangle",
     {}},
    {"right by leg and no angle", M::RightTriangleBySideAndAngle, {"3", ""}, "Not a Triangle", {}},

    // Equilateral triangle: one typed side fills the other two
    {"equilateral 2",
     M::EquilateralBySides,
     {"2"},
     "Triangle(EquilateralTriangle)",
     {{F::Area, "S=1.73205080756888"}, {F::Circumference, "C=6"}}},
    {"equilateral empty", M::EquilateralBySides, {}, "Not a Triangle", {}},
    {"equilateral r 3",
     M::EquilateralByInradius,
     {"3"},
     "Triangle(EquilateralTriangle)",
     {{F::Area, "S=46.7653718043597"}, {F::Circumference, "C=31.1769145362398"}}},
    {"equilateral r -1", M::EquilateralByInradius, {"-1"}, "Not a Triangle", {}},
    {"equilateral R 2",
     M::EquilateralByCircumradius,
     {"2"},
     "Triangle(EquilateralTriangle)",
     {{F::Area, "S=5.19615242270663"}, {F::Circumference, "C=10.3923048454133"}}},
    {"equilateral R 0", M::EquilateralByCircumradius, {"0"}, "Not a Triangle", {}},

    // Rectangle: a is copied into c and b into d
    {"rectangle 3 4",
     M::RectangleBySides,
     {"3", "4"},
     "Quadrilateral(Rectangle)",
     {{F::Area, "S=12"}, {F::Circumference, "C=14"}, {F::Diagonal, "d=5"}}},
    {"rectangle 5 5",
     M::RectangleBySides,
     {"5", "5"},
     "Quadrilateral(Rectangle)",
     {{F::Area, "S=25"},
      {F::Circumference, "C=20"},
      {F::Diagonal, "d=7.07106781186548"},
      {F::Determine, "Square"}}},
    {"rectangle 0 4", M::RectangleBySides, {"0", "4"}, "Not a Rectangle", {}},
    {"rectangle 1e200",
     M::RectangleBySides,
     {"1e200", "1e200"},
     "Quadrilateral(Rectangle)",
     {{F::Circumference, "C=4E+200"}, {F::Determine, "Square"}}},
    {"rectangle 3 and diagonal 5",
     M::RectangleByDiagonal,
     {"3", "5"},
     "Quadrilateral(Rectangle)",
     {{F::Area, "S=12"}, {F::Circumference, "C=14"}, {F::Side0b, "b=4"}}},
    {"rectangle 5 and diagonal 5", M::RectangleByDiagonal, {"5", "5"}, "Not a Rectangle", {}},
    {"rectangle 1 and diagonal 1.5",
     M::RectangleByDiagonal,
     {"1", "1.5"},
     "Quadrilateral(Rectangle)",
     {{F::Area, "S=1.11803398874989"},
      {F::Circumference, "C=4.23606797749979"},
      {F::Side0b, "b=1.11803398874989"}}},

    // Rhombus
    {"rhombus 5 4",
     M::RhombusBySideAndHeight,
     {"5", "4"},
     "Quadrilateral(Rhombus)",
     {{F::Area, "S=20"}, {F::Circumference, "C=20"}}},
    {"rhombus 5 5",
     M::RhombusBySideAndHeight,
     {"5", "5"},
     "Quadrilateral(Rhombus)",
     {{F::Area, "S=25"}, {F::Circumference, "C=20"}, {F::Determine, "Square"}}},
    {"rhombus without height",
     M::RhombusBySideAndHeight,
     {"5", ""},
     "Quadrilateral(Rhombus)",
     {{F::Circumference, "C=20"}}},
    {"rhombus 0 0", M::RhombusBySideAndHeight, {"0", "0"}, "Not a Rhombus", {}},
    {"rhombus diagonals 6 8",
     M::RhombusByDiagonals,
     {"6", "8"},
     "Quadrilateral(Rhombus)",
     {{F::Area, "S=24"}, {F::Circumference, "C=20"}, {F::Side0a, "a=5"}}},
    {"rhombus diagonals 4 4",
     M::RhombusByDiagonals,
     {"4", "4"},
     "Quadrilateral(Rhombus)",
     {{F::Area, "S=8"},
      {F::Circumference, "C=11.3137084989848"},
      {F::Side0a, "a=2.82842712474619"},
      {F::Determine, "Square"}}},
    {"rhombus diagonals empty", M::RhombusByDiagonals, {}, "Not a Rhombus", {}},

    // Square: one typed slot fills all four
    {"square 5 typed in slot 2",
     M::SquareBySides,
     {"", "5"},
     "Quadrilateral(Square)",
     {{F::Area, "S=25"}, {F::Circumference, "C=20"}, {F::Diagonal, "d=7.07106781186548"}}},
    {"square empty", M::SquareBySides, {}, "Not a Square", {}},
    {"square diagonal 2",
     M::SquareByDiagonal,
     {"2"},
     "Quadrilateral(Square)",
     {{F::Area, "S=2"},
      {F::Circumference, "C=5.65685424949238"},
      {F::Side0a, "a=1.4142135623731"}}},
    {"square diagonal -2", M::SquareByDiagonal, {"-2"}, "Not a Square", {}},
    {"square r 1",
     M::SquareByInradius,
     {"1"},
     "Quadrilateral(Square)",
     {{F::Area, "S=4"},
      {F::Circumference, "C=8"},
      {F::Diagonal, "d=2.82842712474619"},
      {F::Side0a, "a=2"}}},
    {"square R 1",
     M::SquareByCircumradius,
     {"1"},
     "Quadrilateral(Square)",
     {{F::Area, "S=2"},
      {F::Circumference, "C=5.65685424949238"},
      {F::Diagonal, "d=2"},
      {F::Side0a, "a=1.4142135623731"}}},
    {"square R 0", M::SquareByCircumradius, {"0"}, "Not a Square", {}},

    // Trapezium: by four sides leg b is copied into leg d
    {"trapezium 10 5 4",
     M::TrapeziumBySides,
     {"10", "5", "4"},
     "Quadrilateral(Trapezium)",
     {{F::Area, "S=28"}, {F::Circumference, "C=24"}}},
    {"trapezium 4 5 10", M::TrapeziumBySides, {"4", "5", "10"}, "Not a Trapezium", {}},
    {"trapezium legs too short", M::TrapeziumBySides, {"10", "2", "4"}, "Not a Trapezium", {}},
    {"trapezium bases and height 3 5 2",
     M::TrapeziumByBasesAndHeight,
     {"3", "5", "2"},
     "Quadrilateral(Trapezium)",
     {{F::Area, "S=8"}}},
    {"trapezium without height",
     M::TrapeziumByBasesAndHeight,
     {"3", "5", ""},
     "Not a Trapezium",
     {}},

    // Circle and sector
    {"circle radius 1",
     M::CircleByRadius,
     {"1"},
     "Circle(Circle)",
     {{F::Area, "S=3.14159265358979"},
      {F::Circumference, "C=6.28318530717958"},
      {F::Diameter, "d=2"}}},
    {"circle radius 1e999 reads 0", M::CircleByRadius, {"1e999"}, "Not a Circle", {}},
    {"circle diameter 2",
     M::CircleByDiameter,
     {"2"},
     "Circle(Circle)",
     {{F::Area, "S=3.14159265358979"},
      {F::Circumference, "C=6.28318530717958"},
      {F::Radius, "r=1"}}},
    {"circle diameter -2", M::CircleByDiameter, {"-2"}, "Not a Circle", {}},
    {"sector 2 360",
     M::SectorByRadiusAndAngle,
     {"2", "360"},
     "Circle(Sector)",
     {{F::Area, "S=12.5663706143592"},
      {F::Circumference, "C=16.5663706143592"},
      {F::ArcLength, "L=12.5663706143592"},
      {F::Determine, "Circle"}}},
    {"sector 2 90",
     M::SectorByRadiusAndAngle,
     {"2", "90"},
     "Circle(Sector)",
     {{F::Area, "S=3.14159265358979"},
      {F::Circumference, "C=7.14159265358979"},
      {F::ArcLength, "L=3.14159265358979"}}},
    {"sector 2 361", M::SectorByRadiusAndAngle, {"2", "361"}, "Not a Sector", {}},

    // Cuboid and cube
    {"cuboid 2 3 4",
     M::CuboidBySides,
     {"2", "3", "4"},
     "Cuboid(Cuboid)",
     {{F::Volume, "V=24"}, {F::SurfaceArea, "S=52"}, {F::BasalArea, "s=6"}}},
    {"cuboid 2 2 2",
     M::CuboidBySides,
     {"2", "2", "2"},
     "Cuboid(Cuboid)",
     {{F::Volume, "V=8"}, {F::SurfaceArea, "S=24"}, {F::BasalArea, "s=4"}, {F::Determine, "Cube"}}},
    {"cuboid without height", M::CuboidBySides, {"2", "3", ""}, "Not a Cuboid", {}},
    {"cube 2 typed once",
     M::CubeBySides,
     {"2"},
     "Cuboid(Cube)",
     {{F::Volume, "V=8"}, {F::SurfaceArea, "S=24"}, {F::BasalArea, "s=4"}}},
    {"cube empty", M::CubeBySides, {}, "Not a Cube", {}},

    // Circular cylinder
    {"cylinder r 1 h 1",
     M::CylinderByRadius,
     {"1", "1"},
     "Circular Cylinder",
     {{F::Volume, "V=3.14159265358979"},
      {F::SurfaceArea, "S=12.5663706143592"},
      {F::BasalArea, "s=3.14159265358979"},
      {F::Diameter, "d=2"}}},
    {"cylinder r 1 h 0", M::CylinderByRadius, {"1", "0"}, "Not a Circular Cylinder", {}},
    {"cylinder d 2 h 1",
     M::CylinderByDiameter,
     {"2", "1"},
     "Circular Cylinder",
     {{F::Volume, "V=3.14159265358979"},
      {F::SurfaceArea, "S=12.5663706143592"},
      {F::BasalArea, "s=3.14159265358979"},
      {F::Radius, "r=1"}}},
    {"cylinder d 0 h 1", M::CylinderByDiameter, {"0", "1"}, "Not a Circular Cylinder", {}},

    // Circular cone: every method of the 3-4-5 cone
    {"cone r 3 h 4",
     M::ConeByRadiusAndHeight,
     {"3", "4"},
     "Circular Cone",
     {{F::Volume, "V=37.6991118430775"},
      {F::SurfaceArea, "S=75.398223686155"},
      {F::BasalArea, "s=28.2743338823081"},
      {F::Generatrix, "l=5"}}},
    {"cone r 3 h 0", M::ConeByRadiusAndHeight, {"3", "0"}, "Not a Circular Cone", {}},
    {"cone d 6 h 4",
     M::ConeByDiameterAndHeight,
     {"6", "4"},
     "Circular Cone",
     {{F::Volume, "V=37.6991118430775"},
      {F::SurfaceArea, "S=75.398223686155"},
      {F::BasalArea, "s=28.2743338823081"},
      {F::Generatrix, "l=5"}}},
    {"cone d -6 h 4", M::ConeByDiameterAndHeight, {"-6", "4"}, "Not a Circular Cone", {}},
    {"cone r 3 l 5",
     M::ConeByRadiusAndGeneratrix,
     {"3", "5"},
     "Circular Cone",
     {{F::Volume, "V=37.6991118430775"},
      {F::SurfaceArea, "S=75.398223686155"},
      {F::BasalArea, "s=28.2743338823081"},
      {F::Side0h, "h=4"}}},
    {"cone r 5 l 5", M::ConeByRadiusAndGeneratrix, {"5", "5"}, "Not a Circular Cone", {}},
    {"cone r 6 l 5", M::ConeByRadiusAndGeneratrix, {"6", "5"}, "Not a Circular Cone", {}},
    {"cone d 6 l 5",
     M::ConeByDiameterAndGeneratrix,
     {"6", "5"},
     "Circular Cone",
     {{F::Volume, "V=37.6991118430775"},
      {F::SurfaceArea, "S=75.398223686155"},
      {F::BasalArea, "s=28.2743338823081"},
      {F::Side0h, "h=4"}}},
    {"cone d 10 l 5", M::ConeByDiameterAndGeneratrix, {"10", "5"}, "Not a Circular Cone", {}},
    {"cone h 4 l 5",
     M::ConeByHeightAndGeneratrix,
     {"4", "5"},
     "Circular Cone",
     {{F::Volume, "V=37.6991118430775"},
      {F::SurfaceArea, "S=75.398223686155"},
      {F::BasalArea, "s=28.2743338823081"},
      {F::Radius, "r=3"}}},
    {"cone h 0 l 5", M::ConeByHeightAndGeneratrix, {"0", "5"}, "Not a Circular Cone", {}},

    // Frustum of a cone
    {"frustum 1 2 h 1",
     M::FrustumByHeight,
     {"1", "2", "1"},
     "Frustum of a Cone",
     {{F::Volume, "V=7.33038285837618"},
      {F::SurfaceArea, "S=29.036612082424"},
      {F::BasalArea, "s=12.5663706143592"},
      {F::Generatrix, "l=1.4142135623731"}}},
    {"frustum 2 2 h 1", M::FrustumByHeight, {"2", "2", "1"}, "Not a Frustum of a Cone", {}},
    {"frustum 1 4 l 5",
     M::FrustumByGeneratrix,
     {"1", "4", "5"},
     "Frustum of a Cone",
     {{F::Volume, "V=87.9645943005141"},
      {F::SurfaceArea, "S=131.946891450771"},
      {F::BasalArea, "s=50.2654824574366"},
      {F::Side0h, "h=4"}}},
    {"frustum 1 4 l 2 has no height",
     M::FrustumByGeneratrix,
     {"1", "4", "2"},
     "Frustum of a Cone",
     {{F::SurfaceArea, "S=84.8230016469243"}, {F::BasalArea, "s=50.2654824574366"}}},
    {"frustum 4 1 l 5", M::FrustumByGeneratrix, {"4", "1", "5"}, "Not a Frustum of a Cone", {}},

    // Globe
    {"globe r 3",
     M::GlobeByRadius,
     {"3"},
     "Globe",
     {{F::Volume, "V=113.097335529232"},
      {F::SurfaceArea, "S=113.097335529232"},
      {F::Diameter, "d=6"}}},
    {"globe r 1e200", M::GlobeByRadius, {"1e200"}, "Globe", {{F::Diameter, "d=2E+200"}}},
    {"globe r 0", M::GlobeByRadius, {"0"}, "Not a Globe", {}},
    {"globe d 6",
     M::GlobeByDiameter,
     {"6"},
     "Globe",
     {{F::Volume, "V=113.097335529232"},
      {F::SurfaceArea, "S=113.097335529232"},
      {F::Radius, "r=3"}}},
    {"globe d empty", M::GlobeByDiameter, {}, "Not a Globe", {}},
};

// The fields that are not idle, as "objectName=caption" in field order.
QString described(const std::array<QString, fieldCount>& captions) {
    // Only non-idle fields appear, so two caption arrays describe alike when they leave idle in
    // the same fields with the same text. A fully idle sheet gives an empty string, which the test
    // of a completion that cannot be done relies on.
    QStringList parts;
    for (int f = 0; f < fieldCount; ++f) {
        const FieldInfo& info = fieldInfo(Field(f));
        // Idle is each field's own idle caption from fieldInfo, so fields are compared against
        // that text rather than an empty string.
        if (captions[std::size_t(f)] != QLatin1String(info.idle))
            parts << QStringLiteral("%1=%2").arg(QLatin1String(info.name),
                                                 captions[std::size_t(f)]);
    }
    return parts.join(QStringLiteral(", "));
}

QString caption(const Calculation& calculation, Field field) {
    return calculation.result(field).caption;
}

// Takes a snapshot of every field's caption in field order. It is used to compare a run with an
// expectation or with an earlier run of the same sheet.
std::array<QString, fieldCount> captionsOf(const Calculation& calculation) {
    std::array<QString, fieldCount> out;
    for (int f = 0; f < fieldCount; ++f)
        out[std::size_t(f)] = caption(calculation, Field(f));
    return out;
}

// Starts from every field's idle caption and then overwrites the listed ones, turning a row's
// short list into the full expected state. A field listed twice keeps its later caption.
std::array<QString, fieldCount> idleWith(const std::vector<std::pair<Field, const char*>>& set) {
    std::array<QString, fieldCount> out;
    for (int f = 0; f < fieldCount; ++f)
        out[std::size_t(f)] = QLatin1String(fieldInfo(Field(f)).idle);
    for (const auto& [field, caption] : set)
        out[std::size_t(field)] = QString::fromUtf8(caption);
    return out;
}

// Typing into slots 0, 1, ... in order; an empty entry is not typed.
void type(Calculation& calculation, const QStringList& texts) {
    // Slot i receives texts[i]. An empty entry is skipped, so that slot is left as it was, not set
    // to an empty text.
    for (int i = 0; i < texts.size(); ++i)
        if (!texts[i].isEmpty()) calculation.setInputText(i, texts[i]);
}

// Converts a row's UTF-8 texts and hands them to type(), so "" entries likewise leave their slot
// untouched.
void typeAll(Calculation& calculation, const std::vector<const char*>& texts) {
    QStringList q;
    for (const char* t : texts)
        q << QString::fromUtf8(t);
    type(calculation, q);
}

// A value no solver writes in these tests.
constexpr double sentinel = -0.000123456789;

// showValue puts the sentinel into every field, including fields that the method never shows.
void fillWithSentinels(Calculation& calculation) {
    for (int f = 0; f < fieldCount; ++f)
        calculation.showValue(Field(f), sentinel);
}

bool keepsSentinel(const Calculation& calculation, Field field) {
    const Calculation::Result& r = calculation.result(field);
    // Both the kind and the exact value must match, so a caption that merely reads the same does
    // not count. Exact equality holds because the stored value is the same constant.
    return r.kind == Calculation::Result::Kind::Value && r.value == sentinel;
}

// Whether a row expects failure is decided from its title: failure means the title equals the
// failure title of the method's variant.
bool isFailureTitle(Method method, const char* title) {
    return QLatin1String(title) ==
           QLatin1String(failureTitle(variantInfo(variantOf(method)).failure));
}

// Inputs that pass the validity test while some formulas fail (mostly overflow).
struct KeptRow {
    const char* name;
    Method method;
    // Numbers for the four slots, handed directly to solveFamily without parsing any text.
    InputValues values;
    const char* title;
    // The shown fields that must still hold the sentinel after the run. Every other shown field
    // must have been written.
    std::vector<Field> kept;
};

// In most rows an input near 1e200 is valid in itself, but squaring or multiplying it exceeds the
// double range (1e200 squared is 1e400), so those formulas fail. The trapezium and frustum rows
// instead fail a formula with ordinary sizes, where legs or a generatrix cannot close the figure.
const std::vector<KeptRow> keptRows = {
    {"huge triangle",
     M::TriangleBySides,
     {1e200, 1e200, 1e200, 0},
     "Triangle(Triangle)",
     {F::Area}},
    {"huge leg and angle",
     M::RightTriangleBySideAndAngle,
     {1e200, 45, 0, 0},
     "Triangle(RightTriangle)",
     {F::Area, F::Circumference}},
    {"huge legs to complete",
     M::RightTriangleBySides,
     {1e200, 1e200, 0, 0},
     "Not a Triangle",
     {F::Hypotenuse}},
    {"huge inradius",
     M::EquilateralByInradius,
     {1e200, 0, 0, 0},
     "Triangle(EquilateralTriangle)",
     {F::Area}},
    {"huge rectangle",
     M::RectangleBySides,
     {1e200, 1e200, 1e200, 1e200},
     "Quadrilateral(Rectangle)",
     {F::Area, F::Diagonal}},
    {"huge rectangle by diagonal",
     M::RectangleByDiagonal,
     {1e200, 2e200, 0, 0},
     "Quadrilateral(Rectangle)",
     {F::Area, F::Circumference, F::Side0b}},
    {"huge rhombus diagonals",
     M::RhombusByDiagonals,
     {1e200, 1e200, 0, 0},
     "Quadrilateral(Rhombus)",
     {F::Area, F::Circumference, F::Side0a}},
    {"huge square diagonal",
     M::SquareByDiagonal,
     {1e200, 1e200, 1e200, 1e200},
     "Quadrilateral(Square)",
     {F::Area}},
    {"trapezium legs that cannot close",
     M::TrapeziumBySides,
     {10, 1, 1, 20},
     "Quadrilateral(Trapezium)",
     {F::Area}},
    {"huge trapezium",
     M::TrapeziumByBasesAndHeight,
     {1e200, 1e200, 1e200, 0},
     "Quadrilateral(Trapezium)",
     {F::Area}},
    {"huge circle diameter", M::CircleByDiameter, {1e200, 0, 0, 0}, "Circle(Circle)", {F::Area}},
    {"huge sector", M::SectorByRadiusAndAngle, {1e200, 90, 0, 0}, "Circle(Sector)", {F::Area}},
    {"huge cuboid",
     M::CuboidBySides,
     {1e200, 1e200, 1e200, 0},
     "Cuboid(Cuboid)",
     {F::Volume, F::SurfaceArea, F::BasalArea}},
    {"huge cylinder",
     M::CylinderByDiameter,
     {1e200, 1, 0, 0},
     "Circular Cylinder",
     {F::Volume, F::SurfaceArea, F::BasalArea}},
    {"huge cone",
     M::ConeByRadiusAndHeight,
     {1e200, 1, 0, 0},
     "Circular Cone",
     {F::Volume, F::SurfaceArea, F::BasalArea, F::Generatrix}},
    {"frustum generatrix shorter than R - r",
     M::FrustumByGeneratrix,
     {1, 4, 2, 0},
     "Frustum of a Cone",
     {F::Volume, F::Side0h}},
    {"huge globe", M::GlobeByRadius, {1e200, 0, 0, 0}, "Globe", {F::Volume, F::SurfaceArea}},
};

// Solves the sheet's own selection with the given numbers, bypassing the slot texts.
void calculateOn(Calculation& sheet, const InputValues& values) {
    solveFamily(sheet, sheet.selection(), values);
}

} // namespace

class TestSolvers : public QObject {
    Q_OBJECT
private slots:
    // One row per entry of rows, named after the entry and carrying only its index.
    void branches_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < rows.size(); ++i)
            QTest::newRow(rows[i].name) << int(i);
    }

    void branches() {
        QFETCH(int, row);
        const Row& r = rows[std::size_t(row)];
        // A fresh sheet for each row, so no earlier run can leave captions behind.
        Calculation sheet(r.method);
        typeAll(sheet, r.typed);
        sheet.calculate();
        QCOMPARE(sheet.title(), QString::fromUtf8(r.title));
        // Both sides go through described(), so a mismatch prints the differing fields by name.
        QCOMPARE(described(captionsOf(sheet)), described(idleWith(r.captions)));
        // Failure is expected exactly when the row's title is its variant's failure title.
        // failed(), outcome() and cardEnabled() must all agree with that.
        const bool failed = isFailureTitle(r.method, r.title);
        QCOMPARE(sheet.failed(), failed);
        QCOMPARE(sheet.outcome() == Calculation::Outcome::Failure, failed);
        QCOMPARE(sheet.cardEnabled(), !failed);

        // Without an input change in between, a second run shows the same.
        const auto first = captionsOf(sheet);
        sheet.calculate();
        QCOMPARE(sheet.title(), QString::fromUtf8(r.title));
        QCOMPARE(described(captionsOf(sheet)), described(first));
    }

    // typed leaves exactly one of the three slots empty. completed is what the slots hold after
    // the first run. firstHypotenuse is the hypotenuse caption after that run, which is a value
    // only when the hypotenuse was the missing slot.
    void rightTriangleCompletion_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("completed");
        QTest::addColumn<QString>("firstHypotenuse");

        // From legs 3 and 4 the hypotenuse is sqrt(9+16)=5. From one leg of 4 and a hypotenuse of
        // 5, the other leg is sqrt(25-16)=3.
        QTest::newRow("hypotenuse")
            << QStringList{"3", "4", ""} << QStringList{"3", "4", "5"} << "H=5";
        QTest::newRow("first leg")
            << QStringList{"", "4", "5"} << QStringList{"3", "4", "5"} << "Hypotenuse*";
        QTest::newRow("second leg")
            << QStringList{"3", "", "5"} << QStringList{"3", "4", "5"} << "Hypotenuse*";
    }

    // Two runs on one sheet: the first completes the empty slot but fails, and the second succeeds
    // on the completed inputs.
    void rightTriangleCompletion() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, completed);
        QFETCH(QString, firstHypotenuse);

        Calculation sheet(Method::RightTriangleBySides);
        type(sheet, typed);
        // The spy is attached after typing, so it counts only the resets raised during
        // calculate().
        QSignalSpy resets(&sheet, &Calculation::resultsReset);
        sheet.calculate();
        // The completed slot raised its change handling; the run itself still saw a 0.
        QCOMPARE(resets.count(), 1);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(sheet.inputText(i), completed[i]);
        // Because that run read the missing slot as 0, it fails and leaves the card disabled, even
        // though the slots already show the whole triangle.
        QCOMPARE(sheet.title(), QStringLiteral("Not a Triangle"));
        QCOMPARE(caption(sheet, Field::Area), QStringLiteral("Square*"));
        QCOMPARE(caption(sheet, Field::Circumference), QStringLiteral("Circumference*"));
        QCOMPARE(caption(sheet, Field::Hypotenuse), firstHypotenuse);
        QVERIFY(!sheet.cardEnabled());

        // The second run reads 3, 4 and 5 and succeeds. No slot changes this time, so the reset
        // count stays at one.
        sheet.calculate();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(sheet.title(), QStringLiteral("Triangle(RightTriangle)"));
        QCOMPARE(caption(sheet, Field::Area), QStringLiteral("S=6"));
        QCOMPARE(caption(sheet, Field::Circumference), QStringLiteral("C=12"));
        QCOMPARE(caption(sheet, Field::Hypotenuse), firstHypotenuse); // not written by this run
        QVERIFY(sheet.cardEnabled());
    }

    void rightTriangleCompletionThatCannotBeDone() {
        // A leg longer than the hypotenuse: the root fails, nothing is written or reset.
        Calculation sheet(Method::RightTriangleBySides);
        type(sheet, {"", "5", "4"});
        QSignalSpy resets(&sheet, &Calculation::resultsReset);
        sheet.calculate();
        QCOMPARE(resets.count(), 0);
        QCOMPARE(sheet.inputText(0), QString());
        QCOMPARE(sheet.title(), QStringLiteral("Not a Triangle"));
        // An empty description means every field is still at its idle caption.
        QCOMPARE(described(captionsOf(sheet)), QString());

        // Equal leg and hypotenuse complete to 0, which is written.
        Calculation flat(Method::RightTriangleBySides);
        type(flat, {"", "5", "5"});
        flat.calculate();
        // sqrt(25-25)=0 can be taken, so "0" is written back, yet a zero leg still fails the
        // triangle.
        QCOMPARE(flat.inputText(0), QStringLiteral("0"));
        QCOMPARE(flat.title(), QStringLiteral("Not a Triangle"));
    }

    void failureResetsWhatAnEarlierRunWrote() {
        // Angle methods write before they test; the failure must undo every one of them.
        Calculation angle(Method::TriangleByAngleA);
        fillWithSentinels(angle);
        // An angle of 200 is passed as a number, past the 180 that the rows already show failing.
        // Every field starts at the sentinel, so any field left unreset would show.
        solveFamily(angle, angle.selection(), {200, 3, 4, 0});
        QCOMPARE(angle.title(), QStringLiteral("Not a Triangle"));
        // Each of these fields must be back at its idle caption, holding neither the sentinel nor
        // a value written earlier in the run.
        for (Field f : {F::Area, F::Circumference, F::Hypotenuse, F::Determine})
            QCOMPARE(caption(angle, f), QLatin1String(fieldInfo(f).idle));

        // The cone's failure resets all six of its measures, whichever the method.
        Calculation cone(Method::ConeByHeightAndGeneratrix);
        fillWithSentinels(cone);
        solveFamily(cone, cone.selection(), {0, 5, 0, 0});
        QCOMPARE(cone.title(), QStringLiteral("Not a Circular Cone"));
        for (Field f :
             {F::Volume, F::SurfaceArea, F::BasalArea, F::Generatrix, F::Side0h, F::Radius})
            QCOMPARE(caption(cone, f), QLatin1String(fieldInfo(f).idle));
        // Diameter is not among the cone's reset measures, so its sentinel survives the failure.
        QVERIFY(keepsSentinel(cone, F::Diameter));
    }

    void failingFormulaKeepsItsField_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < keptRows.size(); ++i)
            QTest::newRow(keptRows[i].name) << int(i);
    }

    // Every shown field either keeps its sentinel (its formula failed) or was written.
    void failingFormulaKeepsItsField() {
        QFETCH(int, row);
        const KeptRow& r = keptRows[std::size_t(row)];
        Calculation sheet(r.method);
        fillWithSentinels(sheet);
        // The values skip text parsing, so a kept sentinel reflects a failing formula, not an
        // unreadable input.
        calculateOn(sheet, r.values);
        QCOMPARE(sheet.title(), QString::fromUtf8(r.title));
        QStringList kept, expected;
        // Only the configuration's shown fields are inspected, and both lists are built in the
        // shown order, so QCOMPARE needs no sorting.
        for (const ResultRow& shown : configuration(r.method).results) {
            const QString name = QLatin1String(fieldInfo(shown.field).name);
            if (keepsSentinel(sheet, shown.field)) kept << name;
            if (std::find(r.kept.begin(), r.kept.end(), shown.field) != r.kept.end())
                expected << name;
        }
        QCOMPARE(kept, expected);
    }

    void rhombusWithoutHeightKeepsTitleAndArea() {
        Calculation sheet(Method::RhombusBySideAndHeight);
        type(sheet, {"5", ""});
        // The sheet starts as if an earlier run had failed and written Area 99. The run without a
        // height then computes the circumference from the side alone.
        sheet.fail();
        sheet.showValue(F::Area, 99);
        sheet.calculate();
        QCOMPARE(sheet.title(), QStringLiteral("Not a Rhombus"));
        QVERIFY(sheet.failure() == Failure::NotARhombus);
        // The run set neither the title nor Area, so both keep what they held, and only
        // Circumference shows the new 5·4=20.
        QCOMPARE(caption(sheet, F::Area), QStringLiteral("S=99"));
        QCOMPARE(caption(sheet, F::Circumference), QStringLiteral("C=20"));
        QVERIFY(!sheet.cardEnabled()); // the closing rule reads the title it finds
    }

    void closingRuleNeverLocks() {
        Calculation sheet(Method::GlobeByRadius);
        type(sheet, {"3"});
        sheet.calculate();
        // A successful run after an input change enables the card.
        QVERIFY(sheet.cardEnabled());
        // A failing run without an input change in between (the slot holds 0, put there
        // without its change handling) leaves the card available.
        Calculation zero(Method::GlobeByRadius, {QStringLiteral("0")});
        // The card is enabled first, so the test shows that a failing run without any input change
        // does not disable it.
        zero.enableCard();
        zero.calculate();
        QCOMPARE(zero.title(), QStringLiteral("Not a Globe"));
        QVERIFY(zero.cardEnabled());
    }
};

// Runs without a GUI application. The moc include provides the Q_OBJECT code for this class.
QTEST_GUILESS_MAIN(TestSolvers)
#include "test_solvers.moc"
