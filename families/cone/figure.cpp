#include "families/figures.h"
#include "tools/working/figurebuilder.h"

namespace geo::family::cone {

using namespace drawing;

namespace {

// The radius, the height and the generatrix of the solved cone: each typed in its slot, or
// the result field that shows it (a diameter typed gives half of it as the radius).
struct Measures {
    std::optional<double> r, h, l;
};

Measures measures(const Builder& out, Method method) {
    const auto half = [](std::optional<double> d) {
        return d ? std::optional<double>(*d / 2) : std::nullopt;
    };
    switch (method) {
    case Method::ConeByRadiusAndHeight:
        return {out.input(0), out.input(1), out.result(Field::Generatrix)};
    case Method::ConeByDiameterAndHeight:
        return {half(out.input(0)), out.input(1), out.result(Field::Generatrix)};
    case Method::ConeByRadiusAndGeneratrix:
        return {out.input(0), out.result(Field::Side0h), out.input(1)};
    case Method::ConeByDiameterAndGeneratrix:
        return {half(out.input(0)), out.result(Field::Side0h), out.input(1)};
    default: // by height and generatrix
        return {out.result(Field::Radius), out.input(0), out.input(1)};
    }
}

} // namespace

// The base ring, the apex above its centre, the radius, the height and the generatrix.
bool figure(Builder& out, Method method) {
    const auto [r, h, l] = measures(out, method);
    if (!r || !h) return false;
    return roundSolid(out, *r, 0, *h, QString(), named(QStringLiteral("r"), *r),
                      named(QStringLiteral("h"), *h),
                      l ? named(QStringLiteral("l"), *l) : QString());
}

} // namespace geo::family::cone
