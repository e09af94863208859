/*
 * Draws the fixed picture of the frustum of a cone and holds its formula sheet. drawing ignores
 * the variant. formulas builds the sheet once and returns a reference to it.
 */
#include "families/pictures.h"

#include <QPainterPath>

namespace geo::family::frustum {

using namespace data;

namespace {

void frustum(Sketch& s, QPainter& painter) {
    // The top ring's half-width, 30, is smaller than the base's, 58, which matches the rule r < R.
    const qreal topRx = 30, topRy = 8, baseRx = 58, baseRy = 15;
    const QPointF top(80.5, 36), base(80.5, 118);
    QPainterPath body;
    // The outline goes down the left slant, along the front half of the base ellipse, up the right
    // slant, and closes across the top.
    body.moveTo(top.x() - topRx, top.y());
    body.lineTo(base.x() - baseRx, base.y());
    body.arcTo(around(base, baseRx, baseRy), 180, 180);
    body.lineTo(top.x() + topRx, top.y());
    body.closeSubpath();
    // The shading span is the base's width, the widest part of the body.
    shadeRoundSide(painter, body, QPointF(base.x() - baseRx, 0), QPointF(base.x() + baseRx, 0));
    // The base ring is drawn in two halves, back and front.
    s.ellipseBack(around(base, baseRx, baseRy));
    s.ellipseFront(around(base, baseRx, baseRy));
    const QPointF topRight = top + QPointF(topRx, 0), baseRight = base + QPointF(baseRx, 0);
    s.edge(top - QPointF(topRx, 0), base - QPointF(baseRx, 0));
    s.edge(topRight, baseRight);
    // The top ring is filled light and drawn after the body, over the closing line of the outline.
    s.ellipse(around(top, topRx, topRy), kFillLight);
    // Three measures are drawn: h between the centres, r on the top ring and R on the base ring.
    s.measure(top, base);
    s.measure(top, topRight);
    s.measure(base, baseRight);
    s.dot(top);
    s.dot(base);
    // r goes above the top radius at (95.5, 21), and R above the base radius at (109.5, 110).
    s.letter(QPointF(top.x() + topRx / 2, top.y() - 15), QStringLiteral("r"));
    s.letter(QPointF(base.x() + baseRx / 2, base.y() - 8), QStringLiteral("R"));
    s.letter(QPointF(top.x() - 8, 80), QStringLiteral("h"));
    // l labels the right slant, with the base centre given as the reference point.
    s.sideLetter(topRight, baseRight, base, QStringLiteral("l"));
}

} // namespace

// The single variant always gets this picture.
Draw drawing(Variant) {
    return frustum;
}

// The two entries differ only in the first line: l from h, or h from l.
const FamilyFormulas& formulas() {
    static const FamilyFormulas sheet = {
        Family::FrustumOfACone,
        {{Variant::FrustumOfACone,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Side r; Side R; Height"),
            {"l = √(h² + (R − r)²)", "V = (1/3)π · h · (r² + R² + r · R)",
             "S = π · (r · l + R · l + r² + R²)", "s = π · R²"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Side r; Side R; Generatrix"),
            {"h = √(l² − (R − r)²)", "V = (1/3)π · h · (R² + r² + r · R)",
             "S = π · (r · l + R · l + r² + R²)", "s = π · R²"}}}}},
        QT_TRANSLATE_NOOP("FormulaSheet",
                          "r, R radii of the top and the base (r < R) · h height · l generatrix · "
                          "V volume · S surface area · s basal area")};
    return sheet;
}

} // namespace geo::family::frustum
