/*
 * Lists the cone's summary card rows, one for each of its five methods, each with two input labels
 * and four results. Volume, surface area and basal area appear in every row. The fourth result is
 * whichever of generatrix, height and radius was not typed.
 */
#include "families/cards.h"

namespace geo::family::cone {

// Built on the first call and kept, so the returned span stays valid.
std::span<const card::Layout> cardLayouts() {
    using namespace card;
    // clang-format off
    static const std::vector<Layout> table = {
        {Method::ConeByRadiusAndHeight, {QT_TRANSLATE_NOOP("Card", "Side r="), QT_TRANSLATE_NOOP("Card", "Side h=")}, {volume, surfaceArea, basalArea, generatrix}},
        {Method::ConeByDiameterAndHeight, {diameterInput, QT_TRANSLATE_NOOP("Card", "Side h=")}, {volume, surfaceArea, basalArea, generatrix}},
        {Method::ConeByRadiusAndGeneratrix, {QT_TRANSLATE_NOOP("Card", "Side r="), QT_TRANSLATE_NOOP("Card", "Side l=")}, {volume, surfaceArea, basalArea, height}},
        {Method::ConeByDiameterAndGeneratrix, {diameterInput, QT_TRANSLATE_NOOP("Card", "Side l=")}, {volume, surfaceArea, basalArea, height}},
        {Method::ConeByHeightAndGeneratrix, {QT_TRANSLATE_NOOP("Card", "Side h="), QT_TRANSLATE_NOOP("Card", "Side l=")}, {volume, surfaceArea, basalArea, radius}},
    };
    // clang-format on
    return table;
}

} // namespace geo::family::cone
