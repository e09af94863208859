#pragma once

#include "workspace/catalogue.h"

#include <cstddef>
#include <vector>

// Every configuration of the catalogue (family, variant, method), in the catalogue's order:
// the fuzz targets pick one by the input's first byte.
inline std::vector<geo::Selection> allConfigurations() {
    std::vector<geo::Selection> all;
    for (const geo::FamilyInfo& family : geo::families())
        for (int v = 0; v < int(family.variants.size()); ++v)
            for (int m = 0; m < int(family.variants[std::size_t(v)].methods.size()); ++m)
                all.push_back(geo::Selection(geo::methodAt(family.variants[std::size_t(v)].id, m)));
    return all;
}
