/*
 * Draws the worked figure for each quadrilateral method into a Builder, using typed inputs or,
 * where a length was only computed, the solver's result fields. figure picks the lengths, checks
 * they can form the shape and hands vertex lists to polygonWithSides, with rectangleFigure
 * covering the axis-aligned cases. Every false return happens before anything is drawn.
 */
#include "families/figures.h"
#include "tools/working/figurebuilder.h"

#include <algorithm>
#include <cmath>

namespace geo::family::quadrilateral {

using namespace drawing;

namespace {

// Side i runs from p[i] to p[i + 1], wrapping to p[0] for the last; a missing or empty text leaves
// that side bare, so an empty sideTexts draws no side labels.
bool polygonWithSides(Builder& out, const std::vector<QPointF>& p,
                      const std::vector<QString>& sideTexts) {
    out.face(p);
    for (std::size_t i = 0; i < p.size(); ++i)
        if (i < sideTexts.size() && !sideTexts[i].isEmpty())
            out.sideLabel(sideTexts[i], p[i], p[(i + 1) % p.size()]);
    out.cornerAngles(p);
    return true;
}

// Side a lies along x and b along y from the origin; the diagonal p[0] to p[2] is labelled at its
// midpoint with the vector (-b, a), perpendicular to it.
bool rectangleFigure(Builder& out, double a, double b, const QString& aName, const QString& bName,
                     std::optional<double> diagonal) {
    if (!(a > 0 && b > 0)) return false;
    const std::vector<QPointF> p{{0, 0}, {a, 0}, {a, b}, {0, b}};
    polygonWithSides(out, p, {named(aName, a), named(bName, b), QString(), QString()});
    if (diagonal) {
        out.line(Stroke::Dimension, {p[0], p[2]});
        out.label(named(QStringLiteral("d"), *diagonal), (p[0] + p[2]) / 2, QPointF(-b, a));
    }
    return true;
}

} // namespace

// The sides and diagonals typed, or the ones worked out (side b, side a, the diagonal).
bool figure(Builder& out, Method method) {
    switch (method) {
    case Method::RectangleBySides: {
        const auto a = out.input(0), b = out.input(1);
        return a && b && rectangleFigure(out, *a, *b, "a", "b", out.result(Field::Diagonal));
    }
    case Method::RectangleByDiagonal: {
        // Side b is not typed by this method; it comes from the Side0b result, and the typed
        // second slot is the diagonal.
        const auto a = out.input(0), b = out.result(Field::Side0b);
        return a && b && rectangleFigure(out, *a, *b, "a", "b", out.input(1));
    }
    case Method::SquareBySides: {
        // Without a diagonal worked out (too large to square), the label shows side d.
        const auto a = out.input(0);
        auto d = out.result(Field::Diagonal);
        if (!d) d = out.input(3);
        return a && rectangleFigure(out, *a, *a, "a", "a", d);
    }
    case Method::SquareByDiagonal: {
        const auto a = out.result(Field::Side0a);
        return a && rectangleFigure(out, *a, *a, "a", "a", out.input(0));
    }
    case Method::SquareByInradius:
    case Method::SquareByCircumradius: {
        const auto a = out.result(Field::Side0a);
        return a && rectangleFigure(out, *a, *a, "a", "a", out.result(Field::Diagonal));
    }
    case Method::RhombusBySideAndHeight: {
        const auto a = out.input(0), h = out.input(1);
        // h <= a keeps the offset c = √(a² − h²) real: a = 5, h = 4 gives c = 3, so the top edge
        // runs from (3, 4) to (8, 4).
        if (!a || !h || !(*a > 0 && *h > 0 && *h <= *a)) return false;
        const double c = std::sqrt(std::max(0.0, *a * *a - *h * *h));
        const std::vector<QPointF> p{{0, 0}, {*a, 0}, {*a + c, *h}, {c, *h}};
        const QString side = named(QStringLiteral("a"), *a);
        polygonWithSides(out, p, {side, side, side, side});
        out.line(Stroke::Dimension, {p[3], QPointF(c, 0)});
        out.label(named(QStringLiteral("h"), *h), QPointF(c, *h / 2), QPointF(1, 0));
        return true;
    }
    case Method::RhombusByDiagonals: {
        const auto m = out.input(0), n = out.input(1);
        if (!m || !n || !(*m > 0 && *n > 0)) return false;
        const std::vector<QPointF> p{{-*m / 2, 0}, {0, -*n / 2}, {*m / 2, 0}, {0, *n / 2}};
        std::vector<QString> sides;
        // Sides are labelled only when Side0a was worked out; otherwise sides stays empty.
        if (const auto a = out.result(Field::Side0a))
            sides.assign(4, named(QStringLiteral("a"), *a));
        polygonWithSides(out, p, sides);
        out.line(Stroke::Dimension, {p[0], p[2]});
        out.line(Stroke::Dimension, {p[1], p[3]});
        out.label(named(QStringLiteral("m"), *m), QPointF(-*m / 4, 0), QPointF(0, 1));
        out.label(named(QStringLiteral("n"), *n), QPointF(0, *n / 4), QPointF(1, 0));
        return true;
    }
    case Method::TrapeziumByBasesAndHeight: {
        const auto a = out.input(0), c = out.input(1), h = out.input(2);
        if (!a || !c || !h || !(*a > 0 && *c > 0 && *h > 0)) return false;
        // Centres the top base over the bottom: a = 10, c = 4 gives left = 3, so the top runs 3 to
        // 7; with c > a, left is negative and the top overhangs.
        const double left = (*a - *c) / 2;
        const std::vector<QPointF> p{{0, 0}, {*a, 0}, {left + *c, *h}, {left, *h}};
        polygonWithSides(
            out, p,
            {named(QStringLiteral("a"), *a), QString(), named(QStringLiteral("c"), *c), QString()});
        // Puts the height at the middle of the stretch both bases cover: a = 10, c = 4 gives x = 3
        // + 2 = 5; a = 4, c = 10 gives x = 0 + 2 = 2.
        const double x = std::max(left, 0.0) + std::min(*a, *c) / 2;
        out.line(Stroke::Dimension, {QPointF(x, 0), QPointF(x, *h)});
        out.label(named(QStringLiteral("h"), *h), QPointF(x, *h / 2), QPointF(1, 0));
        return true;
    }
    case Method::TrapeziumBySides: {
        const auto a = out.input(0), b = out.input(1), c = out.input(2), d = out.input(3);
        if (!a || !b || !c || !d || !(*a > *c && *c > 0 && *b > 0 && *d > 0)) return false;
        const double e = *a - *c;
        // Moving leg b left by e = a − c leaves a triangle d, b, e; x solves d² − x² = b² − (e −
        // x)². For a = 10, b = 5, c = 4, d = 5: e = 6, x = 3, y = 4.
        const double x = (*d * *d - *b * *b + e * e) / (2 * e);
        const double yy = *d * *d - x * x;
        // A non-finite or non-positive y² means these legs cannot close the shape.
        if (!std::isfinite(yy) || yy <= 0) return false;
        const double y = std::sqrt(yy);
        const std::vector<QPointF> p{{0, 0}, {*a, 0}, {x + *c, y}, {x, y}};
        return polygonWithSides(out, p,
                                {named(QStringLiteral("a"), *a), named(QStringLiteral("b"), *b),
                                 named(QStringLiteral("c"), *c), named(QStringLiteral("d"), *d)});
    }
    default:
        return false;
    }
}

} // namespace geo::family::quadrilateral
