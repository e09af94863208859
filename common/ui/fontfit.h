#pragma once

#include <QFont>
#include <QList>
#include <QStringList>

#include <functional>

class QApplication;
class QComboBox;
class QLabel;
class QPaintDevice;
class QWidget;

// Fitting captions: the font a control's caption is read whole in, for the free fonts that
// stand in for the named ones run wider than those did, and translations run longer.
//
// The fonts tried make one schedule: the caption's own font; then, where its kind of caption
// may be narrowed, the letters narrowed (font stretch 96 down to 72 in steps of 4); then, at
// the narrowest stretch, ever smaller sizes down to a minimum. The first font of the schedule
// the caption fits in is taken, or the last where it fits none.
//
// Measuring a caption in a font loads that font (a font engine, about a millisecond each), so
// the schedule is not tried in turn: the own font is measured first, as most captions fit it,
// then the rest by halving, as each font of it is narrower or smaller than the one before.

namespace geo {

// What a kind of caption gives up to fit.
struct FitRule {
    bool narrow;          // narrower letters before a smaller size
    double sizeStep;      // points
    double minimumPoints; // never smaller
};
// A caption on one line (a label, a button, a drop-down list) and a translated caption.
inline constexpr FitRule captionRule{true, 0.5, 5.5};
// A caption on two lines in its control's height: its lines stay as wide as they were.
inline constexpr FitRule twoLineRule{false, 0.25, 5.5};
// A value (a result): its digits stay as wide as they were, and never below 8 points.
inline constexpr FitRule valueRule{false, 0.25, 8};

// The schedule of `rule` from `font`: `font` first, then narrower, then smaller fonts.
QList<QFont> fitSteps(const QFont& font, const FitRule& rule);

using FontTest = std::function<bool(const QFont&)>;

// The first of `steps` that `fits`, or the last where none does; `fits` must hold for every
// step after one it holds for, from the second step on.
QFont firstFitting(const QList<QFont>& steps, const FontTest& fits);

// The first font of the schedule of `rule` from `font` in which each of `lines` is at most
// `room` pixels wide, measured on `device` (the control; none: the primary screen).
QFont fitFont(const QFont& font, const FitRule& rule, const QStringList& lines, int room,
              const QPaintDevice* device);

// The width a label, button or drop-down list gives its caption: what its frame, padding and
// pictures leave of it, as its style lays it out.
int captionRoom(const QWidget* control);

// The height the label's wrapped text takes in `font`.
int wrappedTextHeight(const QLabel* label, const QFont& font);

// ---- The controls' own fitting: each keeps a little room to spare beyond the style's.

// Fits the label's one-line text to its width by the caption rule, from its font at full
// width (a caption that changes is fitted anew).
void fitTextToWidth(QLabel* label);
// Makes the font of a label of two lines smaller until its lines fit its height.
void fitWrappedText(QLabel* label);
// Gives the label `font`, made smaller by the value rule where its text would not fit its
// width; a caption that changes is fitted anew from `font`.
void fitFontToWidth(QLabel* label, const QFont& font);
// Fits a drop-down list's font to its widest entry, so the chosen entry is always read
// whole; from its font at full width.
void fitComboToWidth(QComboBox* combo);

// ---- Translated captions, fitted to the style's room exactly.

// Every shown label, button, check box, radio button and closed drop-down list under
// `root` (root included) whose text does not fit its control gets the font narrowed, then
// made smaller, until it fits. A control whose text fits keeps its font untouched.
void fitCaptions(QWidget* root);

// From now on every window is fitted by fitCaptions() when it is shown, and so is every
// control shown later in a window. For translated captions, which run longer than the
// English ones the windows were laid out for.
void installCaptionFitting(QApplication& app);

} // namespace geo
