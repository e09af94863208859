#pragma once

#include "workspace/catalogue.h"

#include <QString>

// The catalogue's texts as the user reads them, in the language of the installed
// translators. The tables and everything the solvers write keep the English texts: they are
// also names (card records, the Data files, the verdict shortcut and the tests of a title),
// so a text is translated only here, on its way to the screen.

namespace geo {

// A text of the catalogue's tables (family, variant and method names, titles, side
// captions, hint lines); a text that is no entry of the translations comes back unchanged.
QString shownText(const char* catalogueText);

// A result field's name (its tooltip) and its idle caption.
QString shownFieldName(Field field);
QString shownIdleCaption(Field field);

// A title the solvers or the selections write: a variant's title or failure title
// translated, anything else unchanged.
QString shownTitle(const QString& title);

// A caption written into a result field: the idle caption and a verdict (a variant's
// selector entry) translated; a value caption ("V=12") unchanged.
QString shownCaption(Field field, const QString& caption);

} // namespace geo
