#include "families/figures.h"
#include "tools/working/figurebuilder.h"

namespace geo::family::frustum {

using namespace drawing;

// The base ring of radius R, the top ring of radius r at height h, and the generatrix: the
// radii typed, the height typed or its result field, the generatrix typed or its field.
bool figure(Builder& out, Method method) {
    const bool byHeight = method == Method::FrustumByHeight;
    const auto r = out.input(0), R = out.input(1);
    const auto h = byHeight ? out.input(2) : out.result(Field::Side0h);
    const auto l = byHeight ? out.result(Field::Generatrix) : out.input(2);
    if (!r || !R || !h || !(*r < *R)) return false;
    return roundSolid(out, *R, *r, *h, named(QStringLiteral("r"), *r),
                      named(QStringLiteral("R"), *R), named(QStringLiteral("h"), *h),
                      l ? named(QStringLiteral("l"), *l) : QString());
}

} // namespace geo::family::frustum
