#pragma once

#include "workspace/catalogue.h"

// The working-sheet drawing of a family (families/<name>/figure.cpp, built into
// working_core): `bool figure(drawing::Builder&, Method)` in namespace geo::family::<name>
// builds the solved figure to scale from the working's measures, by field and slot; false
// when the measures make no figure. The registry lists every row of families/families.def.

namespace geo::drawing {
class Builder;
}

namespace geo::family {

#define GEOMETRY_FAMILY(id, name)                                                                  \
    namespace name {                                                                               \
    bool figure(drawing::Builder& out, Method method);                                             \
    }
#include "families/families.def"
#undef GEOMETRY_FAMILY

using FigureBuilder = bool (*)(drawing::Builder& out, Method method);

// The family's drawing (nullptr for a family without a row in families.def).
FigureBuilder figureOf(Family family);

} // namespace geo::family
