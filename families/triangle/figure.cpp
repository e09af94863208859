#include "families/figures.h"
#include "families/triangle/quantities.h"
#include "tools/working/figurebuilder.h"

#include <cmath>

namespace geo::family::triangle {

using namespace drawing;

namespace {

// The triangle of sides a = BC, b = CA, c = AB, counter-clockwise A, B, C.
bool triangle(Builder& out, double a, double b, double c, bool labelSides) {
    if (!(a > 0 && b > 0 && c > 0)) return false;
    const double x = (b * b + c * c - a * a) / (2 * c);
    const double yy = b * b - x * x;
    if (!std::isfinite(yy) || yy < 0) return false;
    const QPointF A(0, 0), B(c, 0), C(x, std::sqrt(yy));
    const std::vector<QPointF> p{A, B, C};
    out.face(p);
    if (labelSides) {
        out.sideLabel(named(QStringLiteral("a"), a), B, C);
        out.sideLabel(named(QStringLiteral("b"), b), C, A);
        out.sideLabel(named(QStringLiteral("c"), c), A, B);
    }
    out.cornerAngles(p);
    return true;
}

} // namespace

// The three sides: typed, or the third one worked out from an angle.
bool figure(Builder& out, Method method) {
    switch (method) {
    case Method::EquilateralByInradius: {
        const auto r = out.input(0);
        if (!r) return false;
        const double side = 2 * std::sqrt(3.0) * *r;
        if (!triangle(out, side, side, side, true)) return false;
        const QPointF centre(side / 2, *r);
        out.line(Stroke::Dimension, {centre, QPointF(side / 2, 0)});
        out.label(named(QStringLiteral("r"), *r), centre, QPointF(1, 0.3));
        return true;
    }
    case Method::EquilateralByCircumradius: {
        const auto R = out.input(0);
        if (!R) return false;
        const double side = std::sqrt(3.0) * *R;
        if (!triangle(out, side, side, side, true)) return false;
        const QPointF centre(side / 2, *R / 2);
        out.line(Stroke::Dimension, {centre, QPointF(0, 0)});
        out.label(named(QStringLiteral("R"), *R), (centre + QPointF(0, 0)) / 2, QPointF(0.3, 1));
        return true;
    }
    case Method::RightTriangleBySideAndAngle: {
        const auto a = out.input(0), b = out.quantity(OtherLeg), c = out.result(Field::Hypotenuse);
        return a && b && c && triangle(out, *a, *b, *c, true);
    }
    case Method::TriangleByAngleA: {
        const auto a = out.quantity(ThirdSide), b = out.input(1), c = out.input(2);
        return a && b && c && triangle(out, *a, *b, *c, true);
    }
    case Method::TriangleByAngleB: {
        const auto a = out.input(0), b = out.quantity(ThirdSide), c = out.input(2);
        return a && b && c && triangle(out, *a, *b, *c, true);
    }
    case Method::TriangleByAngleC: {
        const auto a = out.input(0), b = out.input(1), c = out.quantity(ThirdSide);
        return a && b && c && triangle(out, *a, *b, *c, true);
    }
    default: {
        // A side Calculate writes back into an empty slot comes with a failure: the run
        // that draws has all three typed.
        const auto a = out.input(0), b = out.input(1), c = out.input(2);
        return a && b && c && triangle(out, *a, *b, *c, true);
    }
    }
}

} // namespace geo::family::triangle
