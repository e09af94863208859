#include "families/family.h"
#include "workspace/catalogueparts.h"
#include "workspace/solverstatements.h"

// The frustum of a cone: one variant, by its two radii and its height or its generatrix.

namespace geo::family::frustum {
namespace {

using F = Field;
using catalogue::heightAt2520;
using catalogue::sideR1;
using catalogue::solidGeneratrix;
using catalogue::solidHeight;
constexpr std::nullopt_t none = std::nullopt;

// clang-format off
constexpr SlotUse sideR2At1920{SideLabel::R2, QT_TRANSLATE_NOOP("Catalogue", "Side R"), 1920};
constexpr SlotUse generatrixAt2600{SideLabel::Generatrix, QT_TRANSLATE_NOOP("Catalogue", "Generatrix"), 2600};

// The frustum's re-selection puts the third slot's label back at 2520.
constexpr Reshown heightReshown{SideLabel::Height, 2520};
constexpr Reshown generatrixReshown{SideLabel::Generatrix, 2520};

constexpr Configuration methods[] = {
    {Method::FrustumByHeight, QT_TRANSLATE_NOOP("Catalogue", "Side r;Side R;Height"), {sideR1, sideR2At1920, heightAt2520, none}, 3000, solidGeneratrix, QT_TRANSLATE_NOOP("Catalogue", "( Side r < Side R )"), false, heightReshown},
    {Method::FrustumByGeneratrix, QT_TRANSLATE_NOOP("Catalogue", "Side r;Side R;Generatrix"), {sideR1, sideR2At1920, generatrixAt2600, none}, 3000, solidHeight, QT_TRANSLATE_NOOP("Catalogue", "( Side r < Side R )"), false, generatrixReshown},
};

constexpr Field idle[] = {F::Volume, F::SurfaceArea, F::BasalArea, F::Generatrix, F::Side0h};

constexpr VariantInfo variants[] = {
    {Variant::FrustumOfACone, Family::FrustumOfACone, QT_TRANSLATE_NOOP("Catalogue", "Frustum of a Cone"), QT_TRANSLATE_NOOP("Catalogue", "Frustum of a Cone"), Failure::NotAFrustumOfACone, QT_TRANSLATE_NOOP("Catalogue", "Not a Frustum of a Cone"), "Frustum of a Cone.jpg", "combomethodfrustumofacone", methods, {true, 4, idle}},
};

constexpr FamilyInfo row{Family::FrustumOfACone, QT_TRANSLATE_NOOP("Catalogue", "Frustum of a Cone"), "Sfrustumofacone", /*: Two lines in a rail entry of 81 x 25 px: the run of blanks is where the line breaks; keep it short. */ QT_TRANSLATE_NOOP("Catalogue", "   Frustum of a              Cone"), RailCaption::TwoLines, 5040, "combofrustumofacone", variants, VariantChoice::Reselection, false, "Formula for Frustum of a Cone.jpg", 3300};
// clang-format on

} // namespace

const FamilyInfo& catalogue() {
    return row;
}

void solve(SolverOutput& output, const Selection& selection, const InputValues& v) {
    using namespace solving;
    Statements out(output);
    const Term pi = piTerm(), oneThirdPi = oneThirdPiTerm();
    const Term r = out.input(0, "r", v[0]), R = out.input(1, "R", v[1]);
    if (selection.method == Method::FrustumByHeight) {
        const Term h = out.input(2, "h", v[2]);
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
        const Term l = out.input(2, "l", v[2]);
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

} // namespace geo::family::frustum
