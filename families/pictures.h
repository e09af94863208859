#pragma once

#include "Data/generator/familypicture.h"

// The Data pictures of a family (families/<name>/picture.cpp, built into the Data folder's
// generator only): in namespace geo::family::<name>, `data::Draw drawing(Variant)` draws
// each of its variants' figures and `const data::FamilyFormulas& formulas()` is its formula sheet.
// The registry lists every row of families/families.def.

namespace geo::family {

#define GEOMETRY_FAMILY(id, name)                                                                  \
    namespace name {                                                                               \
    data::Draw drawing(Variant variant);                                                           \
    const data::FamilyFormulas& formulas();                                                        \
    }
#include "families/families.def"
#undef GEOMETRY_FAMILY

// Empty, and nullptr, for a family without a row in families.def.
data::Draw drawingOf(Variant variant);
const data::FamilyFormulas* formulasOf(Family family);

} // namespace geo::family
