/*
 * Declares the globe's catalogue row and solves it from one input. solve checks the method: by
 * radius, it writes volume, surface area and diameter; by diameter, it writes volume, surface area
 * and radius. If the input is not positive, it marks those three fields as failed.
 */
#include "families/family.h"
#include "workspace/catalogueparts.h"
#include "workspace/solverstatements.h"

// The globe: one variant, by its radius or its diameter.

namespace geo::family::globe {
namespace {

using F = Field;
using catalogue::diameter;
using catalogue::radius;
constexpr std::nullopt_t none = std::nullopt;

// clang-format off
constexpr ResultRow byRadius[] = {{F::Volume, 3360}, {F::SurfaceArea, 3840}, {F::Diameter, 4320}};
// The radius takes the row at 4320 that the diameter holds in the other method.
constexpr ResultRow byDiameter[] = {{F::Volume, 3360}, {F::SurfaceArea, 3840}, {F::Radius, 4320}};

// Each method uses only the first input slot.
constexpr Configuration methods[] = {
    {Method::GlobeByRadius, QT_TRANSLATE_NOOP("Catalogue", "Radius"), {radius, none, none, none}, 1750, byRadius, nullptr},
    {Method::GlobeByDiameter, QT_TRANSLATE_NOOP("Catalogue", "Diameter"), {diameter, none, none, none}, 1750, byDiameter, nullptr},
};

constexpr Field idle[] = {F::Volume, F::SurfaceArea, F::BasalArea, F::Radius, F::Diameter};

constexpr VariantInfo variants[] = {
    {Variant::Globe, Family::Globe, QT_TRANSLATE_NOOP("Catalogue", "Globe"), QT_TRANSLATE_NOOP("Catalogue", "Globe"), Failure::NotAGlobe, QT_TRANSLATE_NOOP("Catalogue", "Not a Globe"), "Globe.jpg", "combomethodglobe", methods, {true, 1, idle}},
};

constexpr FamilyInfo row{Family::Globe, QT_TRANSLATE_NOOP("Catalogue", "Globe"), "Sglobe", QT_TRANSLATE_NOOP("Catalogue", "Globe"), RailCaption::Large, 5520, "comboglobe", variants, VariantChoice::None, false, "Formula for Globe.jpg", 2700, true};
// clang-format on

} // namespace

const FamilyInfo& catalogue() {
    return row;
}

void solve(SolverOutput& output, const Selection& selection, const InputValues& v) {
    using namespace solving;
    Statements out(output);
    // 4π and 4/3·π are built once and captured by the formula lambdas.
    const Term fourPi = fourPiTerm(), fourThirdsPi = fourThirdsPiTerm();
    // Any method other than GlobeByRadius takes the diameter branch.
    if (selection.method == Method::GlobeByRadius) {
        const Term r = out.input(0, "r", v[0]);
        // r must be greater than zero.
        if (out.valid([&] { return greater(r, 0); })) {
            out.succeed();
            // Example with r = 3: V = 4/3·π·27 = 36π ≈ 113.10, S = 4π·9 = 36π ≈ 113.10 and d = 6.
            out.show(Field::Volume, [&] { return fourThirdsPi * cube(r); });
            out.show(Field::SurfaceArea, [&] { return fourPi * square(r); });
            out.show(Field::Diameter, [&] { return 2 * r; });
        } else {
            out.fail({Field::Volume, Field::SurfaceArea, Field::Diameter});
        }
    } else {
        const Term d = out.input(0, "d", v[0]);
        if (out.valid([&] { return greater(d, 0); })) {
            out.succeed();
            // d = 6 gives the same results as r = 3.
            out.show(Field::Volume, [&] { return fourThirdsPi * cube(d / 2); });
            out.show(Field::SurfaceArea, [&] { return fourPi * square(d / 2); });
            out.show(Field::Radius, [&] { return d / 2; });
        } else {
            // Failure marks the same three fields that success would write.
            out.fail({Field::Volume, Field::SurfaceArea, Field::Radius});
        }
    }
}

} // namespace geo::family::globe
