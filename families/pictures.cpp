/*
 * Dispatches a variant or family to that family's picture functions: each row of families.def
 * expands into one switch case naming that family's namespace, so one new row adds both cases, and
 * anything without a row reaches the default.
 */
#include "families/pictures.h"

namespace geo::family {

data::Draw drawingOf(Variant variant) {
    switch (familyOf(variant)) {
#define GEOMETRY_FAMILY(id, name)                                                                  \
    case Family::id:                                                                               \
        return name::drawing(variant);
#include "families/families.def"
#undef GEOMETRY_FAMILY
    default:
        return {};
    }
}

const data::FamilyFormulas* formulasOf(Family family) {
    switch (family) {
#define GEOMETRY_FAMILY(id, name)                                                                  \
    case Family::id:                                                                               \
        return &name::formulas();
#include "families/families.def"
#undef GEOMETRY_FAMILY
    default:
        return nullptr;
    }
}

} // namespace geo::family
