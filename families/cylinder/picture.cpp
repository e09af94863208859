/*
 * Draws the fixed picture of the circular cylinder and holds its formula sheet. drawing ignores
 * the variant. formulas builds the sheet once and returns a reference to it.
 */
#include "families/pictures.h"

#include <QPainterPath>

namespace geo::family::cylinder {

using namespace data;

namespace {

void cylinder(Sketch& s, QPainter& painter) {
    // The ellipse half-axes are shared by both rings; the top centre is at y 30 and the bottom
    // centre at y 120.
    const qreal rx = 48, ry = 13;
    const QPointF top(80.5, 30), bottom(80.5, 120);
    QPainterPath body;
    // The outline goes down the left side, along the front half of the bottom ellipse, up the
    // right side, and closes across the top.
    body.moveTo(top.x() - rx, top.y());
    body.lineTo(bottom.x() - rx, bottom.y());
    body.arcTo(around(bottom, rx, ry), 180, 180);
    body.lineTo(top.x() + rx, top.y());
    body.closeSubpath();
    // The shading is given the outline and the left and right x of the side.
    shadeRoundSide(painter, body, QPointF(top.x() - rx, 0), QPointF(top.x() + rx, 0));
    // The bottom ring is drawn in two halves, back and front.
    s.ellipseBack(around(bottom, rx, ry));
    s.ellipseFront(around(bottom, rx, ry));
    s.edge(QPointF(top.x() - rx, top.y()), QPointF(bottom.x() - rx, bottom.y()));
    s.edge(QPointF(top.x() + rx, top.y()), QPointF(bottom.x() + rx, bottom.y()));
    // The top ring is drawn whole with the light fill, after the body, so the closing line of the
    // outline ends up inside it.
    s.ellipse(around(top, rx, ry), kFillLight);
    // h is measured between the ring centres, and r from the bottom centre to its right end.
    s.measure(top, bottom);
    s.measure(bottom, bottom + QPointF(rx, 0));
    s.dot(top);
    s.dot(bottom);
    // r sits above the middle of the bottom radius at (104.5, 113).
    s.letter(QPointF(bottom.x() + rx / 2, bottom.y() - 7), QStringLiteral("r"));
    s.letter(QPointF(top.x() - 8, 78), QStringLiteral("h"));
}

} // namespace

Draw drawing(Variant) {
    return cylinder;
}

const FamilyFormulas& formulas() {
    static const FamilyFormulas sheet = {
        Family::CircularCylinder,
        {{Variant::CircularCylinder,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Radius; Height"),
            {"V = π · r² · h", "S = 2π · r · (r + h)", "s = π · r²", "d = 2r"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Diameter; Height"),
            {"V = π · (d / 2)² · h", "S = 2π · (d / 2) · (d / 2 + h)", "s = π · (d / 2)²",
             "r = d / 2"}}}}},
        QT_TRANSLATE_NOOP(
            "FormulaSheet",
            "r radius · d diameter · h height · V volume · S surface area · s basal area")};
    return sheet;
}

} // namespace geo::family::cylinder
