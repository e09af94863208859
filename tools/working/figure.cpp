/*
 * Builds a working's figure from its measures, with helpers for unit vectors, arcs, cabinet
 * projection and round solids that the family drawings use through Builder. buildFigure first asks
 * the family's drawing for a figure at scale 1. When that draws nothing, or drawable rejects the
 * points, it tries once more at a power-of-two scale taken from the largest given length. The
 * thread-local sketchScale is set around each drawing call, so that named turns sketch lengths
 * back into the figure's own in its labels.
 */
#include "tools/working/figure.h"

#include "families/figures.h"
#include "tools/working/figurebuilder.h"

#include "common/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace geo::drawing {

// A zero vector gives straight up, (0, 1), instead of dividing by zero.
QPointF unit(QPointF v) {
    const double n = std::hypot(v.x(), v.y());
    return n > 0 ? v / n : QPointF(0, 1);
}

QPointF normalOf(QPointF a, QPointF b) {
    const QPointF d = unit(b - a);
    // Turning (dx, dy) into (dy, -dx) rotates it clockwise: a side running along (1, 0) gets (0,
    // -1), which points outside a counter-clockwise polygon.
    return {d.y(), -d.x()};
}

namespace {

// The scale of the sketch being built (1 for a figure built from its own measures).
thread_local double sketchScale = 1;

} // namespace

// At a sketch scale of 4, a sketch length of 8 is labelled as 2.
QString named(const QString& symbol, double value) {
    return symbol + QStringLiteral(" = ") + labelNumber(value / sketchScale);
}

// A slot that any given measure marks as an angle is returned unscaled; every other slot is read
// as a length and scaled.
std::optional<double> Builder::input(int slot) const {
    const std::optional<double> v = w_.input(slot);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    for (const GivenMeasure& g : w_.given())
        if (g.slot == slot && g.angle) return v;
    return *v * scale_;
}

void Builder::angle(QPointF vertex, QPointF from, QPointF to, double degrees) {
    f_.angles.push_back({vertex, from, to, labelNumber(degrees) + QStringLiteral("°")});
}

void Builder::cornerAngles(const std::vector<QPointF>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
        const QPointF u = unit(next - cur), v = unit(prev - cur);
        // The atan2 of the cross and dot products is the counter-clockwise turn from the next
        // corner's direction to the previous one's. For the unit square's corner (0,0), with next
        // (1,0) and previous (0,1), this is 90°; negative results gain 360, so reflex corners read
        // above 180.
        const double deg =
            std::atan2(u.x() * v.y() - u.y() * v.x(), u.x() * v.x() + u.y() * v.y()) / degree;
        angle(cur, next, prev, deg < 0 ? deg + 360 : deg);
    }
}

// Gives steps + 1 points, both ends included.
std::vector<QPointF> arcPoints(QPointF centre, double radius, double fromDeg, double spanDeg,
                               int steps) {
    std::vector<QPointF> p;
    for (int i = 0; i <= steps; ++i) {
        const double t = (fromDeg + spanDeg * i / steps) * degree;
        p.emplace_back(centre.x() + radius * std::cos(t), centre.y() + radius * std::sin(t));
    }
    return p;
}

QPointF project(double x, double y, double z) {
    // k is 0.5·cos 45°, about 0.354: depth moves a point right and up by equal amounts, halved.
    const double k = 0.5 * std::cos(45 * degree);
    return {x + k * z, y + k * z};
}

std::vector<QPointF> ring(double radius, double y) {
    std::vector<QPointF> p;
    // 96 points with no repeated closing point; as a Face the path is closed when drawn.
    for (int i = 0; i < 96; ++i) {
        const double t = i * 360.0 / 96 * degree;
        p.push_back(project(radius * std::cos(t), y, radius * std::sin(t)));
    }
    return p;
}

// ---- Solids: cabinet projection (depth at 45°, halved) ---------------------------------

namespace {

// The two points of a ring where a line from `apex` touches it (left, right).
std::pair<QPointF, QPointF> tangents(const std::vector<QPointF>& ring, QPointF apex) {
    QPointF left = ring.front(), right = ring.front();
    double lo = 1e300, hi = -1e300;
    for (const QPointF& p : ring) {
        // The angle of each point as seen from the apex, measured from straight down: the least
        // and greatest are the outermost points of the ring, where the silhouette lines touch it.
        const double a = std::atan2(p.x() - apex.x(), apex.y() - p.y());
        if (a < lo) lo = a, left = p;
        if (a > hi) hi = a, right = p;
    }
    return {left, right};
}

std::pair<QPointF, QPointF> sideExtremes(const std::vector<QPointF>& ring) {
    // A cylinder's silhouette lines are vertical, so they touch each ring at its leftmost and
    // rightmost points.
    const auto [lo, hi] = std::minmax_element(ring.begin(), ring.end(),
                                              [](QPointF a, QPointF b) { return a.x() < b.x(); });
    return {*lo, *hi};
}

// A height drawn as a dimension line left of the solid.
void heightLine(Builder& out, double x, double h, const QString& text) {
    out.line(Stroke::Dimension, {QPointF(x, 0), QPointF(x, h)});
    const double tick = h * 0.03;
    out.line(Stroke::Dimension, {QPointF(x - tick, 0), QPointF(x + tick, 0)});
    out.line(Stroke::Dimension, {QPointF(x - tick, h), QPointF(x + tick, h)});
    out.label(text, QPointF(x, h / 2), QPointF(-1, 0));
}

} // namespace

bool roundSolid(Builder& out, double bottom, double top, double h, const QString& topText,
                const QString& bottomText, const QString& heightText, const QString& slantText) {
    // The negated form also rejects NaN measures.
    if (!(bottom > 0 && top >= 0 && h > 0)) return false;
    const std::vector<QPointF> base = ring(bottom, 0);
    out.face(base);
    QPointF left, right, topLeft, topRight;
    if (top > 0) {
        const std::vector<QPointF> lid = ring(top, h);
        out.face(lid);
        if (top == bottom) {
            std::tie(left, right) = sideExtremes(base);
            std::tie(topLeft, topRight) = sideExtremes(lid);
        } else {
            // Both rings are seen from the apex of the whole cone.
            const QPointF apex = project(0, h * bottom / (bottom - top), 0);
            std::tie(left, right) = tangents(base, apex);
            // The lid is the base ring shrunk towards the apex by top/bottom, so the base's
            // tangent points scale onto the lid the same way.
            const double k = top / bottom;
            topLeft = apex + (left - apex) * k;
            topRight = apex + (right - apex) * k;
        }
        out.line(Stroke::Dimension, {project(0, h, 0), project(top, h, 0)});
        out.label(topText, (project(0, h, 0) + project(top, h, 0)) / 2, QPointF(0, 1));
    } else {
        const QPointF apex = project(0, h, 0);
        std::tie(left, right) = tangents(base, apex);
        topLeft = topRight = apex;
        out.line(Stroke::Hidden, {project(0, 0, 0), apex});
        out.label(heightText, project(0, h / 2, 0), QPointF(-1, 0));
    }
    out.line(Stroke::Edge, {left, topLeft});
    out.line(Stroke::Edge, {right, topRight});
    out.line(Stroke::Dimension, {project(0, 0, 0), project(bottom, 0, 0)});
    out.label(bottomText, (project(0, 0, 0) + project(bottom, 0, 0)) / 2, QPointF(0, -1));
    // A cone's height is already labelled on its hidden axis; only cylinders and frustums get the
    // dimension line, set 1.25 radii left.
    if (top > 0) heightLine(out, -bottom * 1.25, h, heightText);
    if (!slantText.isEmpty())
        out.label(slantText, (right + topRight) / 2, normalOf(right, topRight));
    return true;
}

QString labelNumber(double value) {
    // Rounds through text to 6 significant digits (3.14159265 becomes 3.14159) before numberText
    // writes it.
    return numberText(QString::number(value, 'g', 6).toDouble());
}

namespace {

// Lengths at which the families' arithmetic (squares of sides among it) stays exact enough.
constexpr double largestLength = 1e100, smallestLength = 1e-100;

// Whether every point of a figure is finite and the figure neither too large nor too small
// for the arithmetic of its points.
bool drawable(const Figure& f) {
    double largest = 0, left = HUGE_VAL, right = -HUGE_VAL, bottom = HUGE_VAL, top = -HUGE_VAL;
    bool finite = true;
    const auto add = [&](QPointF p) {
        finite = finite && std::isfinite(p.x()) && std::isfinite(p.y());
        largest = std::max({largest, std::abs(p.x()), std::abs(p.y())});
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        bottom = std::min(bottom, p.y());
        top = std::max(top, p.y());
    };
    for (const Path& p : f.paths)
        for (const QPointF& q : p.points)
            add(q);
    for (const LabelRequest& l : f.labels) {
        add(l.anchor);
        finite = finite && std::isfinite(l.direction.x()) && std::isfinite(l.direction.y());
    }
    for (const AngleMark& a : f.angles) {
        add(a.vertex);
        add(a.from);
        add(a.to);
    }
    // A figure whose points all coincide spans less than smallestLength and is refused.
    return finite && largest <= largestLength &&
           std::max(right - left, top - bottom) >= smallestLength;
}

std::optional<Figure> built(const Working& working, double scale) {
    Builder out(working, scale);
    const auto draw = family::figureOf(working.selection().family());
    // The previous sketch scale is saved and restored around the drawing call. An empty draw (a
    // family without a drawing) counts as nothing drawn.
    const double before = std::exchange(sketchScale, scale);
    const bool drawn = draw && draw(out, working.selection().method);
    sketchScale = before;
    if (!drawn) return std::nullopt;
    Figure f = out.take();
    if (!drawable(f)) return std::nullopt;
    return f;
}

} // namespace

Figure buildFigure(const Working& working) {
    if (!working.calculated() || working.failed()) return {};
    if (std::optional<Figure> f = built(working, 1)) return std::move(*f);
    // Too large or too small to be built to scale: a sketch whose largest length given is
    // between 1 and 2.
    double largest = 0;
    for (const GivenMeasure& g : working.given())
        if (!g.angle && std::isfinite(g.value)) largest = std::max(largest, std::abs(g.value));
    // When the largest length is already between 1 and 2, the sketch scale would be 1, which just
    // failed, so no retry is made.
    if (!(largest > 0) || (largest >= 1 && largest < 2)) return {};
    // The scale 2^(−ilogb(largest)) brings the largest length into [1, 2): for 3e200, ilogb is 665
    // and 3e200·2^−665 ≈ 1.95. The cap of 1023 keeps the scale finite for subnormal lengths.
    // Multiplying by a power of two keeps every point's shape exact.
    const double scale = std::ldexp(1.0, std::min(-std::ilogb(largest), 1023));
    if (std::optional<Figure> f = built(working, scale)) return std::move(*f);
    return {};
}

} // namespace geo::drawing
