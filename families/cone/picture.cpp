/*
 * Draws the fixed picture of the circular cone and holds the cone's formula sheet. drawing ignores
 * the variant and returns the single cone routine. formulas builds the sheet once, as a
 * function-local static, and returns a reference to it. The sheet pairs each choice of inputs with
 * its formulas and ends with a legend of the letters.
 */
#include "families/pictures.h"

#include <QPainterPath>

namespace geo::family::cone {

using namespace data;

namespace {

void cone(Sketch& s, QPainter& painter) {
    // rx and ry are the half-width and half-height of the base ellipse; the apex is straight above
    // the base centre and 100 units higher.
    const qreal rx = 52, ry = 14;
    const QPointF apex(80.5, 20), base(80.5, 120);
    const QPointF left = base - QPointF(rx, 0), right = base + QPointF(rx, 0);
    QPainterPath body;
    body.moveTo(apex);
    body.lineTo(left);
    // In Qt, arcTo from 180 degrees with a sweep of +180 runs from the ellipse's left end through
    // its lowest point to its right end. This traces only the front half of the base, and
    // closeSubpath then returns to the apex.
    body.arcTo(around(base, rx, ry), 180, 180);
    body.closeSubpath();
    // The shading is given the body outline and the base's left and right ends.
    shadeRoundSide(painter, body, left, right);
    // The base ellipse is drawn in two calls, back and then front, so the two halves can be drawn
    // differently.
    s.ellipseBack(around(base, rx, ry));
    s.ellipseFront(around(base, rx, ry));
    s.edge(apex, left);
    s.edge(apex, right);
    s.measure(apex, base);
    s.measure(base, right);
    // Marks the right angle at the base centre between the height (towards the apex) and the
    // radius (towards the right end), with size 6.
    s.rightAngle(base, apex, right, 6);
    s.dot(base);
    // Puts r above the middle of the radius: x = 80.5 + 26 + 2 = 108.5 and y = 120 − 7 = 113.
    s.letter(QPointF(base.x() + rx / 2 + 2, base.y() - 7), QStringLiteral("r"));
    s.letter(QPointF(apex.x() - 8, 80), QStringLiteral("h"));
    // l labels the slanted side from apex to right end, with the base centre given as the third
    // point, in the same way the box passes its face centre as the inside point.
    s.sideLetter(apex, right, base, QStringLiteral("l"));
}

} // namespace

// Every variant gets the same picture.
Draw drawing(Variant) {
    return cone;
}

// The sheet is built on the first call only, and every caller shares that one instance.
const FamilyFormulas& formulas() {
    static const FamilyFormulas sheet = {
        Family::CircularCone,
        {{Variant::CircularCone,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Radius; Height"),
            {"l = √(r² + h²)", "V = π · r² · h / 3", "S = π · r · (r + l)", "s = π · r²"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Diameter; Height"),
            {"l = √((d / 2)² + h²)", "V = π · h · d² / 12",
             "S = π · d / 2 · (d / 2 + √(h² + d² / 4))", "s = π · d² / 4"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Radius; Generatrix"),
            {"h = √(l² − r²)", "V = π · r² · h / 3", "S = π · r · (r + l)", "s = π · r²"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Diameter; Generatrix"),
            {"h = √(l² − (d / 2)²)", "V = (1/3)π · d² / 4 · h", "S = π · d / 2 · (d / 2 + l)",
             "s = π · d² / 4"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Height; Generatrix"),
            {"r = √(l² − h²)", "V = (1/3)π · h · (l² − h²)", "S = π · ((l² − h²) + l · r)",
             "s = π · (l² − h²)"}}}}},
        QT_TRANSLATE_NOOP("FormulaSheet",
                          "r radius · d diameter · h height · l generatrix (longer than r and h) · "
                          "V volume · S surface area · s basal area")};
    return sheet;
}

} // namespace geo::family::cone
