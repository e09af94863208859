#pragma once

#include "workspace/catalogue.h"

#include <QString>

// The catalogue's texts as the user reads them, in the language of the installed
// translators. The tables keep the English texts: they are also names (card records, the
// Data files), so a text is translated only here, on its way to the screen.

namespace geo {

// A text of the catalogue's tables (family, variant and method names, titles, failure
// titles, side captions, hint lines); a text that is no entry of the translations comes back
// unchanged.
QString shownText(const char* catalogueText);

// A result field's name (its tooltip) and its idle caption.
QString shownFieldName(Field field);
QString shownIdleCaption(Field field);

} // namespace geo
