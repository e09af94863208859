/*
 * Turns a family and its four parameters into the texts and values the graph window shows: the
 * intercept line, the function verdict, the y at a typed x, and the scale text read as a scroll
 * value or a single-precision half-width. Each step that may fail runs inside `attempt`, so a
 * failure leaves its target as it was. Optional results carry that rule outward: nothing means the
 * caller keeps the text or value it already shows. `familyInfo` indexes a static table by the
 * enum's order, so the rows must follow `Family` exactly.
 */
#include "tools/graph/graph.h"

#include "common/failure.h"
#include "common/numbers.h"
#include "common/real.h"

#include <QCoreApplication>

#include <cfloat>

namespace geo::graph {
namespace {

// The first prefix is followed by the value of y where x is 0, the second by the x values where y
// is 0; `joint` separates the two parts of one line.
const QString xIntercept = QStringLiteral("[ x = 0 ] y = ");
const QString yIntercept = QStringLiteral("[ y = 0 ] x = ");
const QString joint = QStringLiteral(" ; ");

// Single precision: a value beyond its range fails like an overflow.
std::optional<float> toSingle(double value) {
    // For example, 1e39 exceeds FLT_MAX (about 3.4e38) and gives nothing, while 3e38 converts.
    if (std::fabs(value) > double(FLT_MAX)) return std::nullopt;
    return float(value);
}

// Roots come from the quadratic formula in `Real`. For a = 1, b = 0, c = -4: D = 16, r0 = (4 - 0)
// / 2 = 2, r1 = (-0 - 4) / 2 = -2, and the first branch shows y = -4 and the roots 2 and -2.
std::optional<QString> quadraticIntercepts(const Parameters& p) {
    const Real a = p[0], b = p[1], c = p[2];
    // D is never stored: a failing D makes both roots fail and the test on it hold.
    const auto discriminant = [&] { return b * b - 4 * a * c; };
    Real r0, r1;
    // Each root is its own statement, so a failure in one leaves that root at its initial value
    // and does not stop the other.
    attempt([&] { r0 = (sqrt(discriminant()) - b) / (2 * a); });
    attempt([&] { r1 = (-b - sqrt(discriminant())) / (2 * a); });

    const QString yAxis = xIntercept + numberText(c);
    // When a and c have opposite signs, -4ac is positive, so D > 0 and there are two real roots;
    // when c is 0, one root is 0.
    if ((a > 0 && c < 0) || (a < 0 && c > 0) || c == 0)
        return yAxis + joint + yIntercept + numberText(r0) + QStringLiteral(" , ") + numberText(r1);
    // With a and c of the same sign, D may have either sign. For a = 1, b = -3, c = 2, D = 1, so
    // only the y value 2 is shown.
    if ((a > 0 && c > 0) || (a < 0 && c < 0)) {
        // The roots are shown only when they coincide.
        if (holdsOrFailed([&] { return discriminant() == 0; }))
            return yAxis + joint + yIntercept + numberText(r0);
        return yAxis;
    }
    // `plotOutcome` calls this only after `isFunction` has accepted a ≠ 0, so only a direct call
    // to `interceptText` reaches here.
    return std::nullopt; // a = 0 with c other than 0
}

} // namespace

QString notAFunction() {
    //: Fits about 290 pixels on one line; a longer text wraps.
    return QCoreApplication::translate("Graph", "Not a Function");
}

// The row order must match the `Family` enum, because the row is picked by the enum's integer
// value.
const FamilyInfo& familyInfo(Family family) {
    static const QString omega = QStringLiteral("ω =");
    static const QString phi = QStringLiteral("φ =");
    // clang-format off
    static const FamilyInfo rows[familyCount] = {
        //: The families of the function list, about 140 pixels wide.
        {QT_TRANSLATE_NOOP("Graph", "Linear Function"), QStringLiteral("y = k x + b"), 2, {QStringLiteral("k ="), QStringLiteral("b ="), {}, {}}, false},
        {QT_TRANSLATE_NOOP("Graph", "Quadratic Function"), QStringLiteral("y = a x ^ 2 + b x + c"), 3, {QStringLiteral("a ="), QStringLiteral("b ="), QStringLiteral("c ="), {}}, false},
        {QT_TRANSLATE_NOOP("Graph", "Cubics Function"), QStringLiteral("y = a x ^ 3 + b x ^ 2 + c x + d"), 4, {QStringLiteral("a ="), QStringLiteral("b ="), QStringLiteral("c ="), QStringLiteral("d =")}, false},
        {QT_TRANSLATE_NOOP("Graph", "Sine Function"), QStringLiteral("y = A Sin ( ω x + φ ) + M"), 4, {QStringLiteral("A ="), omega, phi, QStringLiteral("M =")}, true},
        {QT_TRANSLATE_NOOP("Graph", "Cosine Function"), QStringLiteral("y = A Cos ( ω x + φ ) + M"), 4, {QStringLiteral("A ="), omega, phi, QStringLiteral("M =")}, true},
        {QT_TRANSLATE_NOOP("Graph", "Tangent Function"), QStringLiteral("y = A Tan ( ω x + φ ) + M"), 4, {QStringLiteral("A ="), omega, phi, QStringLiteral("M =")}, true},
        {QT_TRANSLATE_NOOP("Graph", "Exponential Function"), QStringLiteral("y = a ^ x"), 1, {QStringLiteral("a ="), {}, {}, {}}, false},
    };
    // clang-format on
    return rows[int(family)];
}

// All four boxes are read, hidden ones too. Each read sits in its own `attempt`, so one box that
// fails keeps only its own parameter.
void readParameters(Parameters& parameters, const std::array<QString, 4>& texts) {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        attempt([&] { parameters[i] = lenientValue(texts[i]); });
}

// For example, Exponential with a = -2 at x = 0.5 gives NaN from `pow`, and the result is nothing.
std::optional<double> valueAt(Family family, const Parameters& p, double x) {
    const double y = formula(family, p, x);
    if (!std::isfinite(y)) return std::nullopt;
    return y;
}

std::optional<QString> interceptText(Family family, const Parameters& p) {
    switch (family) {
    // For k = 2 and b = 4, the line shows y = 4 at x = 0 and x = -2 at y = 0. If the computation
    // fails, `text` stays empty, so `pf` keeps its text.
    case Family::Linear: {
        std::optional<QString> text;
        attempt([&] {
            text = xIntercept + numberText(p[1]) + joint + yIntercept +
                   numberText(-Real(p[1]) / Real(p[0]));
        });
        return text;
    }
    case Family::Quadratic:
        return quadraticIntercepts(p);
    // a to the power 0 is 1 for any accepted base, and a ^ x has no root, so only the y value is
    // given.
    case Family::Exponential:
        return xIntercept + QStringLiteral("1");
    // These families have no intercept text, so `pf` keeps what it showed.
    case Family::Cubics:
    case Family::Sine:
    case Family::Cosine:
    case Family::Tangent:
        break;
    }
    return std::nullopt;
}

// The leading coefficient must be nonzero, and the trigonometric families also need ω nonzero. For
// example, an exponential base of 1 gives the constant y = 1 and is rejected.
bool isFunction(Family family, const Parameters& p) {
    switch (family) {
    case Family::Linear:
    case Family::Quadratic:
    case Family::Cubics:
        return p[0] != 0;
    case Family::Sine:
    case Family::Cosine:
    case Family::Tangent:
        return p[0] != 0 && p[1] != 0;
    case Family::Exponential:
        return p[0] > 0 && p[0] != 1;
    }
    return false;
}

// The default outcome is not drawn and carries no intercepts, which the window treats as "Not a
// Function".
PlotOutcome plotOutcome(Family family, const Parameters& p) {
    if (!isFunction(family, p)) return {};
    return {true, interceptText(family, p)};
}

// If the x text fails to read, x stays 0. For example, Quadratic with a = 1, b = 0, c = 0 and x
// text "3" gives "y = 9".
std::optional<QString> evaluationText(Family family, const Parameters& p, const QString& xText) {
    if (familyInfo(family).trigonometric) return std::nullopt;
    double x = 0;
    attempt([&] { x = lenientValue(xText); });
    const auto y = valueAt(family, p, x);
    if (!y) return std::nullopt;
    return QStringLiteral("y = ") + numberText(*y);
}

// The value is clamped to the scroll bar's range 1..30000 before rounding. For example, "12.5"
// gives 12 (ties go to even), while "0.4" stays above 0 but rounds to 0 and gives nothing.
std::optional<int> scrollValueFor(const QString& scaleText) {
    double v = 0;
    attempt([&] { v = lenientValue(scaleText); });
    if (v > 30000) v = 30000;
    if (v <= 0) v = 1;
    const auto value = toInt32(v); // halves to even
    if (!value || *value < 1) return std::nullopt;
    return int(*value);
}

std::optional<float> strictHalfRange(const QString& scaleText) {
    const auto v = strictValue(scaleText);
    return v ? toSingle(*v) : std::nullopt;
}

// Any text that fails to read, or a value beyond single precision, leaves `s` empty, and the
// caller keeps its half-width.
std::optional<float> lenientHalfRange(const QString& scaleText) {
    std::optional<float> s;
    attempt([&] { s = toSingle(lenientValue(scaleText)); });
    return s;
}

} // namespace geo::graph
