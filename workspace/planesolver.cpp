/*
 * Solves the circle and sector variants. Each branch first registers its inputs as named terms in
 * the working through given(), then tests them with valid(). When the test holds, it writes the
 * variant's title and one value caption per field. When it fails, it writes the failure title and
 * the idle captions of the same fields. The sector then decides its verdict field on its own.
 */
#include "workspace/solvers.h"
#include "workspace/solverstatements.h"

namespace geo {
namespace {

using namespace solving;

void circle(Statements& out, Method method, const InputValues& v) {
    const Term pi = piTerm();
    // By radius, slot 0 is r; the other method reads slot 0 as a diameter. With r = 2: the area is
    // π × 2 × 2 ≈ 12.566, the circumference is π × 2 × 2 ≈ 12.566 and the diameter is 4.
    if (method == Method::CircleByRadius) {
        const Term r = out.given("r", v[0]);
        if (out.valid([&] { return greater(r, 0); })) {
            out.succeed();
            out.show(Field::Area, [&] { return pi * r * r; });
            out.show(Field::Circumference, [&] { return pi * r * 2; });
            out.show(Field::Diameter, [&] { return r * 2; });
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Diameter});
        }
    } else {
        const Term d = out.given("d", v[0]);
        if (out.valid([&] { return greater(d, 0); })) {
            out.succeed();
            // d = 4 gives the same area as r = 2, because each half is written out as d ÷ 2.
            out.show(Field::Area, [&] { return pi * (d / 2) * (d / 2); });
            out.show(Field::Circumference, [&] { return pi * d; });
            out.show(Field::Radius, [&] { return d / 2; });
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Radius});
        }
    }
}

void sector(Statements& out, const InputValues& v) {
    const Term pi = piTerm();
    // θ is recorded as an angle, in degrees, as the 360 bound below shows.
    const Term r = out.given("r", v[0]), theta = out.given("θ", v[1], true);
    if (out.valid(
            [&] { return allOf(greater(r, 0), greater(theta, 0), lessOrEqual(theta, 360)); })) {
        out.succeed();
        // With r = 2 and θ = 90: the area is 90 × π × 4 ÷ 360 = π ≈ 3.142, the arc is 90 × π × 2 ÷
        // 180 = π, and the circumference adds both radii: π + 4 ≈ 7.142.
        out.show(Field::Area, [&] { return theta * pi * r * r / 360; });
        out.show(Field::Circumference, [&] { return theta * pi * r / 180 + r + r; });
        out.show(Field::ArcLength, [&] { return theta * pi * r / 180; });
    } else {
        out.fail({Field::Area, Field::Circumference, Field::ArcLength});
    }
    // θ = 360 passes the validity test above and also names a full circle here; the check's
    // comparisons go into the working as the verdict's reason.
    if (const Check full = allOf(greater(r, 0), greater(theta, 0), equal(theta, 360)))
        out.verdict(Variant::Circle, full);
    else
        out.idle(Field::Determine);
}

} // namespace

void solveQuadrilateralOrCircle(SolverOutput& output, const Selection& selection,
                                const InputValues& values) {
    Statements out(output);
    // Any other variant writes nothing at all, so it keeps neither a title nor a caption from this
    // call.
    switch (selection.variant) {
    case Variant::Circle:
        circle(out, selection.method, values);
        break;
    case Variant::Sector:
        sector(out, values);
        break;
    default:
        break; // not a plane figure of these two families
    }
}

} // namespace geo
