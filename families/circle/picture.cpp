/*
 * Paints the fixed reference pictures of the circle and the sector in pixel coordinates, and holds
 * the family's formula sheet. drawing() chooses the painter by variant, and any variant other than
 * Sector gets the circle. formulas() builds the sheet once and returns the same object on every
 * call.
 */
#include "families/pictures.h"

namespace geo::family::circle {

using namespace data;

namespace {

void circle(Sketch& s, QPainter&) {
    const QPointF o(80.5, 76.5);
    const qreal radius = 60;
    s.ellipse(around(o, radius, radius), kFill);
    // The diameter runs across the centre horizontally; the radius goes out to a rim point at 55°.
    s.measure(o - QPointF(radius, 0), o + QPointF(radius, 0));
    const QPointF rim = polar(o, radius, 55);
    s.measure(o, rim);
    s.dot(o);
    s.letter(QPointF(48, 87), QStringLiteral("d"));
    // The r letter sits at the radius's midpoint, nudged off the line.
    s.letter((o + rim) / 2 + QPointF(9, 5), QStringLiteral("r"));
}

void sector(Sketch& s, QPainter& painter) {
    const QPointF o(30, 126);
    const qreal radius = 108, from = 8, to = 72;
    const QRectF box = around(o, radius, radius);
    // The sector is painted with QPainter directly as a pie.
    painter.setPen(QPen(QColor(54, 62, 128), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kFill);
    // drawPie takes its angles in sixteenths of a degree: a start of 8° becomes 128, and the 64°
    // span becomes 1024.
    painter.drawPie(box, qRound(from * 16), qRound((to - from) * 16));
    s.angleArc(o, polar(o, 10, from), polar(o, 10, to), 20);
    s.dot(o);
    s.sideLetter(o, polar(o, radius, from), polar(o, radius, to), QStringLiteral("r"));
    // θ sits on the bisector (40°) at 31 px; L sits just beyond the arc on the same bisector.
    s.letter(polar(o, 31, (from + to) / 2), QStringLiteral("θ"), true);
    s.letter(polar(o, radius + 10, (from + to) / 2), QStringLiteral("L"));
}

} // namespace

Draw drawing(Variant variant) {
    return variant == Variant::Sector ? Draw(sector) : Draw(circle);
}

// Only the captions and the legend are marked for translation; the formulas are shown as written.
const FamilyFormulas& formulas() {
    static const FamilyFormulas sheet = {
        Family::Circle,
        {{Variant::Circle,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Radius"), {"S = π · r²", "C = 2 · π · r", "d = 2r"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Diameter"),
            {"S = π · (d / 2)²", "C = π · d", "r = d / 2"}}}},
         {Variant::Sector,
          {{QT_TRANSLATE_NOOP("FormulaSheet", "Radius; Central Angle"),
            {"S = θ · π · r² / 360", "L = θ · π · r / 180", "C = L + 2r"}},
           {QT_TRANSLATE_NOOP("FormulaSheet", "Determine"),
            {QT_TRANSLATE_NOOP("FormulaSheet", "θ = 360: Circle")}}}}},
        QT_TRANSLATE_NOOP("FormulaSheet",
                          "r radius · d diameter · θ central angle in degrees (0 < θ ≤ 360) · L "
                          "arc length · S area · C perimeter · π = 3.14159265358979")};
    return sheet;
}

} // namespace geo::family::circle
