#include "families/figures.h"
#include "families/triangle/quantities.h"
#include "tools/working/figurebuilder.h"

#include "common/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace geo::family::triangle {

using namespace drawing;

namespace {

// The angles of a triangle in degrees, each at its vertex A, B, C.
struct Angles {
    double A = 0, B = 0, C = 0;
};

// The angle (radians) opposite side z of the triangle with sides x, y, z, by Kahan's
// formula: exact to a few units in the last place however needle-like the triangle is,
// where the law of cosines loses every digit. Nothing when the sides form no triangle.
std::optional<double> kahanAngle(double z, double x, double y) {
    if (x < y) std::swap(x, y);
    const double mu = y >= z ? z - (x - y) : y - (x - z);
    const double num = ((x - y) + z) * mu;
    const double den = (x + (y + z)) * ((x - z) + y);
    if (!(num > 0 && den > 0)) return std::nullopt;
    return 2 * std::atan(std::sqrt(num / den));
}

// The three sides scaled by one power of two so that the longest lies in [1, 2): their
// squares and products neither underflow nor overflow, and the ratios stay exact.
std::array<double, 3> scaledSides(double a, double b, double c) {
    const int e = -std::ilogb(std::max({a, b, c}));
    return {std::ldexp(a, e), std::ldexp(b, e), std::ldexp(c, e)};
}

// The angles of three sides: the two at the shorter sides by Kahan's formula, the largest
// (at least 60°, so the subtraction keeps its digits) as what the others leave of 180°.
std::optional<Angles> anglesOfSides(double a, double b, double c) {
    const auto [x, y, z] = scaledSides(a, b, c);
    const auto A = kahanAngle(x, y, z), B = kahanAngle(y, z, x), C = kahanAngle(z, x, y);
    if (!A || !B || !C) return std::nullopt;
    Angles out{*A / degree, *B / degree, *C / degree};
    if (x >= y && x >= z)
        out.A = 180 - out.B - out.C;
    else if (y >= z)
        out.B = 180 - out.A - out.C;
    else
        out.C = 180 - out.A - out.B;
    return out;
}

// Of a triangle with sides u and v around a typed angle g (degrees): the angle opposite the
// shorter of u and v, from u, v and g alone. With s the shorter and l the longer side it is
// atan2(s sin g, l - s cos g), where l - s cos g is written (l - s) + 2 s sin²(g / 2): two
// terms that cannot cancel. Near 180° the sine is taken of the supplement, which 180 - g
// gives exactly.
double angleAtShorterSide(double u, double v, double g) {
    const auto [s, l] = std::minmax(u, v);
    const double sinG = g <= 90 ? std::sin(g * degree) : std::sin((180 - g) * degree);
    const double half = std::sin(g / 2 * degree);
    return std::atan2(s * sinG, (l - s) + 2 * s * half * half) / degree;
}

// The two angles beside a typed angle g between sides u and v: {opposite u, opposite v}.
// The one at the shorter side is worked out; the other is what is left of 180°.
std::pair<double, double> anglesBeside(double u, double v, double g) {
    const int e = -std::ilogb(std::max(u, v));
    const double su = std::ldexp(u, e), sv = std::ldexp(v, e);
    const double shorter = angleAtShorterSide(su, sv, g);
    const double other = (180 - g) - shorter;
    return su <= sv ? std::pair{shorter, other} : std::pair{other, shorter};
}

// An angle's label: the 6 digits of every label, or as many more as keep it off 0° and
// 180°, which no angle of a triangle is (179.9999 typed stays 179.9999°).
QString angleText(double degrees) {
    double shown = QString::number(degrees, 'g', 6).toDouble();
    for (int digits = 7; digits <= 15 && !(shown > 0 && shown < 180); ++digits)
        shown = QString::number(degrees, 'g', digits).toDouble();
    return numberText(shown) + QStringLiteral("°");
}

// The triangle of sides a = BC, b = CA, c = AB with its angles, counter-clockwise A, B, C:
// A at the origin, B along the x axis and C set off from A by side b at angle A, so that
// no coordinate comes from a difference of squares. Every angle is labelled with the value
// given: the typed one as typed, the others as worked out above, not measured back from the
// points, which for a needle-like triangle would lose the digits again.
bool triangle(Builder& out, double a, double b, double c, const Angles& angles, bool labelSides) {
    if (!(a > 0 && b > 0 && c > 0)) return false;
    for (const double angle : {angles.A, angles.B, angles.C})
        if (!(angle > 0 && angle < 180)) return false;
    const double alpha = angles.A * degree;
    const QPointF A(0, 0), B(c, 0), C(b * std::cos(alpha), b * std::sin(alpha));
    out.face({A, B, C});
    if (labelSides) {
        out.sideLabel(named(QStringLiteral("a"), a), B, C);
        out.sideLabel(named(QStringLiteral("b"), b), C, A);
        out.sideLabel(named(QStringLiteral("c"), c), A, B);
    }
    out.angleMark(A, B, C, angleText(angles.A));
    out.angleMark(B, C, A, angleText(angles.B));
    out.angleMark(C, A, B, angleText(angles.C));
    return true;
}

bool bySides(Builder& out, double a, double b, double c) {
    if (!(a > 0 && b > 0 && c > 0)) return false;
    const auto angles = anglesOfSides(a, b, c);
    return angles && triangle(out, a, b, c, *angles, true);
}

} // namespace

// The three sides: typed, or the third one worked out from an angle; the angles from the
// sides, or around the angle typed.
bool figure(Builder& out, Method method) {
    switch (method) {
    case Method::EquilateralByInradius: {
        const auto r = out.input(0);
        if (!r) return false;
        const double side = 2 * std::sqrt(3.0) * *r;
        if (!triangle(out, side, side, side, {60, 60, 60}, true)) return false;
        const QPointF centre(side / 2, *r);
        out.line(Stroke::Dimension, {centre, QPointF(side / 2, 0)});
        out.label(named(QStringLiteral("r"), *r), centre, QPointF(1, 0.3));
        return true;
    }
    case Method::EquilateralByCircumradius: {
        const auto R = out.input(0);
        if (!R) return false;
        const double side = std::sqrt(3.0) * *R;
        if (!triangle(out, side, side, side, {60, 60, 60}, true)) return false;
        const QPointF centre(side / 2, *R / 2);
        out.line(Stroke::Dimension, {centre, QPointF(0, 0)});
        out.label(named(QStringLiteral("R"), *R), (centre + QPointF(0, 0)) / 2, QPointF(0.3, 1));
        return true;
    }
    case Method::RightTriangleBySideAndAngle: {
        // The right angle lies at C, between the legs a and b.
        const auto a = out.input(0), A = out.input(1), b = out.quantity(OtherLeg),
                   c = out.result(Field::Hypotenuse);
        return a && A && b && c && triangle(out, *a, *b, *c, {*A, 90 - *A, 90}, true);
    }
    case Method::TriangleByAngleA: {
        const auto A = out.input(0), a = out.quantity(ThirdSide), b = out.input(1),
                   c = out.input(2);
        if (!(A && a && b && c)) return false;
        const auto [B, C] = anglesBeside(*b, *c, *A);
        return triangle(out, *a, *b, *c, {*A, B, C}, true);
    }
    case Method::TriangleByAngleB: {
        const auto a = out.input(0), B = out.input(1), b = out.quantity(ThirdSide),
                   c = out.input(2);
        if (!(a && B && b && c)) return false;
        const auto [A, C] = anglesBeside(*a, *c, *B);
        return triangle(out, *a, *b, *c, {A, *B, C}, true);
    }
    case Method::TriangleByAngleC: {
        const auto a = out.input(0), b = out.input(1), C = out.input(2),
                   c = out.quantity(ThirdSide);
        if (!(a && b && C && c)) return false;
        const auto [A, B] = anglesBeside(*a, *b, *C);
        return triangle(out, *a, *b, *c, {A, B, *C}, true);
    }
    default: {
        // A side Calculate writes back into an empty slot comes with a failure: the run
        // that draws has all three typed.
        const auto a = out.input(0), b = out.input(1), c = out.input(2);
        return a && b && c && bySides(out, *a, *b, *c);
    }
    }
}

} // namespace geo::family::triangle
