/*
 * Declares the circular cylinder's catalogue row and solves its measures. catalogue returns a
 * compile-time row: one variant with two methods, by radius and by diameter, each with the height
 * in the second slot. solve picks a branch from the selection's method and names the typed values
 * as terms. Once Statements accepts them, it writes volume, surface area, basal area and whichever
 * of diameter or radius was not typed. Otherwise it marks those same fields as failed.
 */
#include "families/family.h"
#include "workspace/catalogueparts.h"
#include "workspace/solverstatements.h"

// The circular cylinder: one variant, by its radius or its diameter, and its height.

namespace geo::family::cylinder {
namespace {

using F = Field;
using catalogue::diameter;
using catalogue::heightAt1920;
using catalogue::radius;
using catalogue::solidDiameter;
using catalogue::solidRadius;
// Shorthand for the empty third and fourth input slots.
constexpr std::nullopt_t none = std::nullopt;

// clang-format off
constexpr Configuration methods[] = {
    {Method::CylinderByRadius, QT_TRANSLATE_NOOP("Catalogue", "Radius;Height"), {radius, heightAt1920, none, none}, 2350, solidDiameter, nullptr},
    {Method::CylinderByDiameter, QT_TRANSLATE_NOOP("Catalogue", "Diameter;Height"), {diameter, heightAt1920, none, none}, 2350, solidRadius, nullptr},
};

// The fields listed in the variant's reset entry.
constexpr Field idle[] = {F::Volume, F::SurfaceArea, F::BasalArea, F::Radius, F::Diameter};

// One variant only, so VariantChoice::None is used in the family row.
constexpr VariantInfo variants[] = {
    {Variant::CircularCylinder, Family::CircularCylinder, QT_TRANSLATE_NOOP("Catalogue", "Circular Cylinder"), QT_TRANSLATE_NOOP("Catalogue", "Circular Cylinder"), Failure::NotACircularCylinder, QT_TRANSLATE_NOOP("Catalogue", "Not a Circular Cylinder"), "Circular Cylinder.jpg", "combomethodcircularcylinder", methods, {true, 2, idle}},
};

// RailCaption::TwoLines goes with the blank-padded two-line caption.
constexpr FamilyInfo row{Family::CircularCylinder, QT_TRANSLATE_NOOP("Catalogue", "Circular Cylinder"), "Scircularcylinder", /*: Two lines in a rail entry of 81 x 25 px: the run of blanks is where the line breaks; keep it short. */ QT_TRANSLATE_NOOP("Catalogue", "      Circular                Cylinder"), RailCaption::TwoLines, 4080, "combocircularcylinder", variants, VariantChoice::None, false, "Formula for Circular Cylinder.jpg", 3300};
// clang-format on

} // namespace

const FamilyInfo& catalogue() {
    return row;
}

// The selection's variant is not read: any method other than CylinderByRadius takes the diameter
// branch.
void solve(SolverOutput& output, const Selection& selection, const InputValues& v) {
    using namespace solving;
    Statements out(output);
    // π and 2π are built once and captured by each formula lambda.
    const Term pi = piTerm(), twoPi = twoPiTerm();
    if (selection.method == Method::CylinderByRadius) {
        const Term r = out.input(0, "r", v[0]), h = out.input(1, "h", v[1]);
        // Both r and h must be greater than zero; zero or a negative value takes the fail branch.
        if (out.valid([&] { return allOf(greater(r, 0), greater(h, 0)); })) {
            out.succeed();
            // Example with r = 2 and h = 3: V = π·4·3 = 12π ≈ 37.70, S = 2π·2·5 = 20π ≈ 62.83, s =
            // 4π ≈ 12.57 and d = 4.
            out.show(Field::Volume, [&] { return pi * square(r) * h; });
            out.show(Field::SurfaceArea, [&] { return twoPi * r * (r + h); });
            out.show(Field::BasalArea, [&] { return pi * square(r); });
            out.show(Field::Diameter, [&] { return 2 * r; });
        } else {
            // Failure marks the same four fields that success would write.
            out.fail({Field::Volume, Field::SurfaceArea, Field::BasalArea, Field::Diameter});
        }
    } else {
        // In the diameter method, slot 0 holds d.
        const Term d = out.input(0, "d", v[0]), h = out.input(1, "h", v[1]);
        if (out.valid([&] { return allOf(greater(d, 0), greater(h, 0)); })) {
            out.succeed();
            // With d = 4 and h = 3, this gives the same V = 12π as r = 2.
            out.show(Field::Volume, [&] { return pi * square(d / 2) * h; });
            out.show(Field::SurfaceArea, [&] { return twoPi * (d / 2) * (d / 2 + h); });
            out.show(Field::BasalArea, [&] { return pi * square(d / 2); });
            // Writes the radius field, which the cylinder's figure reads in the diameter method.
            out.show(Field::Radius, [&] { return d / 2; });
        } else {
            out.fail({Field::Volume, Field::SurfaceArea, Field::BasalArea, Field::Radius});
        }
    }
}

} // namespace geo::family::cylinder
