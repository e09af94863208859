/*
 * Describes the circle family for the catalogue and works out each method's results. The family
 * has two variants: the circle, by its radius or its diameter, and the sector, by its radius and
 * central angle. catalogue() hands out the constexpr row below. solve() wraps the solver's output
 * in Statements and sends the sector variant to sector() and every other selection to circle().
 */
#include "families/family.h"
#include "workspace/catalogueparts.h"
#include "workspace/solverstatements.h"

// The circle: the circle by its radius or its diameter, the sector by its radius and central
// angle.

namespace geo::family::circle {
namespace {

using F = Field;
using L = SideLabel;
using M = Method;
using V = Variant;
using catalogue::diameter;
using catalogue::noProcedure;
using catalogue::radius;
// Marks an unused input slot; each configuration lists four slots.
constexpr std::nullopt_t none = std::nullopt;

// clang-format off
constexpr SlotUse centralAngle{L::CentralAngle, /*: Two lines beside an input slot, 57 x 33 px: the run of blanks is where the line breaks. */ QT_TRANSLATE_NOOP("Catalogue", "  Central        Angle"), 1815};

// Each method shows the one of radius and diameter that was not typed as its third result.
constexpr ResultRow circleRadius[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Diameter, 4320}};
constexpr ResultRow circleDiameter[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Radius, 4320}};
// The sector adds a Determine row, which sector() fills with a verdict or leaves idle.
constexpr ResultRow sectorResults[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::ArcLength, 4320}, {F::Determine, 4800}};

// The last entry is a note on the inputs, like the cone's "( Side r < Side l )"; the circle's
// methods have none.
constexpr Configuration circleMethods[] = {
    {M::CircleByRadius, QT_TRANSLATE_NOOP("Catalogue", "Radius"), {radius, none, none, none}, 1750, circleRadius, nullptr},
    {M::CircleByDiameter, QT_TRANSLATE_NOOP("Catalogue", "Diameter"), {diameter, none, none, none}, 1750, circleDiameter, nullptr},
};
constexpr Configuration sectorMethods[] = {
    {M::SectorByRadiusAndAngle, QT_TRANSLATE_NOOP("Catalogue", "Radius;Central Angle"), {radius, centralAngle, none, none}, 2350, sectorResults, nullptr},
};
// Named in the circle variant's procedure entry; the sector variant has noProcedure instead.
constexpr Field idle[] = {F::Area, F::Circumference, F::Diameter, F::Radius, F::Determine};

constexpr VariantInfo variants[] = {
    {V::Circle, Family::Circle, QT_TRANSLATE_NOOP("Catalogue", "Circle"), QT_TRANSLATE_NOOP("Catalogue", "Circle(Circle)"), Failure::NotACircle, QT_TRANSLATE_NOOP("Catalogue", "Not a Circle"), "Circle-Circle.jpg", "combomethodcirclecircle", circleMethods, {true, 1, idle}},
    {V::Sector, Family::Circle, QT_TRANSLATE_NOOP("Catalogue", "Sector"), QT_TRANSLATE_NOOP("Catalogue", "Circle(Sector)"), Failure::NotASector, QT_TRANSLATE_NOOP("Catalogue", "Not a Sector"), "Circle-Sector.jpg", "combomethodcirclesector", sectorMethods, noProcedure},
};
constexpr FamilyInfo row{Family::Circle, QT_TRANSLATE_NOOP("Catalogue", "Circle"), "Scircle", QT_TRANSLATE_NOOP("Catalogue", "Circle"), RailCaption::Large, 1560, "combocircle", variants, VariantChoice::Selection, false, "Formula for Circle.jpg", 4200, true};
// clang-format on

using namespace solving;

// Any method other than CircleByRadius is taken as by diameter. The input must be above 0, or all
// three results fail; for example r = 2 gives area 4π ≈ 12.566, circumference 4π and diameter 4.
void circle(Statements& out, Method method, const InputValues& v) {
    const Term pi = piTerm();
    if (method == Method::CircleByRadius) {
        const Term r = out.input(0, "r", v[0]);
        if (out.valid([&] { return greater(r, 0); })) {
            out.succeed();
            out.show(Field::Area, [&] { return pi * r * r; });
            out.show(Field::Circumference, [&] { return pi * r * 2; });
            out.show(Field::Diameter, [&] { return r * 2; });
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Diameter});
        }
    } else {
        const Term d = out.input(0, "d", v[0]);
        if (out.valid([&] { return greater(d, 0); })) {
            out.succeed();
            out.show(Field::Area, [&] { return pi * (d / 2) * (d / 2); });
            out.show(Field::Circumference, [&] { return pi * d; });
            out.show(Field::Radius, [&] { return d / 2; });
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Radius});
        }
    }
}

// Both inputs are read first. The results need r > 0 and 0 < θ ≤ 360; for example r = 2 and θ = 90
// give area π, arc length π and circumference π + 4.
void sector(Statements& out, const InputValues& v) {
    const Term pi = piTerm();
    const Term r = out.input(0, "r", v[0]), theta = out.input(1, "θ", v[1], true);
    if (out.valid(
            [&] { return allOf(greater(r, 0), greater(theta, 0), lessOrEqual(theta, 360)); })) {
        out.succeed();
        out.show(Field::Area, [&] { return theta * pi * r * r / 360; });
        out.show(Field::Circumference, [&] { return theta * pi * r / 180 + r + r; });
        out.show(Field::ArcLength, [&] { return theta * pi * r / 180; });
    } else {
        out.fail({Field::Area, Field::Circumference, Field::ArcLength});
    }
    // This runs whether or not the results above failed. Only a full turn (θ exactly 360, with r >
    // 0) gives the Circle verdict; any other input leaves Determine idle.
    if (const Check full = allOf(greater(r, 0), greater(theta, 0), equal(theta, 360)))
        out.verdict(Variant::Circle, full);
    else
        out.idle(Field::Determine);
}

} // namespace

const FamilyInfo& catalogue() {
    return row;
}

// Any variant other than Sector goes to circle(), which then chooses by method.
void solve(SolverOutput& output, const Selection& selection, const InputValues& values) {
    Statements out(output);
    if (selection.variant == Variant::Sector)
        sector(out, values);
    else
        circle(out, selection.method, values);
}

} // namespace geo::family::circle
