#include "families/family.h"
#include "families/triangle/quantities.h"
#include "workspace/catalogueparts.h"
#include "workspace/solverstatements.h"

#include <algorithm>
#include <cmath>

// The triangle: any triangle by its sides or two sides and the angle between them, the right
// triangle by its sides or a side and an angle, the equilateral triangle by its sides or a
// radius.

namespace geo::family::triangle {
namespace {

using F = Field;
using L = SideLabel;
using M = Method;
using V = Variant;
using catalogue::sideA;
using catalogue::sideB;
using catalogue::sideC;
using catalogue::sideR1;
using catalogue::sideR2At1320;
using catalogue::sqCirc;
constexpr std::nullopt_t none = std::nullopt;

// clang-format off
constexpr SlotUse angleAAt1320{L::AngleA, "A", 1320};
constexpr SlotUse angleBAt1920{L::AngleB, "B", 1920};
constexpr SlotUse angleCAt2520{L::AngleC, "C", 2520};
constexpr SlotUse angleAInSlot2{L::AngleB, "A", 1920}; // the right triangle's angle, beside slot 2

constexpr ResultRow sqCircDet[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Determine, 4320}};
constexpr ResultRow sqCircHyp[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Hypotenuse, 4320}};

constexpr Configuration triangleMethods[] = {
    {M::TriangleBySides, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Side c"), {sideA, sideB, sideC, none}, 3000, sqCircDet, nullptr},
    {M::TriangleByAngleA, QT_TRANSLATE_NOOP("Catalogue", "A;Side b;Side c"), {angleAAt1320, sideB, sideC, none}, 3000, sqCirc, "( A < 180 )"},
    {M::TriangleByAngleB, QT_TRANSLATE_NOOP("Catalogue", "Side a;B;Side c"), {sideA, angleBAt1920, sideC, none}, 3000, sqCirc, "( B < 180 )"},
    {M::TriangleByAngleC, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;C"), {sideA, sideB, angleCAt2520, none}, 3000, sqCirc, "( C < 180 )"},
};
constexpr Configuration rightTriangleMethods[] = {
    {M::RightTriangleBySides, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Side c"), {sideA, sideB, sideC, none}, 3000, sqCircHyp, QT_TRANSLATE_NOOP("Catalogue", "( Side a < Side c ; Side b < Side c )")},
    {M::RightTriangleBySideAndAngle, QT_TRANSLATE_NOOP("Catalogue", "Side a;A"), {sideA, angleAInSlot2, none, none}, 2350, sqCircHyp, "( A < 90 )"},
};
constexpr Configuration equilateralMethods[] = {
    {M::EquilateralBySides, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Side c"), {sideA, sideB, sideC, none}, 3000, sqCirc, QT_TRANSLATE_NOOP("Catalogue", "Side a = Side b = Side c"), false, none, &catalogue::threeEqual},
    {M::EquilateralByInradius, QT_TRANSLATE_NOOP("Catalogue", "Side r"), {sideR1, none, none, none}, 1750, sqCirc, nullptr, false, none, &catalogue::threeEqual},
    {M::EquilateralByCircumradius, QT_TRANSLATE_NOOP("Catalogue", "Side R"), {sideR2At1320, none, none, none}, 1750, sqCirc, nullptr, false, none, &catalogue::threeEqual},
};

constexpr Field idle[] = {F::Area, F::Circumference, F::Hypotenuse, F::Determine};

constexpr VariantInfo variants[] = {
    {V::Triangle, Family::Triangle, QT_TRANSLATE_NOOP("Catalogue", "Triangle"), QT_TRANSLATE_NOOP("Catalogue", "Triangle(Triangle)"), Failure::NotATriangle, QT_TRANSLATE_NOOP("Catalogue", "Not a Triangle"), "Triangle-Triangle.jpg", "combomethodtriangle", triangleMethods, {true, 3, idle, true}},
    {V::RightTriangle, Family::Triangle, QT_TRANSLATE_NOOP("Catalogue", "RightTriangle"), QT_TRANSLATE_NOOP("Catalogue", "Triangle(RightTriangle)"), Failure::NotATriangle, QT_TRANSLATE_NOOP("Catalogue", "Not a Triangle"), "Triangle-RightTriangle.jpg", "combomethodtrianglerighttriangle", rightTriangleMethods, {true, 3, idle}},
    {V::EquilateralTriangle, Family::Triangle, QT_TRANSLATE_NOOP("Catalogue", "EquilateralTriangle"), QT_TRANSLATE_NOOP("Catalogue", "Triangle(EquilateralTriangle)"), Failure::NotATriangle, QT_TRANSLATE_NOOP("Catalogue", "Not a Triangle"), "Triangle-EquilateralTriangle.jpg", "combomethodtriangleequilateraltriangle", equilateralMethods, {true, 3, idle}},
};

constexpr FamilyInfo row{Family::Triangle, QT_TRANSLATE_NOOP("Catalogue", "Triangle"), "Striangle", QT_TRANSLATE_NOOP("Catalogue", "Triangle"), RailCaption::Large, 600, "combotriangle", variants, VariantChoice::Selection, true, "Formula for Triangle.jpg", 8385};
// clang-format on

using namespace solving;

// Heron's formula, with the half perimeter p as its own step.
Term heron(Statements& out, const Term& a, const Term& b, const Term& c) {
    const Term p = out.let("p", 0.5 * (a + b + c));
    return sqrt(p * (p - a) * (p - b) * (p - c));
}

// The side opposite the angle theta (degrees) that lies between a near side n and a far
// side f, from the height t on the far side and the distance q of its foot from theta.
Term oppositeSide(Statements& out, const Term& theta, const Term& n, const Term& f) {
    if (theta.value() < 90) {
        const Term t = out.let("t", n * sin(radians(theta)));
        const Term q = out.let("q", sqrt(n * n - t * t));
        return sqrt(square(f - q) + t * t);
    }
    if (theta.value() == 90) return sqrt(n * n + f * f);
    const Term t = out.let("t", n * sin(radians(180 - theta)));
    const Term q = out.let("q", sqrt(n * n - t * t));
    return sqrt(square(f + q) + t * t);
}

// The three slots under the symbols of the method's side labels.
struct Inputs {
    Term x1, x2, x3;
};

Inputs inputs(Statements& out, Method method, Real v1, Real v2, Real v3) {
    switch (method) {
    case Method::TriangleByAngleA:
        return {out.input(0, "A", v1, true), out.input(1, "b", v2), out.input(2, "c", v3)};
    case Method::TriangleByAngleB:
        return {out.input(0, "a", v1), out.input(1, "B", v2, true), out.input(2, "c", v3)};
    case Method::TriangleByAngleC:
        return {out.input(0, "a", v1), out.input(1, "b", v2), out.input(2, "C", v3, true)};
    case Method::RightTriangleBySideAndAngle:
        return {out.input(0, "a", v1), out.input(1, "A", v2, true), Term::symbol(QString(), v3)};
    case Method::EquilateralByInradius:
        return {out.input(0, "r", v1), Term::symbol(QString(), v2), Term::symbol(QString(), v3)};
    case Method::EquilateralByCircumradius:
        return {out.input(0, "R", v1), Term::symbol(QString(), v2), Term::symbol(QString(), v3)};
    default:
        return {out.input(0, "a", v1), out.input(1, "b", v2), out.input(2, "c", v3)};
    }
}

Check validGeneral(Method method, const Inputs& in) {
    switch (method) {
    case Method::TriangleBySides: {
        const Term &a = in.x1, &b = in.x2, &c = in.x3;
        return allOf(greater(a + b, c), greater(a + c, b), greater(b + c, a), greater(a, 0),
                     greater(b, 0), greater(c, 0));
    }
    case Method::TriangleByAngleA:
        return allOf(greater(in.x1, 0), less(in.x1, 180), greater(in.x2, 0), greater(in.x3, 0));
    case Method::TriangleByAngleB:
        return allOf(greater(in.x2, 0), less(in.x2, 180), greater(in.x1, 0), greater(in.x3, 0));
    default:
        return allOf(greater(in.x3, 0), less(in.x3, 180), greater(in.x1, 0), greater(in.x2, 0));
    }
}

// The angle methods write before they test; the failure branch at the end undoes them.
void generalResults(Statements& out, Method method, const Inputs& in) {
    switch (method) {
    case Method::TriangleBySides: {
        const Term &a = in.x1, &b = in.x2, &c = in.x3;
        if (out.valid([&] { return validGeneral(method, in); })) {
            out.succeed();
            out.show(Field::Area, [&] { return heron(out, a, b, c); });
            out.show(Field::Circumference, [&] { return a + b + c; });
        }
        break;
    }
    case Method::TriangleByAngleA: {
        const Term &A = in.x1, &b = in.x2, &c = in.x3;
        out.succeed();
        out.show(Field::Area, [&] { return sin(radians(A)) * b * c * 0.5; });
        out.show(Field::Circumference,
                 [&] { return b + c + out.let(ThirdSide, "a", oppositeSide(out, A, b, c)); });
        break;
    }
    case Method::TriangleByAngleB: {
        const Term &a = in.x1, &B = in.x2, &c = in.x3;
        out.succeed();
        out.show(Field::Area, [&] { return sin(radians(B)) * a * c * 0.5; });
        out.show(Field::Circumference,
                 [&] { return a + c + out.let(ThirdSide, "b", oppositeSide(out, B, a, c)); });
        break;
    }
    case Method::TriangleByAngleC: {
        const Term &a = in.x1, &b = in.x2, &C = in.x3;
        out.succeed();
        out.show(Field::Area, [&] { return sin(radians(C)) * a * b * 0.5; });
        out.show(Field::Circumference,
                 [&] { return a + b + out.let(ThirdSide, "c", oppositeSide(out, C, a, b)); });
        break;
    }
    default:
        break;
    }
}

// Whether x² + y² = z², compared exactly as doubles, on the sides scaled by 2^e (the longest
// into [1, 2)). Where no square leaves the normal range of a double the outcome is the
// unscaled one bit for bit; sides so small that their squares would underflow (and make
// 0 + 0 = 0 of any three) or so large that they would overflow are compared all the same.
// The comparison is written with the sides as given.
Check sumOfSquares(const Term& x, const Term& y, const Term& z, int e) {
    const auto test = [&](const auto& text) {
        const auto side = [&](const Term& t) {
            return Term::constant(std::ldexp(t.value().value(), e), text(t), Term::Rank::Atom);
        };
        return equal(square(side(x)) + square(side(y)), square(side(z)));
    };
    const Check inSymbols = test([](const Term& t) { return t.formula(); });
    const Check inNumbers = test([](const Term& t) { return t.numbers(); });
    const bool holds = static_cast<bool>(inNumbers);
    return Check(holds, {Condition{inSymbols.why().front().formula, inNumbers.why().front().numbers,
                                   holds}});
}

// Decided whether or not the sides form a triangle; an invalid one is reset afterwards.
// A triangle has one right angle at most: the first comparison that holds names it.
void generalVerdict(Statements& out, const Inputs& in) {
    const Term &a = in.x1, &b = in.x2, &c = in.x3;
    const int e = -std::ilogb(std::max({a.value().value(), b.value().value(), c.value().value()}));
    Check right;
    if (knownToHold([&] {
            for (const Check& test :
                 {sumOfSquares(a, b, c, e), sumOfSquares(a, c, b, e), sumOfSquares(b, c, a, e)})
                if (test) {
                    right = test;
                    break;
                }
            return static_cast<bool>(right);
        }))
        out.verdict(Variant::RightTriangle, right);
    else if (const Check sameSides = allOf(equal(a, b), equal(c, b)))
        out.verdict(Variant::EquilateralTriangle, sameSides);
    else
        out.idle(Field::Determine);
}

// With exactly one side missing, the missing side is written into its slot. The run goes
// on with the values it read, so the completed side counts from the next run on.
void completeRightTriangle(Statements& out, const Inputs& in, Real v1, Real v2, Real v3) {
    const Term &a = in.x1, &b = in.x2, &c = in.x3;
    if (allOf(v1 > 0, v2 > 0, v3 == 0)) {
        out.show(Field::Hypotenuse, [&] { return sqrt(square(a) + square(b)); });
        out.complete(2, "c", [&] { return sqrt(square(a) + square(b)); });
        out.succeed();
    }
    if (allOf(v1 == 0, v2 > 0, v3 > 0)) {
        out.idle(Field::Hypotenuse);
        out.complete(0, "a", [&] { return sqrt(square(c) - square(b)); });
        out.succeed();
    }
    if (allOf(v1 > 0, v2 == 0, v3 > 0)) {
        out.idle(Field::Hypotenuse);
        out.complete(1, "b", [&] { return sqrt(square(c) - square(a)); });
        out.succeed();
    }
}

void rightResults(Statements& out, Method method, const Inputs& in) {
    if (method == Method::RightTriangleBySides) {
        const Term &a = in.x1, &b = in.x2, &c = in.x3;
        // Any three lengths that form a triangle pass: the right angle is taken on trust.
        if (out.valid([&] {
                return !anyOf(greaterOrEqual(c, a + b), greaterOrEqual(b, a + c),
                              greaterOrEqual(a, b + c), lessOrEqual(a, 0), lessOrEqual(b, 0),
                              lessOrEqual(c, 0));
            })) {
            out.succeed();
            out.show(Field::Area, [&] { return heron(out, a, b, c); });
            out.show(Field::Circumference, [&] { return a + b + c; });
        } else {
            out.fail({Field::Area, Field::Circumference});
            if (allOf(a.value() >= 0, b.value() >= 0, c.value() == 0)) {
                if (allOf(a.value() > 0, b.value() > 0))
                    out.show(Field::Hypotenuse, [&] { return sqrt(square(a) + square(b)); });
                else
                    out.idle(Field::Hypotenuse);
            }
        }
        return;
    }
    const Term &a = in.x1, &A = in.x2;
    if (out.valid([&] { return allOf(greater(a, 0), greater(A, 0), less(A, 90)); })) {
        const auto sinA = [&] { return sin(radians(A)); };
        const auto b = [&] {
            return out.let(OtherLeg, "b", sqrt(square(a) / square(sinA()) - square(a)));
        };
        out.succeed();
        out.show(Field::Area, [&] { return a * b() / 2; });
        out.show(Field::Circumference, [&] { return a + a / sinA() + b(); });
        out.show(Field::Hypotenuse, [&] { return a / sinA(); });
    } else {
        out.fail({Field::Area, Field::Circumference, Field::Hypotenuse});
    }
}

void equilateralResults(Statements& out, Method method, const Inputs& in) {
    const auto root3 = [] { return sqrt(Term(3)); };
    const Term &x1 = in.x1, &x2 = in.x2, &x3 = in.x3;
    // Only the first value is tested: the input mirroring keeps the three sides equal.
    if (out.valid([&] { return greater(x1, 0); })) {
        out.succeed();
        switch (method) {
        case Method::EquilateralBySides:
            out.show(Field::Area, [&] { return heron(out, x1, x2, x3); });
            out.show(Field::Circumference, [&] { return x1 + x2 + x3; });
            break;
        case Method::EquilateralByInradius:
            out.show(Field::Area, [&] { return 3 * root3() * square(x1); });
            out.show(Field::Circumference, [&] { return 6 * root3() * x1; });
            break;
        case Method::EquilateralByCircumradius:
            out.show(Field::Area, [&] { return 3 * root3() * square(x1) / 4; });
            out.show(Field::Circumference, [&] { return 3 * root3() * x1; });
            break;
        default:
            break;
        }
    } else {
        out.fail({Field::Area, Field::Circumference});
    }
}

} // namespace

const FamilyInfo& catalogue() {
    return row;
}

void solve(SolverOutput& output, const Selection& selection, const InputValues& values) {
    Statements out(output);
    const Real v1 = values[0], v2 = values[1], v3 = values[2];
    const Variant variant = selection.variant;
    const Method method = selection.method;
    const Inputs in = inputs(out, method, v1, v2, v3);

    // The steps run in this order for every variant; a later one overwrites what an
    // earlier one wrote (an invalid triangle ends with the failure branch).
    if (variant == Variant::Triangle) generalResults(out, method, in);

    if (variant == Variant::Triangle && method == Method::TriangleBySides &&
        allOf(v1 > 0, v2 > 0, v3 > 0))
        generalVerdict(out, in);

    // Two equal sides and a different third: isosceles, whatever the verdict said.
    if (allOf(v1 == v2, v3 != v2, v3 != v1)) out.idle(Field::Determine);

    if (variant == Variant::RightTriangle) {
        if (method == Method::RightTriangleBySides) completeRightTriangle(out, in, v1, v2, v3);
        rightResults(out, method, in);
    }

    if (variant == Variant::EquilateralTriangle) equilateralResults(out, method, in);

    if (variant == Variant::Triangle && out.invalid([&] { return !validGeneral(method, in); }))
        out.fail({Field::Area, Field::Circumference, Field::Hypotenuse, Field::Determine});
}

} // namespace geo::family::triangle
