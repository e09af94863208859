/*
 * Builds the registry of family modules from the rows of families.def. The macro expands each row
 * into a table entry holding that family's catalogue and solve functions. familyModules exposes
 * the whole table, and familyModule finds one entry by family.
 */
#include "families/family.h"

#include <iterator>

namespace geo::family {
namespace {

// Each GEOMETRY_FAMILY(id, name) row becomes {Family::id, &name::catalogue, &name::solve}.
constexpr FamilyModule moduleTable[] = {
#define GEOMETRY_FAMILY(id, name) {Family::id, &name::catalogue, &name::solve},
#include "families/families.def"
#undef GEOMETRY_FAMILY
};
// The build fails if the number of rows differs from familyCount.
static_assert(std::size(moduleTable) == familyCount, "every family has its row in families.def");

} // namespace

std::span<const FamilyModule> familyModules() {
    return moduleTable;
}

const FamilyModule* familyModule(Family family) {
    // A linear scan returns the first entry with a matching family, or nullptr if none matches.
    for (const FamilyModule& m : moduleTable)
        if (m.family == family) return &m;
    return nullptr;
}

} // namespace geo::family
