/*
 * Gives each family its summary card layouts: every row of families.def becomes a switch case that
 * calls that family's own cardLayouts().
 */
#include "families/cards.h"

namespace geo::family {

std::span<const card::Layout> cardLayoutsOf(Family family) {
    switch (family) {
#define GEOMETRY_FAMILY(id, name)                                                                  \
    case Family::id:                                                                               \
        return name::cardLayouts();
#include "families/families.def"
#undef GEOMETRY_FAMILY
    // A family without a row gets an empty span.
    default:
        return {};
    }
}

} // namespace geo::family
