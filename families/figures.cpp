/*
 * Maps a family to its working-sheet figure builder, using the same rows of families.def.
 */
#include "families/figures.h"

namespace geo::family {

FigureBuilder figureOf(Family family) {
    // Each row expands to a case returning &name::figure. A family without a row falls to default
    // and gets nullptr, which callers must check.
    switch (family) {
#define GEOMETRY_FAMILY(id, name)                                                                  \
    case Family::id:                                                                               \
        return &name::figure;
#include "families/families.def"
#undef GEOMETRY_FAMILY
    default:
        return nullptr;
    }
}

} // namespace geo::family
