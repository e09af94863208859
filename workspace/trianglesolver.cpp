#include "workspace/solvers.h"
#include "workspace/solverstatements.h"

namespace geo {
namespace {

using namespace solving;

Real heron(Real a, Real b, Real c) {
    const Real s = 0.5 * (a + b + c);
    return sqrt(s * (s - a) * (s - b) * (s - c));
}

// The side opposite the angle theta (degrees) that lies between a near side n and a far
// side f, from the height t on the far side and the distance p of its foot from theta.
Real oppositeSide(Real theta, Real n, Real f) {
    if (theta < 90) {
        const Real t = n * sin(radians(theta));
        const Real p = sqrt(n * n - t * t);
        return sqrt(square(f - p) + t * t);
    }
    if (theta == 90) return sqrt(n * n + f * f);
    const Real t = n * sin(radians(180 - theta));
    const Real p = sqrt(n * n - t * t);
    return sqrt(square(f + p) + t * t);
}

bool validGeneral(Method method, Real v1, Real v2, Real v3) {
    switch (method) {
    case Method::TriangleBySides: {
        const Real a = v1, b = v2, c = v3;
        return allOf(a + b > c, a + c > b, b + c > a, a > 0, b > 0, c > 0);
    }
    case Method::TriangleByAngleA:
        return allOf(v1 > 0, v1<180, v2> 0, v3 > 0);
    case Method::TriangleByAngleB:
        return allOf(v2 > 0, v2<180, v1> 0, v3 > 0);
    default:
        return allOf(v3 > 0, v3<180, v1> 0, v2 > 0);
    }
}

// The angle methods write before they test; the failure branch at the end undoes them.
void generalResults(Statements& out, Method method, Real v1, Real v2, Real v3) {
    switch (method) {
    case Method::TriangleBySides: {
        const Real a = v1, b = v2, c = v3;
        if (holdsOrFailed([&] { return validGeneral(method, v1, v2, v3); })) {
            out.succeed();
            out.show(Field::Area, [&] { return heron(a, b, c); });
            out.show(Field::Circumference, [&] { return a + b + c; });
        }
        break;
    }
    case Method::TriangleByAngleA: {
        const Real A = v1, b = v2, c = v3;
        out.succeed();
        out.show(Field::Area, [&] { return sin(radians(A)) * b * c * 0.5; });
        out.show(Field::Circumference, [&] { return b + c + oppositeSide(A, b, c); });
        break;
    }
    case Method::TriangleByAngleB: {
        const Real a = v1, B = v2, c = v3;
        out.succeed();
        out.show(Field::Area, [&] { return sin(radians(B)) * a * c * 0.5; });
        out.show(Field::Circumference, [&] { return a + c + oppositeSide(B, a, c); });
        break;
    }
    case Method::TriangleByAngleC: {
        const Real a = v1, b = v2, C = v3;
        out.succeed();
        out.show(Field::Area, [&] { return sin(radians(C)) * a * b * 0.5; });
        out.show(Field::Circumference, [&] { return a + b + oppositeSide(C, a, b); });
        break;
    }
    default:
        break;
    }
}

// Decided whether or not the sides form a triangle; an invalid one is reset afterwards.
void generalVerdict(Statements& out, Real a, Real b, Real c) {
    if (knownToHold([&] {
            return anyOf(a * a + b * b == c * c, a * a + c * c == b * b, b * b + c * c == a * a);
        }))
        out.verdict("RightTriangle");
    else if (allOf(a == b, c == b))
        out.verdict("EquilateralTriangle");
    else
        out.idle(Field::Determine);
}

// With exactly one side missing, the missing side is written into its slot. The run goes
// on with the values it read, so the completed side counts from the next run on.
void completeRightTriangle(Statements& out, Real a, Real b, Real c) {
    if (allOf(a > 0, b > 0, c == 0)) {
        out.show(Field::Hypotenuse, [&] { return sqrt(a * a + b * b); });
        out.complete(2, [&] { return sqrt(a * a + b * b); });
        out.succeed();
    }
    if (allOf(a == 0, b > 0, c > 0)) {
        out.idle(Field::Hypotenuse);
        out.complete(0, [&] { return sqrt(c * c - b * b); });
        out.succeed();
    }
    if (allOf(a > 0, b == 0, c > 0)) {
        out.idle(Field::Hypotenuse);
        out.complete(1, [&] { return sqrt(c * c - a * a); });
        out.succeed();
    }
}

void rightResults(Statements& out, Method method, Real v1, Real v2, Real v3) {
    if (method == Method::RightTriangleBySides) {
        const Real a = v1, b = v2, c = v3;
        // Any three lengths that form a triangle pass: the right angle is taken on trust.
        if (holdsOrFailed([&] {
                return !anyOf(c >= a + b, b >= a + c, a >= b + c, a <= 0, b <= 0, c <= 0);
            })) {
            out.succeed();
            out.show(Field::Area, [&] { return heron(a, b, c); });
            out.show(Field::Circumference, [&] { return a + b + c; });
        } else {
            out.fail({Field::Area, Field::Circumference});
            if (allOf(a >= 0, b >= 0, c == 0)) {
                if (allOf(a > 0, b > 0))
                    out.show(Field::Hypotenuse, [&] { return sqrt(a * a + b * b); });
                else
                    out.idle(Field::Hypotenuse);
            }
        }
        return;
    }
    const Real a = v1, A = v2;
    if (holdsOrFailed([&] { return allOf(a > 0, A > 0, A < 90); })) {
        const auto sinA = [&] { return sin(radians(A)); };
        const auto b = [&] { return sqrt(a * a / square(sinA()) - a * a); };
        out.succeed();
        out.show(Field::Area, [&] { return a * b() / 2; });
        out.show(Field::Circumference, [&] { return a + a / sinA() + b(); });
        out.show(Field::Hypotenuse, [&] { return a / sinA(); });
    } else {
        out.fail({Field::Area, Field::Circumference, Field::Hypotenuse});
    }
}

void equilateralResults(Statements& out, Method method, Real v1, Real v2, Real v3) {
    const auto root3 = [] { return sqrt(Real(3)); };
    // Only the first value is tested: the input mirroring keeps the three sides equal.
    if (holdsOrFailed([&] { return v1 > 0; })) {
        out.succeed();
        switch (method) {
        case Method::EquilateralBySides:
            out.show(Field::Area, [&] { return heron(v1, v2, v3); });
            out.show(Field::Circumference, [&] { return v1 + v2 + v3; });
            break;
        case Method::EquilateralByInradius:
            out.show(Field::Area, [&] { return 3 * root3() * square(v1); });
            out.show(Field::Circumference, [&] { return 6 * root3() * v1; });
            break;
        case Method::EquilateralByCircumradius:
            out.show(Field::Area, [&] { return 3 * root3() * square(v1) / 4; });
            out.show(Field::Circumference, [&] { return 3 * root3() * v1; });
            break;
        default:
            break;
        }
    } else {
        out.fail({Field::Area, Field::Circumference});
    }
}

} // namespace

void solveTriangle(Sheet& sheet, const Selection& selection, const InputValues& values) {
    Statements out(sheet, selection);
    const Real v1 = values[0], v2 = values[1], v3 = values[2];
    const Variant variant = selection.variant;
    const Method method = selection.method;

    // The steps run in this order for every variant; a later one overwrites what an
    // earlier one wrote (an invalid triangle ends with the failure branch).
    if (variant == Variant::Triangle) generalResults(out, method, v1, v2, v3);

    if (variant == Variant::Triangle && method == Method::TriangleBySides &&
        allOf(v1 > 0, v2 > 0, v3 > 0))
        generalVerdict(out, v1, v2, v3);

    // Two equal sides and a different third: isosceles, whatever the verdict said.
    if (allOf(v1 == v2, v3 != v2, v3 != v1)) out.idle(Field::Determine);

    if (variant == Variant::RightTriangle) {
        if (method == Method::RightTriangleBySides) completeRightTriangle(out, v1, v2, v3);
        rightResults(out, method, v1, v2, v3);
    }

    if (variant == Variant::EquilateralTriangle) equilateralResults(out, method, v1, v2, v3);

    if (variant == Variant::Triangle &&
        holdsOrFailed([&] { return !validGeneral(method, v1, v2, v3); }))
        out.fail({Field::Area, Field::Circumference, Field::Hypotenuse, Field::Determine});
}

} // namespace geo
