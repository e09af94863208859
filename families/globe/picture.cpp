/*
 * Supplies the globe family's Data picture and formula sheet: drawing returns the same painter for
 * any variant, and formulas builds its single sheet once, as a function-local static, on first
 * call.
 */
#include "families/pictures.h"

#include <QRadialGradient>

namespace geo::family::globe {

using namespace data;

namespace {

// Paints the sphere with a radial gradient focused up and left of the centre, then, after clearing
// the painter's brush, a flattened ellipse 16 high in back and front halves, and the radius r from
// the centre to the right edge.
void globe(Sketch& s, QPainter& painter) {
    const QPointF o(80.5, 76.5);
    const qreal radius = 62;
    QRadialGradient shade(o + QPointF(-22, -24), radius * 1.5);
    shade.setColorAt(0, QColor(250, 252, 255));
    shade.setColorAt(1, QColor(178, 194, 252));
    s.ellipse(around(o, radius, radius), shade);
    painter.setBrush(Qt::NoBrush);
    s.ellipseBack(around(o, radius, 16));
    s.ellipseFront(around(o, radius, 16));
    s.measure(o, o + QPointF(radius, 0));
    s.dot(o);
    s.letter(o + QPointF(radius / 2, -8), QStringLiteral("r"));
}

} // namespace

Draw drawing(Variant) {
    return globe;
}

const FamilyFormulas& formulas() {
    static const FamilyFormulas sheet = {
        Family::Globe,
        {{Variant::Globe,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Radius"),
            {"V = (4/3)π · r³", "S = 4π · r²", "d = 2r"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Diameter"),
            {"V = (4/3)π · (d / 2)³", "S = 4π · (d / 2)²", "r = d / 2"}}}}},
        QT_TRANSLATE_NOOP("FormulaSheet", "r radius · d diameter · V volume · S surface area")};
    return sheet;
}

} // namespace geo::family::globe
