/*
 * Holds the quadrilateral family's fixed Data pictures and its formula sheet. drawing maps a
 * variant to one painter with hard-coded coordinates; each painter fills an outline, adds measure
 * lines and right-angle marks, and places the letters the sheet's formulas use. formulas returns
 * one static sheet with a block per variant.
 */
#include "families/pictures.h"

namespace geo::family::quadrilateral {

using namespace data;

namespace {

// Side letters a to d and the diagonal d' match the Rectangle formulas; the box's bottom edge is y
// = 118, lower on screen than its top at 36.
void rectangle(Sketch& s, QPainter&) {
    const QRectF box(24, 36, 113, 82);
    const QPointF inside = box.center();
    s.shape(QPolygonF(box), kFill);
    s.measure(box.bottomLeft(), box.topRight());
    s.rightAngle(box.bottomLeft(), box.bottomRight(), box.topLeft());
    s.sideLetter(box.bottomLeft(), box.bottomRight(), inside, QStringLiteral("a"));
    s.sideLetter(box.bottomRight(), box.topRight(), inside, QStringLiteral("b"));
    s.sideLetter(box.topRight(), box.topLeft(), inside, QStringLiteral("c"));
    s.sideLetter(box.topLeft(), box.bottomLeft(), inside, QStringLiteral("d"));
    s.letter(inside + QPointF(-8, -12), QStringLiteral("d'"));
}

// Base p1p2 is 80 long and the slanted side p2p3 is √(48² + 64²) = 80, so all four sides are
// equal; m and n label the two diagonals.
void rhombus(Sketch& s, QPainter&) {
    const QPointF p1(16, 112), p2(96, 112), p3(144, 48), p4(64, 48);
    const QPolygonF outline{p1, p2, p3, p4};
    const QPointF inside = centroid(outline);
    s.shape(outline, kFill);
    s.measure(p1, p3);
    s.measure(p2, p4);
    // foot sits on the base straight below p4, at (64, 112), so the height measure is vertical and
    // 64 long.
    const QPointF foot(p4.x(), p1.y());
    s.measure(p4, foot);
    s.rightAngle(foot, p4, p2, 6);
    s.sideLetter(p1, p2, inside, QStringLiteral("a"));
    s.letter(QPointF(p4.x() - 7, 101), QStringLiteral("h"));
    // m sits 74% along p1 to p3 and n 30% along p2 to p4, each nudged off its line.
    s.letter(p1 + (p3 - p1) * 0.74 + QPointF(-4, -8), QStringLiteral("m"));
    s.letter(p2 + (p4 - p2) * 0.3 + QPointF(9, 1), QStringLiteral("n"));
}

void square(Sketch& s, QPainter&) {
    const QPointF o(80.5, 77);
    const qreal half = 38;
    const QRectF box(o.x() - half, o.y() - half, 2 * half, 2 * half);
    // half·√2 is the half-diagonal, so the larger circle runs through the corners (R) and the
    // circle of radius half touches the sides (r).
    const qreal big = half * std::sqrt(2.0);
    s.ellipse(around(o, big, big), Qt::NoBrush);
    s.shape(QPolygonF(box), kFill);
    s.ellipse(around(o, half, half), QColor(255, 255, 255, 90));
    s.measure(box.bottomLeft(), box.topRight());
    // The measures from the centre run to a corner for R and straight down to the bottom side for
    // r.
    s.measure(o, box.topLeft());
    s.measure(o, QPointF(o.x(), box.bottom()));
    s.dot(o);
    s.sideLetter(box.bottomLeft(), box.bottomRight(), o, QStringLiteral("a"), 8);
    s.sideLetter(box.bottomRight(), box.topRight(), o, QStringLiteral("b"), 8);
    s.sideLetter(box.topRight(), box.topLeft(), o, QStringLiteral("c"), 8);
    s.sideLetter(box.topLeft(), box.bottomLeft(), o, QStringLiteral("d"), 8);
    s.letter(o + QPointF(22, -12), QStringLiteral("d'"));
    s.letter(o + QPointF(-22, -11), QStringLiteral("R"));
    s.letter(o + QPointF(7, 22), QStringLiteral("r"));
}

void trapezium(Sketch& s, QPainter&) {
    // Bases a (129 long) and c (65 long) are parallel, at y = 116 and y = 42.
    const QPointF bl(16, 116), br(145, 116), tr(113, 42), tl(48, 42);
    const QPolygonF outline{bl, br, tr, tl};
    const QPointF inside = centroid(outline);
    s.shape(outline, kFill);
    // The height drops from the top-left corner to the bottom base, 74 long.
    const QPointF foot(tl.x(), bl.y());
    s.measure(tl, foot);
    s.rightAngle(foot, tl, br, 6);
    s.sideLetter(bl, br, inside, QStringLiteral("a"));
    s.sideLetter(br, tr, inside, QStringLiteral("b"));
    s.sideLetter(tr, tl, inside, QStringLiteral("c"));
    s.sideLetter(tl, bl, inside, QStringLiteral("d"));
    s.letter(QPointF(tl.x() + 8, 84), QStringLiteral("h"));
}

} // namespace

// Rectangle and any variant not listed get the rectangle painter.
Draw drawing(Variant variant) {
    switch (variant) {
    case Variant::Rhombus:
        return rhombus;
    case Variant::Square:
        return square;
    case Variant::Trapezium:
        return trapezium;
    default:
        return rectangle;
    }
}

// Each block pairs an input-set caption with its formulas; the last text is the legend for every
// symbol used.
const FamilyFormulas& formulas() {
    static const FamilyFormulas sheet = {
        Family::Quadrilateral,
        {{Variant::Rectangle,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Side a; Side b; Side c; Side d"),
            {"S = a · b", "C = 2a + 2b", "d' = √(a² + b²)"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Side a; Diagonal"),
            {"b = √(d'² − a²)", "S = a · b", "C = 2a + 2b"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Determine"),
            {QT_TRANSLATE_NOOP("FormulaSheet", "a = b: Square")}}}},
         {Variant::Rhombus,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Side a; Side h"), {"S = a · h", "C = 4a"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Side m; Side n"),
            {"S = m · n / 2", "C = 4 · √(m² / 4 + n² / 4)", "a = √((m / 2)² + (n / 2)²)"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Determine"),
            {QT_TRANSLATE_NOOP("FormulaSheet", "a = h or m = n: Square")}}}},
         {Variant::Square,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Side a; Side b; Side c; Side d"),
            {"S = a · b = a²", "C = a + b + c + d", "d' = √(a² + b²)"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Diagonal"),
            {"S = d'² / 2", "C = 2 · √2 · d'", "a = √2 · d' / 2"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Side r"),
            {"S = 4r²", "C = 8r", "d' = 2 · √2 · r", "a = 2r"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Side R"),
            {"S = 2R²", "C = 4 · √2 · R", "d' = 2R", "a = √2 · R"}}}},
         {Variant::Trapezium,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Side a; Side c; Side h"), {"S = (a + c) · h / 2"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Side a; Side b; Side c; Side d"),
            {"S = (a + c) / (4(a − c)) · √((a + b − c + d)(a − b − c + d)(a + b − c − d)(b − a + c "
             "+ d))",
             "C = a + b + c + d"}}}}},
        QT_TRANSLATE_NOOP("FormulaSheet",
                          "a, b, c, d sides (trapezium: a > c parallel) · d' diagonal · m, n "
                          "diagonals · h height · r, R radii of the inscribed and circumscribed "
                          "circles · S area · C perimeter")};
    return sheet;
}

} // namespace geo::family::quadrilateral
