#include "families/family.h"

namespace geo::family {
namespace {

constexpr FamilyModule moduleTable[] = {
#define GEOMETRY_FAMILY(id, name) {Family::id, &name::catalogue, &name::solve},
#include "families/families.def"
#undef GEOMETRY_FAMILY
};

} // namespace

std::span<const FamilyModule> familyModules() {
    return moduleTable;
}

const FamilyModule* familyModule(Family family) {
    for (const FamilyModule& m : moduleTable)
        if (m.family == family) return &m;
    return nullptr;
}

} // namespace geo::family
