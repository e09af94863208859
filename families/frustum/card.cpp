/*
 * Lists the frustum's two card layouts. Both methods take r and R first; the third input is the
 * height or the generatrix l.
 */
#include "families/cards.h"

namespace geo::family::frustum {

// Each row outputs the measure not typed in its third slot: the generatrix when h is given, the
// height when l is given.
std::span<const card::Layout> cardLayouts() {
    using namespace card;
    // clang-format off
    static const std::vector<Layout> table = {
        {Method::FrustumByHeight, {QT_TRANSLATE_NOOP("Card", "Side r="), QT_TRANSLATE_NOOP("Card", "Side R="), QT_TRANSLATE_NOOP("Card", "Side h=")}, {volume, surfaceArea, basalArea, generatrix}},
        {Method::FrustumByGeneratrix, {QT_TRANSLATE_NOOP("Card", "Side r="), QT_TRANSLATE_NOOP("Card", "Side R="), QT_TRANSLATE_NOOP("Card", "Side l=")}, {volume, surfaceArea, basalArea, height}},
    };
    // clang-format on
    return table;
}

} // namespace geo::family::frustum
