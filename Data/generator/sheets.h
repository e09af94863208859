#pragma once

#include "workspace/catalogue.h"

#include <QImage>

namespace geo::data {

// One formula sheet per family: 955 pixels wide, as tall as the sheet window shows it, saved
// under the family's formula sheet name. With a `scale` of 2, the same sheet at twice the
// pixels (devicePixelRatio 2).
QImage formulaSheet(Family family, int scale = 1);
// The same sheet as plain text, one line a variant title or a method with its formulas:
// what a screen reader reads in place of the picture.
QString formulaSheetText(Family family);

} // namespace geo::data
