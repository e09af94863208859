/*
 * Describes the circular cone for the catalogue: one variant, and five methods that each take two
 * of radius or diameter, height and generatrix. solve() names the two inputs by method and writes
 * every result of the chosen method. Only then does it run the range checks; each failing check
 * marks all result fields as failed.
 */
#include "families/family.h"
#include "workspace/catalogueparts.h"
#include "workspace/solverstatements.h"

#include <utility>

// The circular cone: one variant, by two of its radius (or diameter), height and generatrix.

namespace geo::family::cone {
namespace {

using F = Field;
using catalogue::diameter;
using catalogue::heightAt1920;
using catalogue::radius;
using catalogue::solidGeneratrix;
using catalogue::solidHeight;
using catalogue::solidRadius;
// Marks an unused input slot.
constexpr std::nullopt_t none = std::nullopt;

// clang-format off
constexpr SlotUse generatrixAt2000{SideLabel::Generatrix, QT_TRANSLATE_NOOP("Catalogue", "Generatrix"), 2000};
// Used only when the height is the first slot (by height and generatrix); the other methods take
// heightAt1920.
constexpr SlotUse heightAt1320{SideLabel::Height, QT_TRANSLATE_NOOP("Catalogue", "Height"), 1320};

// The notes state the order of inputs that solve() checks for the three methods that take a
// generatrix.
constexpr Configuration methods[] = {
    {Method::ConeByRadiusAndHeight, QT_TRANSLATE_NOOP("Catalogue", "Radius;Height"), {radius, heightAt1920, none, none}, 2350, solidGeneratrix, nullptr},
    {Method::ConeByDiameterAndHeight, QT_TRANSLATE_NOOP("Catalogue", "Diameter;Height"), {diameter, heightAt1920, none, none}, 2350, solidGeneratrix, nullptr},
    {Method::ConeByRadiusAndGeneratrix, QT_TRANSLATE_NOOP("Catalogue", "Radius;Generatrix"), {radius, generatrixAt2000, none, none}, 2350, solidHeight, QT_TRANSLATE_NOOP("Catalogue", "( Side r < Side l )")},
    {Method::ConeByDiameterAndGeneratrix, QT_TRANSLATE_NOOP("Catalogue", "Diameter;Generatrix"), {diameter, generatrixAt2000, none, none}, 2350, solidHeight, QT_TRANSLATE_NOOP("Catalogue", "( Side d / 2 < Side l )")},
    {Method::ConeByHeightAndGeneratrix, QT_TRANSLATE_NOOP("Catalogue", "Height;Generatrix"), {heightAt1320, generatrixAt2000, none, none}, 2350, solidRadius, QT_TRANSLATE_NOOP("Catalogue", "( Side h < Side l )")},
};

constexpr Field idle[] = {F::Volume,   F::SurfaceArea, F::BasalArea, F::Radius,
                          F::Diameter, F::Generatrix,  F::Side0h};

constexpr VariantInfo variants[] = {
    {Variant::CircularCone, Family::CircularCone, QT_TRANSLATE_NOOP("Catalogue", "Circular Cone"), QT_TRANSLATE_NOOP("Catalogue", "Circular Cone"), Failure::NotACircularCone, QT_TRANSLATE_NOOP("Catalogue", "Not a Circular Cone"), "Circular Cone.jpg", "combomethodcircularcone", methods, {true, 2, idle}},
};

// A single variant, so there is no variant to choose.
constexpr FamilyInfo row{Family::CircularCone, QT_TRANSLATE_NOOP("Catalogue", "Circular Cone"), "Scircularcone", QT_TRANSLATE_NOOP("Catalogue", "Circular Cone"), RailCaption::Small, 4560, "combocircularcone", variants, VariantChoice::None, false, "Formula for Circular Cone.jpg", 6900};
// clang-format on

// The symbols of the cone's two slots.
std::pair<const char*, const char*> symbols(Method method) {
    // The default covers ConeByHeightAndGeneratrix and any other method.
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

} // namespace

const FamilyInfo& catalogue() {
    return row;
}

// The cone computes first and tests afterwards: a failing test overwrites what was written.
void solve(SolverOutput& output, const Selection& selection, const InputValues& v) {
    using namespace solving;
    Statements out(output);
    const Method method = selection.method;
    const Term pi = piTerm(), oneThirdPi = oneThirdPiTerm();
    const auto [symbol1, symbol2] = symbols(method);
    // Both inputs are read before any check, so they are recorded even when a check later fails.
    const Term v1 = out.input(0, symbol1, v[0]), v2 = out.input(1, symbol2, v[1]);

    out.succeed();
    switch (method) {
    case Method::ConeByRadiusAndHeight: {
        const Term &r = v1, &h = v2;
        // For r = 3 and h = 4: volume π · 9 · 4 / 3 = 12π, generatrix 5, surface area π · 3 · (3 +
        // 5) = 24π, basal area 9π.
        out.show(Field::Volume, [&] { return pi * square(r) * h / 3; });
        out.show(Field::SurfaceArea, [&] { return pi * r * (r + sqrt(square(r) + square(h))); });
        out.show(Field::BasalArea, [&] { return pi * square(r); });
        out.show(Field::Generatrix, [&] { return sqrt(square(r) + square(h)); });
        break;
    }
    case Method::ConeByDiameterAndHeight: {
        const Term &d = v1, &h = v2;
        // The same cone by diameter: d = 6 and h = 4 give volume π · 4 · 36 / 12 = 12π.
        out.show(Field::Volume, [&] { return pi * h * square(d) / 12; });
        out.show(Field::SurfaceArea,
                 [&] { return pi * d / 2 * (d / 2 + sqrt(square(h) + square(d) / 4)); });
        out.show(Field::BasalArea, [&] { return pi * square(d) / 4; });
        out.show(Field::Generatrix, [&] { return sqrt(square(d / 2) + square(h)); });
        break;
    }
    case Method::ConeByRadiusAndGeneratrix: {
        const Term &r = v1, &l = v2;
        // The height is derived as √(l² − r²) and named h in the working; r = 3 and l = 5 give h =
        // 4 and volume 12π.
        const auto h = [&] { return out.let("h", sqrt(square(l) - square(r))); };
        out.show(Field::Volume, [&] { return pi * square(r) * h() / 3; });
        out.show(Field::SurfaceArea, [&] { return pi * r * (r + l); });
        out.show(Field::BasalArea, [&] { return pi * square(r); });
        out.show(Field::Side0h, [&] { return h(); });
        break;
    }
    case Method::ConeByDiameterAndGeneratrix: {
        const Term &d = v1, &l = v2;
        // With d = 6 and l = 5, h = √(25 − 9) = 4. The Side0h row computes the same value
        // directly, without h().
        const auto h = [&] { return out.let("h", sqrt(square(l) - square(d) / 4)); };
        out.show(Field::Volume, [&] { return oneThirdPi * square(d) / 4 * h(); });
        out.show(Field::SurfaceArea, [&] { return pi * d / 2 * (d / 2 + l); });
        out.show(Field::BasalArea, [&] { return pi * square(d) / 4; });
        out.show(Field::Side0h, [&] { return sqrt(square(l) - square(d / 2)); });
        break;
    }
    case Method::ConeByHeightAndGeneratrix: {
        const Term &h = v1, &l = v2;
        // The radius squared is l² − h², so the volume and the basal area use that difference
        // without a root. For h = 4 and l = 5: r = 3, volume 12π, basal area 9π, surface area π(9
        // + 15) = 24π.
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

    // Marks all six result fields, including those the chosen method never shows.
    const auto failure = [&] {
        out.fail({Field::Volume, Field::SurfaceArea, Field::BasalArea, Field::Generatrix,
                  Field::Side0h, Field::Radius});
    };
    // Every input must be above 0. The checks are independent, so more than one can call
    // failure().
    if (out.invalid([&] { return anyOf(lessOrEqual(v1, 0), lessOrEqual(v2, 0)); })) failure();
    if (method == Method::ConeByRadiusAndGeneratrix ||
        method == Method::ConeByHeightAndGeneratrix) {
        // The radius or the height must be shorter than the generatrix: r = 5 with l = 5 is
        // refused, since the height would be 0.
        if (out.invalid([&] { return greaterOrEqual(v1, v2); })) failure();
    }
    if (method == Method::ConeByDiameterAndGeneratrix) {
        // Half the diameter must be shorter than the generatrix: d = 10 with l = 5 is refused.
        if (out.invalid([&] { return lessOrEqual(v2, v1 / 2); })) failure();
    }
}

} // namespace geo::family::cone
