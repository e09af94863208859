#pragma once

#include "workspace/catalogue.h"

#include <QtGlobal>

// Slot cells that several families' configuration tables share.

namespace geo::catalogue {

// "Rradius" beside the first slot: "Radius" at 14 pt, "Diameter" at 10 pt.
inline constexpr SlotUse radius{SideLabel::Radius, QT_TRANSLATE_NOOP("Catalogue", "Radius"), 1320,
                                14};
inline constexpr SlotUse diameter{SideLabel::Radius, QT_TRANSLATE_NOOP("Catalogue", "Diameter"),
                                  1320, 10};

} // namespace geo::catalogue
