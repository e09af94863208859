#include "tools/working/figure.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace geo::drawing {
namespace {

// In pixels of a standard screen, times the layout's unit.
constexpr double gap = 4;           // between a label and what it labels
constexpr double clearance = 2;     // around every label box
constexpr double arcRadius = 22;    // an angle's arc, at most
constexpr double minArc = 5;        // below this an angle gets its value without an arc
constexpr double minStep = 3;       // the least step outwards of the label search
constexpr double reachLimit = 4000; // how far the label search goes
constexpr double margin = 8;        // between the laid-out figure and the area's edge
constexpr double farOut = 1e9;      // the farthest a point may lie outside the area

QPointF normalised(QPointF v) {
    const double n = std::hypot(v.x(), v.y());
    return n > 0 ? v / n : QPointF(0, -1);
}

QPointF rotated(QPointF v, double degrees) {
    const double t = degrees * std::numbers::pi / 180;
    return {v.x() * std::cos(t) - v.y() * std::sin(t), v.x() * std::sin(t) + v.y() * std::cos(t)};
}

// Liang-Barsky: whether any part of the segment lies in the box.
bool clips(const QRectF& r, QPointF a, QPointF b) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 > t1) return false;
        }
    }
    return true;
}

QRectF boxAt(QPointF anchor, QPointF direction, double distance, QSizeF size) {
    const double reach =
        std::abs(direction.x()) * size.width() / 2 + std::abs(direction.y()) * size.height() / 2;
    const QPointF centre = anchor + direction * (distance + reach);
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                  size.height());
}

// The point of the box nearest to `p`.
QPointF nearestPoint(const QRectF& box, QPointF p) {
    return {std::clamp(p.x(), box.left(), box.right()), std::clamp(p.y(), box.top(), box.bottom())};
}

} // namespace

bool boxTouchesLine(const QRectF& box, const QLineF& line) {
    return clips(box, line.p1(), line.p2());
}

bool sameFigure(const Figure& a, const Figure& b) {
    // Exactly, not by QPointF's fuzzy comparison: a figure moved by a hair is drawn anew.
    const auto samePoint = [](QPointF p, QPointF q) { return p.x() == q.x() && p.y() == q.y(); };
    const auto samePath = [&](const Path& p, const Path& q) {
        return p.stroke == q.stroke && std::equal(p.points.begin(), p.points.end(),
                                                  q.points.begin(), q.points.end(), samePoint);
    };
    const auto sameLabel = [&](const LabelRequest& p, const LabelRequest& q) {
        return p.text == q.text && samePoint(p.anchor, q.anchor) &&
               samePoint(p.direction, q.direction);
    };
    const auto sameAngle = [&](const AngleMark& p, const AngleMark& q) {
        return p.text == q.text && samePoint(p.vertex, q.vertex) && samePoint(p.from, q.from) &&
               samePoint(p.to, q.to);
    };
    return std::equal(a.paths.begin(), a.paths.end(), b.paths.begin(), b.paths.end(), samePath) &&
           std::equal(a.labels.begin(), a.labels.end(), b.labels.begin(), b.labels.end(),
                      sameLabel) &&
           std::equal(a.angles.begin(), a.angles.end(), b.angles.begin(), b.angles.end(),
                      sameAngle);
}

std::vector<QLineF> segments(const Path& path) {
    std::vector<QLineF> out;
    const auto& p = path.points;
    for (std::size_t i = 1; i < p.size(); ++i)
        out.emplace_back(p[i - 1], p[i]);
    if (path.closed() && p.size() > 2) out.emplace_back(p.back(), p.front());
    return out;
}

std::vector<PlacedLabel> placeLabels(const std::vector<LabelRequest>& requests,
                                     const std::vector<QLineF>& obstacles, const Measure& measure,
                                     std::vector<QLineF>* leaders, double unit) {
    const double labelGap = gap * unit, labelClearance = clearance * unit;
    std::vector<PlacedLabel> placed;
    std::vector<QLineF> drawnLeaders;
    // Each line with its bounding box: a box more than a pixel clear of that box cannot
    // touch the line, which spares the exact test for nearly every line.
    struct Obstacle {
        QLineF line;
        double left, right, top, bottom;
    };
    std::vector<Obstacle> lines;
    lines.reserve(obstacles.size());
    for (const QLineF& line : obstacles)
        lines.push_back({line, std::min(line.x1(), line.x2()) - 1,
                         std::max(line.x1(), line.x2()) + 1, std::min(line.y1(), line.y2()) - 1,
                         std::max(line.y1(), line.y2()) + 1});
    const auto free = [&](const QRectF& box) {
        const QRectF wide =
            box.adjusted(-labelClearance, -labelClearance, labelClearance, labelClearance);
        for (const PlacedLabel& other : placed)
            if (wide.intersects(other.box)) return false;
        for (const QLineF& line : drawnLeaders)
            if (boxTouchesLine(wide, line)) return false;
        const double left = wide.left(), right = wide.right();
        const double top = wide.top(), bottom = wide.bottom();
        for (const Obstacle& o : lines)
            if (o.right >= left && o.left <= right && o.bottom >= top && o.top <= bottom &&
                boxTouchesLine(wide, o.line))
                return false;
        return true;
    };
    const auto leaderFree = [&](const QLineF& leader) {
        for (const PlacedLabel& other : placed)
            if (boxTouchesLine(other.box.adjusted(-labelClearance, -labelClearance, labelClearance,
                                                  labelClearance),
                               leader))
                return false;
        return true;
    };

    for (const LabelRequest& request : requests) {
        const QSizeF size = measure(request.text);
        const QPointF preferred = normalised(request.direction);
        const double step = std::max(minStep * unit, size.height() / 3);
        QRectF chosen;
        bool found = false;
        // Nearest first; at each distance the preferred direction, then turned by
        // 15° more each try, alternately either way round.
        QPointF directions[25];
        int tries = 0;
        for (int turn = 0; turn <= 12; ++turn)
            for (int side : {1, -1})
                if (turn > 0 || side > 0)
                    directions[tries++] = rotated(preferred, side * turn * 15.0);
        for (double distance = labelGap; !found && distance < reachLimit * unit; distance += step) {
            for (int i = 0; i < tries; ++i) {
                const QRectF box = boxAt(request.anchor, directions[i], distance, size);
                if (!free(box)) continue;
                const bool far = distance > labelGap + 2 * step;
                if (far) {
                    const QLineF leader(request.anchor, nearestPoint(box, request.anchor));
                    if (!leaderFree(leader)) continue;
                }
                chosen = box;
                found = true;
                break;
            }
        }
        if (!found) chosen = boxAt(request.anchor, preferred, reachLimit * unit, size);
        const QLineF reach(request.anchor, nearestPoint(chosen, request.anchor));
        if (reach.length() > labelGap + 3 * step) {
            // The leader stops short of the box, so that nothing touches a label.
            QLineF leader = reach;
            leader.setLength(reach.length() - labelClearance);
            drawnLeaders.push_back(leader);
            if (leaders) leaders->push_back(leader);
        }
        placed.push_back({request.text, chosen, request.anchor});
    }
    return placed;
}

namespace {

struct Fitted {
    std::vector<Path> paths;
    std::vector<LabelRequest> labels;
};

// The figure at `scale`, y turned down, with the arcs and labels of its angles.
Fitted fitted(const Figure& figure, double scale, double unit) {
    const auto to = [&](QPointF p) { return QPointF(p.x() * scale, -p.y() * scale); };
    Fitted out;
    for (const Path& p : figure.paths) {
        Path q{p.stroke, {}};
        for (const QPointF& point : p.points)
            q.points.push_back(to(point));
        out.paths.push_back(std::move(q));
    }
    for (const LabelRequest& l : figure.labels)
        out.labels.push_back({l.text, to(l.anchor), QPointF(l.direction.x(), -l.direction.y())});
    for (const AngleMark& a : figure.angles) {
        const QPointF v = to(a.vertex), f = to(a.from), t = to(a.to);
        const double room = std::min(QLineF(v, f).length(), QLineF(v, t).length());
        const double radius = std::min(arcRadius * unit, room * 0.4);
        const QPointF u = normalised(f - v), w = normalised(t - v);
        double start = std::atan2(u.y(), u.x());
        double span = std::atan2(w.y(), w.x()) - start;
        // Screen y is down: the counter-clockwise angle of the figure runs negative here.
        while (span > 0)
            span -= 2 * std::numbers::pi;
        // A whole turn is marked by the same point twice; exactly, as QPointF's fuzzy == takes
        // any two points of a tiny figure for the same.
        if (a.from.x() == a.to.x() && a.from.y() == a.to.y()) span = -2 * std::numbers::pi;
        const bool withArc = radius >= minArc * unit;
        if (withArc) {
            Path arc{Stroke::Mark, {}};
            const int steps = std::max(4, int(std::abs(span) / 0.1));
            for (int i = 0; i <= steps; ++i) {
                const double t2 = start + span * i / steps;
                arc.points.push_back(v + radius * QPointF(std::cos(t2), std::sin(t2)));
            }
            out.paths.push_back(std::move(arc));
        }
        const double mid = start + span / 2;
        const QPointF bisector(std::cos(mid), std::sin(mid));
        out.labels.push_back({a.text, v + bisector * (withArc ? radius : 0), bisector});
    }
    return out;
}

// The box around points and boxes (QRectF::united skips empty boxes, so points need this).
struct Bounds {
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    void add(QPointF p) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    QRectF rect() const {
        return left > right ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom));
    }
};

QRectF boundsOf(const std::vector<Path>& paths, const std::vector<PlacedLabel>& labels) {
    Bounds b;
    for (const Path& p : paths)
        for (const QPointF& q : p.points)
            b.add(q);
    for (const PlacedLabel& l : labels) {
        b.add(l.box.topLeft());
        b.add(l.box.bottomRight());
    }
    return b.rect();
}

} // namespace

Layout layoutFigure(const Figure& figure, const QRectF& area, const Measure& measure, double unit) {
    Layout layout;
    if (figure.empty() || area.width() < 10 * unit || area.height() < 10 * unit) return layout;
    const auto finite = [](QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    Bounds box;
    for (const Path& p : figure.paths)
        for (const QPointF& q : p.points) {
            if (!finite(q)) return layout;
            box.add(q);
        }
    for (const LabelRequest& l : figure.labels)
        if (!finite(l.anchor) || !finite(l.direction)) return layout;
    for (const AngleMark& a : figure.angles)
        if (!finite(a.vertex) || !finite(a.from) || !finite(a.to)) return layout;
    const QRectF model = box.rect();
    const double w = std::max(model.width(), model.height() * 1e-9);
    const double h = std::max(model.height(), model.width() * 1e-9);
    double scale = std::min((area.width() * 0.7) / w, (area.height() * 0.7) / h);
    if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(w) || !std::isfinite(h))
        return layout;

    // Each text is measured once: the rounds below place the same texts again.
    QHash<QString, QSizeF> sizes;
    const Measure measured = [&](const QString& text) {
        auto found = sizes.constFind(text);
        if (found == sizes.constEnd()) found = sizes.insert(text, measure(text));
        return *found;
    };

    // Labels need room the figure gives up: shrink until figure and labels fit together.
    Fitted f;
    std::vector<PlacedLabel> labels;
    std::vector<QLineF> leaders;
    QRectF bounds;
    for (int round = 0; round < 8; ++round) {
        f = fitted(figure, scale, unit);
        std::vector<QLineF> obstacles;
        for (const Path& p : f.paths)
            for (const QLineF& s : segments(p))
                obstacles.push_back(s);
        leaders.clear();
        labels = placeLabels(f.labels, obstacles, measured, &leaders, unit);
        bounds = boundsOf(f.paths, labels);
        const double room =
            std::min((area.width() - 2 * margin * unit) / std::max(bounds.width(), 1.0),
                     (area.height() - 2 * margin * unit) / std::max(bounds.height(), 1.0));
        if (room >= 1 && round > 0) break;
        if (room >= 1) {
            // Grow into the free room once; the labels keep their size.
            const double grow = std::min(room, 1.6);
            if (grow < 1.05) break;
            scale *= grow * 0.97;
        } else {
            scale *= std::max(room * 0.95, 0.2);
        }
    }
    // Whatever the figure, nothing reaches the painter that a painter cannot take: a
    // figure whose points would not come out finite and near the area is not drawn.
    const QRectF reach = area.adjusted(-farOut, -farOut, farOut, farOut);
    if (!std::isfinite(bounds.width()) || !std::isfinite(bounds.height()) ||
        !reach.contains(bounds.translated(area.center() - bounds.center())))
        return layout;
    const QPointF shift = area.center() - bounds.center();
    for (Path& p : f.paths) {
        for (QPointF& q : p.points)
            q += shift;
        layout.paths.push_back(std::move(p));
    }
    for (const QLineF& leader : leaders)
        layout.paths.push_back({Stroke::Mark, {leader.p1() + shift, leader.p2() + shift}});
    for (PlacedLabel& l : labels) {
        l.box.translate(shift);
        l.anchor += shift;
        layout.labels.push_back(std::move(l));
    }
    return layout;
}

} // namespace geo::drawing
