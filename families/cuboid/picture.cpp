/*
 * Draws the fixed oblique pictures of the cuboid and the cube with one shared box routine, and
 * holds the family's formula sheet. drawing picks the routine by variant. formulas builds the
 * sheet once and returns a reference to it.
 */
#include "families/pictures.h"

namespace geo::family::cuboid {

using namespace data;

namespace {

// A box in oblique view: front face, depth going up and to the right.
void box(Sketch& s, const QRectF& front, QPointF depth) {
    // Qt's QRectF corners: with y pointing down, the top edge has the smaller y.
    const QPointF fbl = front.bottomLeft(), fbr = front.bottomRight(), ftr = front.topRight(),
                  ftl = front.topLeft();
    // Each back corner is its front corner shifted by depth. For the cuboid, depth is (34, −26),
    // so the back face sits up and to the right.
    const QPointF bbl = fbl + depth, bbr = fbr + depth, btr = ftr + depth, btl = ftl + depth;
    // The three edges that meet at the hidden back bottom-left corner are drawn dashed, before any
    // face.
    s.hiddenEdge(bbl, btl);
    s.hiddenEdge(bbl, bbr);
    s.hiddenEdge(bbl, fbl);
    // The faces are drawn in this order: top (light), right side (dark), then the front face with
    // the plain fill.
    s.shape({ftl, ftr, btr, btl}, kFillLight);
    s.shape({fbr, bbr, btr, ftr}, kFillDark);
    s.shape(QPolygonF(front), kFill);
    // The front face centre is the inside point for the a and h letters.
    const QPointF inside = front.center();
    s.sideLetter(fbl, fbr, inside, QStringLiteral("a"));
    // b runs along the bottom edge of the right face. The top-left front corner is its reference
    // point, and 8 is passed as an extra argument.
    s.sideLetter(fbr, bbr, ftl, QStringLiteral("b"), 8);
    s.sideLetter(ftl, fbl, inside, QStringLiteral("h"));
}

void cuboid(Sketch& s, QPainter&) {
    // The cuboid's front face is 90 × 70, with depth (34, −26).
    box(s, QRectF(20, 62, 90, 70), QPointF(34, -26));
}

void cube(Sketch& s, QPainter&) {
    // The cube's front face is square, 78 × 78, and its depth is close to the cuboid's.
    box(s, QRectF(24, 52, 78, 78), QPointF(35, -27));
}

} // namespace

Draw drawing(Variant variant) {
    // Only Variant::Cube gets the cube picture; every other variant gets the cuboid.
    return variant == Variant::Cube ? Draw(cube) : Draw(cuboid);
}

// The Cuboid entry adds a Determine line (a = b = h gives a cube). The Cube entry shows the same
// three formulas, each also reduced to a.
const FamilyFormulas& formulas() {
    static const FamilyFormulas sheet = {
        Family::Cuboid,
        {{Variant::Cuboid,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Side a; Side b; Height"),
            {"V = a · b · h", "S = 2ah + 2ab + 2bh", "s = a · b"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Determine"),
            {QT_TRANSLATE_NOOP("FormulaSheet", "a = b = h: Cube")}}}},
         {Variant::Cube,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Side a; Side b; Height"),
            {"V = a · b · h = a³", "S = 2ah + 2ab + 2bh = 6a²", "s = a · b = a²"}}}}},
        QT_TRANSLATE_NOOP(
            "FormulaSheet",
            "a, b sides of the base · h height · V volume · S surface area · s basal area")};
    return sheet;
}

} // namespace geo::family::cuboid
