#pragma once

#include <QFont>
#include <QString>

namespace geo {

// The font narrowed (font stretch down to 70 %) and then made smaller, down to
// `minimumPoints`, until `text` is at most `width` pixels wide; the free fonts that stand
// in for the named ones run wider than those did. A text that fits keeps the font.
QFont fontFitting(QFont font, const QString& text, int width, double minimumPoints = 5.5);

} // namespace geo
