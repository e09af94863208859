#include "families/figures.h"
#include "tools/working/figurebuilder.h"

namespace geo::family::cylinder {

using namespace drawing;

// The two rings and the height: the radius typed, or the radius field worked out from the
// diameter typed (whose label names the diameter), and the height typed.
bool figure(Builder& out, Method method) {
    const auto h = out.input(1);
    const auto r = method == Method::CylinderByRadius ? out.input(0) : out.result(Field::Radius);
    if (!r || !h) return false;
    const QString rText = named(QStringLiteral("r"), *r);
    return roundSolid(out, *r, *r, *h, rText,
                      method == Method::CylinderByDiameter ? named(QStringLiteral("d"), 2 * *r)
                                                           : rText,
                      named(QStringLiteral("h"), *h), QString());
}

} // namespace geo::family::cylinder
