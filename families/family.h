#pragma once

#include "workspace/catalogue.h"
#include "workspace/solvers.h"

#include <span>

// The core part of a family (families/<name>/<name>.cpp, built into workspace_core): its
// catalogue rows and its solver, in namespace geo::family::<name>. The registry lists every
// row of families/families.def; the catalogue and Calculate read it.

namespace geo::family {

#define GEOMETRY_FAMILY(id, name)                                                                  \
    namespace name {                                                                               \
    const FamilyInfo& catalogue();                                                                 \
    void solve(SolverOutput& output, const Selection& selection, const InputValues& values);       \
    }
#include "families/families.def"
#undef GEOMETRY_FAMILY

struct FamilyModule {
    Family family;
    const FamilyInfo& (*catalogue)();
    void (*solve)(SolverOutput& output, const Selection& selection, const InputValues& values);
};

std::span<const FamilyModule> familyModules();
// The module of a family (nullptr for a family without a row in families.def).
const FamilyModule* familyModule(Family family);

} // namespace geo::family
