#include "workspace/solvers.h"
#include "workspace/solverstatements.h"

#include <utility>

namespace geo {
namespace {

using namespace solving;

// The symbols of the cone's two slots.
std::pair<const char*, const char*> coneSymbols(Method method) {
    switch (method) {
    case Method::ConeByRadiusAndHeight:
        return {"r", "h"};
    case Method::ConeByDiameterAndHeight:
        return {"d", "h"};
    case Method::ConeByRadiusAndGeneratrix:
        return {"r", "l"};
    case Method::ConeByDiameterAndGeneratrix:
        return {"d", "l"};
    default:
        return {"h", "l"};
    }
}

// The cone computes first and tests afterwards: a failing test overwrites what was written.
void cone(Statements& out, Method method, const InputValues& v) {
    const Term pi = piTerm(), oneThirdPi = oneThirdPiTerm();
    const auto [symbol1, symbol2] = coneSymbols(method);
    const Term v1 = out.given(symbol1, v[0]), v2 = out.given(symbol2, v[1]);

    out.succeed();
    switch (method) {
    case Method::ConeByRadiusAndHeight: {
        const Term &r = v1, &h = v2;
        out.show(Field::Volume, [&] { return pi * square(r) * h / 3; });
        out.show(Field::SurfaceArea, [&] { return pi * r * (r + sqrt(square(r) + square(h))); });
        out.show(Field::BasalArea, [&] { return pi * square(r); });
        out.show(Field::Generatrix, [&] { return sqrt(square(r) + square(h)); });
        break;
    }
    case Method::ConeByDiameterAndHeight: {
        const Term &d = v1, &h = v2;
        out.show(Field::Volume, [&] { return pi * h * square(d) / 12; });
        out.show(Field::SurfaceArea,
                 [&] { return pi * d / 2 * (d / 2 + sqrt(square(h) + square(d) / 4)); });
        out.show(Field::BasalArea, [&] { return pi * square(d) / 4; });
        out.show(Field::Generatrix, [&] { return sqrt(square(d / 2) + square(h)); });
        break;
    }
    case Method::ConeByRadiusAndGeneratrix: {
        const Term &r = v1, &l = v2;
        const auto h = [&] { return out.let("h", sqrt(square(l) - square(r))); };
        out.show(Field::Volume, [&] { return pi * square(r) * h() / 3; });
        out.show(Field::SurfaceArea, [&] { return pi * r * (r + l); });
        out.show(Field::BasalArea, [&] { return pi * square(r); });
        out.show(Field::Side0h, [&] { return h(); });
        break;
    }
    case Method::ConeByDiameterAndGeneratrix: {
        const Term &d = v1, &l = v2;
        const auto h = [&] { return out.let("h", sqrt(square(l) - square(d) / 4)); };
        out.show(Field::Volume, [&] { return oneThirdPi * square(d) / 4 * h(); });
        out.show(Field::SurfaceArea, [&] { return pi * d / 2 * (d / 2 + l); });
        out.show(Field::BasalArea, [&] { return pi * square(d) / 4; });
        out.show(Field::Side0h, [&] { return sqrt(square(l) - square(d / 2)); });
        break;
    }
    case Method::ConeByHeightAndGeneratrix: {
        const Term &h = v1, &l = v2;
        const auto r = [&] { return out.let("r", sqrt(square(l) - square(h))); };
        out.show(Field::Volume, [&] { return oneThirdPi * h * (square(l) - square(h)); });
        out.show(Field::SurfaceArea, [&] { return pi * ((square(l) - square(h)) + l * r()); });
        out.show(Field::BasalArea, [&] { return pi * (square(l) - square(h)); });
        out.show(Field::Radius, [&] { return r(); });
        break;
    }
    default:
        break;
    }

    const auto failure = [&] {
        out.fail({Field::Volume, Field::SurfaceArea, Field::BasalArea, Field::Generatrix,
                  Field::Side0h, Field::Radius});
    };
    if (out.invalid([&] { return anyOf(lessOrEqual(v1, 0), lessOrEqual(v2, 0)); })) failure();
    if (method == Method::ConeByRadiusAndGeneratrix ||
        method == Method::ConeByHeightAndGeneratrix) {
        if (out.invalid([&] { return greaterOrEqual(v1, v2); })) failure();
    }
    if (method == Method::ConeByDiameterAndGeneratrix) {
        if (out.invalid([&] { return lessOrEqual(v2, v1 / 2); })) failure();
    }
}

void frustum(Statements& out, Method method, const InputValues& v) {
    const Term pi = piTerm(), oneThirdPi = oneThirdPiTerm();
    const Term r = out.given("r", v[0]), R = out.given("R", v[1]);
    if (method == Method::FrustumByHeight) {
        const Term h = out.given("h", v[2]);
        if (out.valid(
                [&] { return allOf(greater(r, 0), greater(R, 0), greater(h, 0), less(r, R)); })) {
            const auto l = [&] { return out.let("l", sqrt(square(h) + square(R - r))); };
            out.succeed();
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
            const auto h = [&] { return out.let("h", sqrt(square(l) - square(R - r))); };
            out.succeed();
            out.show(Field::Volume,
                     [&] { return oneThirdPi * h() * (square(R) + square(r) + r * R); });
            out.show(Field::SurfaceArea,
                     [&] { return pi * (r * l + R * l + square(r) + square(R)); });
            out.show(Field::BasalArea, [&] { return pi * square(R); });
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
    case Variant::CircularCone:
        cone(out, selection.method, values);
        break;
    case Variant::FrustumOfACone:
        frustum(out, selection.method, values);
        break;
    default:
        break; // not a solid
    }
}

} // namespace geo
