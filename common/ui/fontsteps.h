#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QStringList>

#include <functional>

class QPaintDevice;

// Choosing the font captions fit in, from a list of ever narrower or smaller fonts.
// Measuring a caption in a font loads that font (a font engine, about a millisecond each),
// so the list is not tried from its start where that can be helped: the first font's width
// says roughly where the captions fit, and only the fonts around that place are measured.

namespace geo {

// A font to try, and the width a caption is expected to take in it as a share of its width
// in the first font of the list (its stretch and size against the first font's).
struct FontStep {
    QFont font;
    double scale = 1;
};

// The fonts narrowed from stretch 100 in steps of 4 down to 72, then at stretch 72 made
// smaller in steps of half a point down to `minimumPoints` (where `font` has a point size).
QList<FontStep> narrowingSteps(QFont font, double minimumPoints);

using MetricsOf = std::function<QFontMetrics(const QFont&)>;

// The first font of `steps` in which the widest of `texts` (as `metricsOf` measures them) is
// at most `room` pixels wide, or the last font where none is: exactly the font that trying
// the steps in turn from the first finds. Texts without any fit the first font.
//
// The first font is measured first, and texts that fit keep it. Otherwise, where the first
// font's own face has every character of the texts, their width shrinks from step to step
// (from the second on), so the step the first width and the scales point to is measured,
// then its neighbours one by one towards the answer: a step that fits after one that does
// not (or after the first). A character the face lacks is drawn from a fallback face, which
// another stretch may choose differently: such texts try the steps in turn.
QFont firstFitting(const QList<FontStep>& steps, int room, const QStringList& texts,
                   const MetricsOf& metricsOf);

// firstFitting() in narrowingSteps(font, 6), measured on `device` (the control's screen):
// the font of fitTextToWidth() and fitComboToWidth().
QFont narrowedToFit(const QFont& font, int room, const QStringList& texts,
                    const QPaintDevice* device);

} // namespace geo
