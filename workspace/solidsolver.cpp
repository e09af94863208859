/*
 * Solves the frustum of a cone. Slot 0 holds the small radius r, slot 1 the large radius R, and
 * slot 2 either the height or the generatrix, depending on the method. Each branch tests its
 * inputs with valid(), then writes the title and four value captions. On failure it writes the
 * failure title and idles the same four fields. Any other variant writes nothing.
 */
#include "workspace/solvers.h"
#include "workspace/solverstatements.h"

namespace geo {
namespace {

using namespace solving;

void frustum(Statements& out, Method method, const InputValues& v) {
    const Term pi = piTerm(), oneThirdPi = oneThirdPiTerm();
    const Term r = out.given("r", v[0]), R = out.given("R", v[1]);
    if (method == Method::FrustumByHeight) {
        const Term h = out.given("h", v[2]);
        if (out.valid(
                [&] { return allOf(greater(r, 0), greater(R, 0), greater(h, 0), less(r, R)); })) {
            // A lambda rather than a value: the root, and its let step, are computed inside each
            // show() that calls it. A failing root is then caught there and costs only that field.
            // With r = 1, R = 2 and h = 3, l = √(9 + 1) ≈ 3.162.
            const auto l = [&] { return out.let("l", sqrt(square(h) + square(R - r))); };
            out.succeed();
            // Same example: 1 ÷ 3 × π × 3 × (1 + 4 + 2) = 7π ≈ 21.99, and the basal area is 4π ≈
            // 12.57.
            out.show(Field::Volume,
                     [&] { return oneThirdPi * h * (square(r) + square(R) + r * R); });
            out.show(Field::SurfaceArea,
                     [&] { return pi * (r * l() + R * l() + square(r) + square(R)); });
            out.show(Field::BasalArea, [&] { return pi * square(R); });
            out.show(Field::Generatrix, [&] { return l(); });
        } else {
            out.fail({Field::Volume, Field::SurfaceArea, Field::BasalArea, Field::Generatrix});
        }
    } else {
        const Term l = out.given("l", v[2]);
        // A generatrix shorter than R - r passes the test; the height's root then fails and
        // only the measures that need no height are written.
        if (out.valid(
                [&] { return allOf(greater(r, 0), greater(R, 0), greater(l, 0), less(r, R)); })) {
            // The inverse of the first branch: with l = √10, r = 1 and R = 2, h = √(10 − 1) = 3.
            const auto h = [&] { return out.let("h", sqrt(square(l) - square(R - r))); };
            out.succeed();
            out.show(Field::Volume,
                     [&] { return oneThirdPi * h() * (square(R) + square(r) + r * R); });
            out.show(Field::SurfaceArea,
                     [&] { return pi * (r * l + R * l + square(r) + square(R)); });
            out.show(Field::BasalArea, [&] { return pi * square(R); });
            // This method reports the height where the other reports the generatrix.
            out.show(Field::Side0h, [&] { return h(); });
        } else {
            out.fail({Field::Volume, Field::SurfaceArea, Field::BasalArea, Field::Side0h});
        }
    }
}

} // namespace

void solveSolid(SolverOutput& output, const Selection& selection, const InputValues& values) {
    Statements out(output);
    switch (selection.variant) {
    case Variant::FrustumOfACone:
        frustum(out, selection.method, values);
        break;
    default:
        break; // not a solid
    }
}

} // namespace geo
