#pragma once

#include <QFont>
#include <QString>

class QApplication;
class QWidget;

namespace geo {

// The font narrowed (font stretch down to 70 %) and then made smaller, down to
// `minimumPoints`, until `text` is at most `width` pixels wide; the free fonts that stand
// in for the named ones run wider than those did. A text that fits keeps the font.
QFont fontFitting(QFont font, const QString& text, int width, double minimumPoints = 5.5);

// Every shown label, button, check box, radio button and closed drop-down list under
// `root` (root included) whose text does not fit its control gets the font narrowed, then
// made smaller, until it fits. A control whose text fits keeps its font untouched.
void fitCaptions(QWidget* root);

// From now on every window is fitted by fitCaptions() when it is shown, and so is every
// control shown later in a window. For translated captions, which run longer than the
// English ones the windows were laid out for.
void installCaptionFitting(QApplication& app);

} // namespace geo
