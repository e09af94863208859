/*
 * Draws the small sample pictures for the three triangle variants and builds the formula sheet for
 * the family. drawing picks a sketch function by variant. Each sketch draws into the Sketch at
 * fixed coordinates and leaves its QPainter argument unused. Every letter call gets the shape's
 * centroid, or the centre dot, as its inside reference point. formulas keeps one static sheet and
 * hands out a reference to it.
 */
#include "families/pictures.h"

namespace geo::family::triangle {

using namespace data;

namespace {

// The general sample: A and B share y = 124 and C lies off that line, so the three points never
// fall on one line. Each vertex gets its own arc radius. The side letters follow the naming a =
// BC, b = CA, c = AB that the family's figure code also uses.
void triangle(Sketch& s, QPainter&) {
    const QPointF a(22, 124), b(140, 124), c(98, 28);
    const QPolygonF outline{a, b, c};
    const QPointF inside = centroid(outline);
    s.shape(outline, kFill);
    s.angleArc(a, b, c, 15);
    s.angleArc(b, c, a, 13);
    s.angleArc(c, a, b, 12);
    s.pointLetter(a, inside, QStringLiteral("A"), 10, true);
    s.pointLetter(b, inside, QStringLiteral("B"), 10, true);
    s.pointLetter(c, inside, QStringLiteral("C"), 10, true);
    s.sideLetter(b, c, inside, QStringLiteral("a"));
    s.sideLetter(c, a, inside, QStringLiteral("b"));
    s.sideLetter(a, b, inside, QStringLiteral("c"));
}

// C and A share y = 122, and C and B share x = 30, so the legs CA and CB run along the axes and
// meet square at C, where the right-angle mark goes. The single arc marks the angle at A, and side
// c, from A to B, is the hypotenuse.
void rightTriangle(Sketch& s, QPainter&) {
    const QPointF c(30, 122), a(138, 122), b(30, 28);
    const QPolygonF outline{c, a, b};
    const QPointF inside = centroid(outline);
    s.shape(outline, kFill);
    s.rightAngle(c, a, b, 9);
    s.angleArc(a, b, c, 17);
    s.pointLetter(a, inside, QStringLiteral("A"), 10, true);
    s.pointLetter(b, inside, QStringLiteral("B"), 10, true);
    s.pointLetter(c, inside, QStringLiteral("C"), 10, true);
    s.sideLetter(c, b, inside, QStringLiteral("a"));
    s.sideLetter(c, a, inside, QStringLiteral("b"));
    s.sideLetter(a, b, inside, QStringLiteral("c"));
}

// The vertices are placed at distance 60 from o at 90°, 210° and 330°, which are 120° apart, so
// the triangle is equilateral and the outer circle passes through all three. The foot, the
// midpoint of the bottom side, lies 60 · sin 30° = 30 from o. That is why the inner circle has
// half the radius, the first measure shows r and the measure to the top vertex shows R.
void equilateralTriangle(Sketch& s, QPainter&) {
    const QPointF o(80.5, 84);
    const qreal big = 60;
    const QPointF top = polar(o, big, 90), left = polar(o, big, 210), right = polar(o, big, 330);
    s.ellipse(around(o, big, big), Qt::NoBrush);
    s.shape({top, left, right}, kFill);
    s.ellipse(around(o, big / 2, big / 2), QColor(255, 255, 255, 90));
    const QPointF foot = (left + right) / 2;
    s.measure(o, foot);
    s.measure(o, top);
    s.dot(o);
    s.sideLetter(left, right, o, QStringLiteral("a"));
    s.sideLetter(right, top, o, QStringLiteral("b"));
    s.sideLetter(top, left, o, QStringLiteral("c"));
    s.letter(o + QPointF(7, 16), QStringLiteral("r"));
    s.letter(o + QPointF(-8, -32), QStringLiteral("R"));
}

} // namespace

// Any variant other than the right and equilateral ones, the plain Triangle included, falls back
// to the general sketch.
Draw drawing(Variant variant) {
    switch (variant) {
    case Variant::RightTriangle:
        return rightTriangle;
    case Variant::EquilateralTriangle:
        return equilateralTriangle;
    default:
        return triangle;
    }
}

// The sheet is a function-local static, built once, so the returned reference stays valid. The row
// captions and the Determine lines are marked for translation in the FormulaSheet context, while
// the formulas are kept as written. The shared heron string serves the by-sides rows of the
// general and the right triangle; the equilateral row writes its own.
const FamilyFormulas& formulas() {
    const char* const heron = "S = √(s(s − a)(s − b)(s − c)), s = (a + b + c) / 2";
    static const FamilyFormulas sheet = {
        Family::Triangle,
        {{Variant::Triangle,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Side a; Side b; Side c"), {heron, "C = a + b + c"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "A; Side b; Side c"),
            {"S = ½ · b · c · sin A", "a = √((c − b · cos A)² + (b · sin A)²)", "C = b + c + a"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Side a; B; Side c"),
            {"S = ½ · a · c · sin B", "b = √((c − a · cos B)² + (a · sin B)²)", "C = a + c + b"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Side a; Side b; C"),
            {"S = ½ · a · b · sin C", "c = √((b − a · cos C)² + (a · sin C)²)", "C = a + b + c"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Determine"),
            {QT_TRANSLATE_NOOP("FormulaSheet",
                               "a² + b² = c², a² + c² = b² or b² + c² = a²: RightTriangle"),
             QT_TRANSLATE_NOOP("FormulaSheet", "a = b = c: EquilateralTriangle")}}}},
         {Variant::RightTriangle,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Side a; Side b; Side c"), {heron, "C = a + b + c"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "one side empty"),
            {"c = √(a² + b²), H = c", "a = √(c² − b²)", "b = √(c² − a²)"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Side a; A"),
            {"b = √(a² / (sin A)² − a²)", "S = a · b / 2", "C = a + a / sin A + b",
             "H = a / sin A"}}}},
         {Variant::EquilateralTriangle,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Side a; Side b; Side c"),
            {"S = √(s(s − a)(s − b)(s − c)) = (√3 / 4) · a²", "C = a + b + c = 3a"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Side r"), {"S = 3 · √3 · r²", "C = 6 · √3 · r"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Side R"),
            {"S = 3 · √3 · R² / 4", "C = 3 · √3 · R"}}}}},
        QT_TRANSLATE_NOOP(
            "FormulaSheet",
            "a, b, c sides · A, B, C angles in degrees, A opposite a · r, R radii of the inscribed "
            "and circumscribed circles · S area · C perimeter · H hypotenuse")};
    return sheet;
}

} // namespace geo::family::triangle
