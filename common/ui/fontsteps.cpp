/*
 * Builds a list of ever narrower then smaller variants of a font, and picks the first in which
 * every caption fits a pixel width. narrowingSteps tags each variant with its expected width
 * ratio. firstFitting measures only through the caller's metrics function, so it can jump to the
 * step that ratio predicts instead of measuring each step in turn. narrowedToFit joins the two
 * with metrics taken on a paint device.
 */
#include "common/ui/fontsteps.h"

#include <QRawFont>

#include <algorithm>
#include <limits>

namespace geo {
namespace {

int widest(const QFontMetrics& metrics, const QStringList& texts) {
    // Starting at the lowest int makes an empty list measure as narrower than any room, so such
    // texts keep the first font.
    int most = std::numeric_limits<int>::min();
    for (const QString& text : texts)
        most = std::max(most, metrics.horizontalAdvance(text));
    return most;
}

// Whether the font's own face (not a fallback face) has every character of the texts.
bool ownFaceHasAll(const QFont& font, const QStringList& texts) {
    // A font whose raw face cannot be resolved counts as lacking characters, which sends
    // firstFitting down the step-by-step path.
    const QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid()) return false;
    for (const QString& text : texts)
        for (char32_t c : text.toUcs4())
            if (!face.supportsCharacter(c)) return false;
    return true;
}

} // namespace

QList<FontStep> narrowingSteps(QFont font, double minimumPoints) {
    QList<FontStep> steps;
    const double points = font.pointSizeF();
    // Runs 100, 96, … 72: eight steps, each scaled by stretch over 100 (stretch 88 gives 0.88).
    for (int stretch = 100; stretch >= 70; stretch -= 4) {
        font.setStretch(stretch);
        steps.append({font, stretch / 100.0});
    }
    // Stretch stays at 72 here; a 10-point font with a 6-point minimum gives 9.5 down to 6.0,
    // where 9.5 scales to 0.72 × 9.5 / 10 = 0.684. A pixel-sized font reports -1 points, so this
    // loop adds none.
    for (double smaller = points - 0.5; smaller >= minimumPoints; smaller -= 0.5) {
        font.setPointSizeF(smaller);
        steps.append({font, font.stretch() / 100.0 * smaller / points});
    }
    return steps;
}

QFont firstFitting(const QList<FontStep>& steps, int room, const QStringList& texts,
                   const MetricsOf& metricsOf) {
    const int first = widest(metricsOf(steps.front().font), texts);
    // Needs at least one step.
    if (first <= room || steps.size() == 1) return steps.front().font;
    const auto fits = [&](qsizetype at) {
        return widest(metricsOf(steps[at].font), texts) <= room;
    };
    qsizetype at = 1;
    if (ownFaceHasAll(steps.front().font, texts)) {
        // Width 200 in room 170: 192, 184 and 176 overshoot, and 168 stops at stretch 84.
        while (at + 1 < steps.size() && first * steps[at].scale > room)
            ++at;
        if (fits(at)) {
            // Real widths may come out narrower than predicted, so earlier steps are tried back
            // down to the second; the first is already known not to fit.
            while (at > 1 && fits(at - 1))
                --at;
            return steps[at].font;
        }
        // Widths only shrink along the steps, so none before this one fits and the scan goes on
        // after it.
        ++at;
    }
    for (; at < steps.size(); ++at)
        if (fits(at)) return steps[at].font;
    return steps.back().font;
}

QFont narrowedToFit(const QFont& font, int room, const QStringList& texts,
                    const QPaintDevice* device) {
    return firstFitting(narrowingSteps(font, 6), room, texts,
                        [device](const QFont& f) { return QFontMetrics(f, device); });
}

} // namespace geo
