#include "families/family.h"
#include "workspace/catalogueparts.h"
#include "workspace/solverstatements.h"

// The cuboid and the cube: by the two sides of the base and the height; a cuboid whose three
// measures are equal is found to be a cube.

namespace geo::family::cuboid {
namespace {

using F = Field;
using catalogue::heightAt2520;
using catalogue::sideA;
using catalogue::sideB;
constexpr std::nullopt_t none = std::nullopt;

// clang-format off
constexpr ResultRow cuboidResults[] = {{F::Volume, 3360}, {F::SurfaceArea, 3840}, {F::BasalArea, 4320}, {F::Determine, 4800}};
constexpr ResultRow cubeResults[] = {{F::Volume, 3360}, {F::SurfaceArea, 3840}, {F::BasalArea, 4320}};

constexpr Configuration cuboidMethods[] = {
    {Method::CuboidBySides, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Height"), {sideA, sideB, heightAt2520, none}, 3000, cuboidResults, nullptr},
};
constexpr Configuration cubeMethods[] = {
    {Method::CubeBySides, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Height"), {sideA, sideB, heightAt2520, none}, 3000, cubeResults, QT_TRANSLATE_NOOP("Catalogue", "Side a = Side b = Side h"), false, none, &catalogue::threeEqual},
};

constexpr MethodReset noProcedure{false, 0, {}};

// The variant selection names these two pictures with a lower-case first letter; the
// lookup ignores case, so they load the same files as the family selection's.
constexpr VariantInfo variants[] = {
    {Variant::Cuboid, Family::Cuboid, QT_TRANSLATE_NOOP("Catalogue", "Cuboid"), QT_TRANSLATE_NOOP("Catalogue", "Cuboid(Cuboid)"), Failure::NotACuboid, QT_TRANSLATE_NOOP("Catalogue", "Not a Cuboid"), "Cuboid-Cuboid.jpg", "combomethodcuboidcuboid", cuboidMethods, noProcedure, "cuboid-Cuboid.jpg"},
    {Variant::Cube, Family::Cuboid, QT_TRANSLATE_NOOP("Catalogue", "Cube"), QT_TRANSLATE_NOOP("Catalogue", "Cuboid(Cube)"), Failure::NotACube, QT_TRANSLATE_NOOP("Catalogue", "Not a Cube"), "Cuboid-Cube.jpg", "combomethodcuboidcube", cubeMethods, noProcedure, "cuboid-Cube.jpg"},
};

constexpr FamilyInfo row{Family::Cuboid, QT_TRANSLATE_NOOP("Catalogue", "Cuboid"), "Scuboid", QT_TRANSLATE_NOOP("Catalogue", "Cuboid"), RailCaption::Large, 3600, "combocuboid", variants, VariantChoice::Selection, false, "Formula for Cuboid.jpg", 3500};
// clang-format on

} // namespace

const FamilyInfo& catalogue() {
    return row;
}

void solve(SolverOutput& output, const Selection& selection, const InputValues& v) {
    using namespace solving;
    Statements out(output);
    const Term a = out.input(0, "a", v[0]), b = out.input(1, "b", v[1]),
               h = out.input(2, "h", v[2]);
    if (out.valid([&] { return allOf(greater(a, 0), greater(b, 0), greater(h, 0)); })) {
        out.succeed();
        out.show(Field::Volume, [&] { return a * b * h; });
        out.show(Field::SurfaceArea, [&] { return a * h * 2 + a * b * 2 + b * h * 2; });
        out.show(Field::BasalArea, [&] { return a * b; });
    } else {
        out.fail({Field::Volume, Field::SurfaceArea, Field::BasalArea});
    }
    if (selection.variant == Variant::Cuboid) {
        if (const Check cube =
                allOf(greater(a, 0), greater(b, 0), greater(h, 0), equal(a, b), equal(h, b)))
            out.verdict(Variant::Cube, cube);
        else
            out.idle(Field::Determine);
    }
}

} // namespace geo::family::cuboid
