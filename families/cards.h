#pragma once

#include "focus/cardrows.h"

#include <span>

// The summary card's rows of a family (families/<name>/card.cpp, built into focus_core):
// `std::span<const card::Layout> cardLayouts()` in namespace geo::family::<name>, one layout
// a method. The registry lists every row of families/families.def.

namespace geo::family {

#define GEOMETRY_FAMILY(id, name)                                                                  \
    namespace name {                                                                               \
    std::span<const card::Layout> cardLayouts();                                                   \
    }
#include "families/families.def"
#undef GEOMETRY_FAMILY

// The family's layouts (empty for a family without a row in families.def).
std::span<const card::Layout> cardLayoutsOf(Family family);

} // namespace geo::family
