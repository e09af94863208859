#pragma once

#include <QString>

#include <array>
#include <cmath>
#include <optional>

// The maths of the function graphing window: the seven families, their formulas, the
// intercept line, the verdict, the evaluation at a point and the scale box rules. Every
// failing step follows the statement-level failure rule: its target keeps its value.

namespace geo::graph {

enum class Family { Linear, Quadratic, Cubics, Sine, Cosine, Tangent, Exponential };
inline constexpr int familyCount = 7;

struct FamilyInfo {
    const char* item;                // text in `combotype`, translated where shown ("Graph")
    QString title;                   // formula shown in `labelv`
    int boxes;                       // `tx(0)` .. `tx(boxes - 1)` are shown
    std::array<QString, 4> captions; // `lb0` .. `lb3`
    bool trigonometric;              // set up by `showtrigparameters`
};
const FamilyInfo& familyInfo(Family family);

// The title of parameters that make no function, in the user's language.
QString notAFunction();

// p0..p3 (`graphparameters`): k, b / a, b, c / a, b, c, d / A, ω, φ, M / a.
using Parameters = std::array<double, 4>;

// Refreshes p0..p3 with the lenient values of the four boxes; a reading that fails
// (a number beyond a double) leaves that parameter as it was.
void readParameters(Parameters& parameters, const std::array<QString, 4>& texts);

// The family's formula in plain doubles. Every operation in it propagates a failure
// (overflow, 0 to a negative power, a negative base to a fractional power) as an
// infinity or a NaN, so a result that is not finite is a failed computation.
inline double formula(Family family, const Parameters& p, double x) {
    switch (family) {
    case Family::Linear:
        return p[0] * x + p[1];
    case Family::Quadratic:
        return p[0] * (x * x) + p[1] * x + p[2];
    case Family::Cubics:
        return p[0] * std::pow(x, 3.0) + p[1] * (x * x) + p[2] * x + p[3];
    case Family::Sine:
        return p[0] * std::sin(p[1] * x + p[2]) + p[3];
    case Family::Cosine:
        return p[0] * std::cos(p[1] * x + p[2]) + p[3];
    case Family::Tangent:
        return p[0] * std::tan(p[1] * x + p[2]) + p[3];
    case Family::Exponential:
        return std::pow(p[0], x);
    }
    return NAN;
}

// y at x, or nothing when the computation fails. Angles are radians.
std::optional<double> valueAt(Family family, const Parameters& p, double x);

// The text of `pf` after a plot; nothing when this step leaves `pf` unchanged.
std::optional<QString> interceptText(Family family, const Parameters& p);

// False for parameters that make no function of the family ("Not a Function").
bool isFunction(Family family, const Parameters& p);

// What Plot ends with: a function is drawn, and `pf` shows its intercepts where the family
// has a text for them (nothing: `pf` keeps its text). Parameters that make no function
// leave the bare plane, an empty `pf` and the title "Not a Function".
struct PlotOutcome {
    bool drawn = false;
    std::optional<QString> intercepts;
};
PlotOutcome plotOutcome(Family family, const Parameters& p);

// The text of `pf` after evaluating at the lenient value of `xText`; nothing when `pf`
// keeps its text (the trigonometric families, or a failed computation).
std::optional<QString> evaluationText(Family family, const Parameters& p, const QString& xText);

// The scroll bar value that the scale text asks for, or nothing when the scroll bar
// refuses it (a value that rounds to 0).
std::optional<int> scrollValueFor(const QString& scaleText);

// The half-width s of the plane read from the scale text: strictly (`loadcoordinates`) or
// leniently (`redrawcoordinates`); nothing when the reading fails or the value lies beyond
// single precision, and s then keeps its value.
std::optional<float> strictHalfRange(const QString& scaleText);
std::optional<float> lenientHalfRange(const QString& scaleText);

// A half-width of 0 or less (a text such as "0" or "-5" typed while the scroll bar stands
// at 1) would make the sampling step 0 or negative: the plane then works at 1, the value the
// scroll bar shows.
inline double usableHalfRange(float s) {
    return s > 0 ? double(s) : 1.0;
}

} // namespace geo::graph
