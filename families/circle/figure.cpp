/*
 * Draws the circle family's working figure from the typed inputs and the solved results. For the
 * sector it draws a pie, or a whole disc at 360°, labelled with its radius, its arc length and its
 * angle. For the circle it draws a disc with a radius or diameter dimension. It returns false,
 * having drawn nothing, when a needed measure is missing or out of range.
 */
#include "families/figures.h"
#include "tools/working/figurebuilder.h"

#include <algorithm>
#include <cmath>

namespace geo::family::circle {

using namespace drawing;

// The radius or the diameter typed, or the one worked out; the sector's arc length.
bool figure(Builder& out, Method method) {
    if (method == Method::SectorByRadiusAndAngle) {
        const auto r = out.input(0), theta = out.input(1);
        // The same range as the solver: r > 0 and 0 < θ ≤ 360.
        if (!r || !theta || !(*r > 0 && *theta > 0 && *theta <= 360)) return false;
        const QPointF o(0, 0);
        // One step per 4°, never fewer than 8: θ = 90 gives 23 steps, and θ = 20 gives 8.
        const int steps = std::max(8, int(std::ceil(*theta / 4)));
        std::vector<QPointF> p = arcPoints(o, *r, 0, *theta, steps);
        // Below a full turn, the centre is put first so the face closes as a pie; a full turn
        // drops the last arc point instead, as the circle below does.
        if (*theta < 360)
            p.insert(p.begin(), o);
        else
            p.pop_back();
        out.face(p);
        const QPointF start(*r, 0);
        const QPointF end(*r * std::cos(*theta * degree), *r * std::sin(*theta * degree));
        // A full turn has no radius edges, so a dimension line from the centre to the start
        // carries the r label.
        if (*theta >= 360) out.line(Stroke::Dimension, {o, start});
        out.label(named(QStringLiteral("r"), *r), start / 2, QPointF(0, -1));
        if (*theta < 360) out.label(named(QStringLiteral("r"), *r), end / 2, normalOf(end, o));
        const double mid = *theta / 2 * degree;
        const QPointF arcMid(*r * std::cos(mid), *r * std::sin(mid));
        // The arc length is labelled only when the solver produced it.
        if (const auto L = out.result(Field::ArcLength))
            out.label(named(QStringLiteral("L"), *L), arcMid, arcMid);
        // At 360° both arms of the angle are the start point.
        out.angle(o, start, *theta >= 360 ? start : end, *theta);
        return true;
    }
    const bool byDiameter = method == Method::CircleByDiameter;
    const auto r = byDiameter ? out.result(Field::Radius) : out.input(0);
    const auto d = byDiameter ? out.input(0) : out.result(Field::Diameter);
    // Takes r, else half of d, else 0. The negated test below rejects 0, negative values and NaN
    // alike.
    const double radius = r ? *r : d ? *d / 2 : 0;
    if (!(radius > 0)) return false;
    std::vector<QPointF> p = arcPoints({0, 0}, radius, 0, 360, 96);
    p.pop_back();
    out.face(p);
    // The diameter line is drawn only by diameter and with d known; otherwise the radius line is
    // drawn, using the radius from either source.
    if (byDiameter && d) {
        out.line(Stroke::Dimension, {QPointF(-radius, 0), QPointF(radius, 0)});
        out.label(named(QStringLiteral("d"), *d), QPointF(-radius / 2, 0), QPointF(0, 1));
    } else {
        out.line(Stroke::Dimension, {QPointF(0, 0), QPointF(radius, 0)});
        out.label(named(QStringLiteral("r"), radius), QPointF(radius / 2, 0), QPointF(0, 1));
    }
    return true;
}

} // namespace geo::family::circle
