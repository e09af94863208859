#include "common/ui/textfit.h"

#include <QFontMetrics>

namespace geo {
namespace {

bool fits(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

} // namespace

QFont fontFitting(QFont font, const QString& text, int width, double minimumPoints) {
    if (fits(font, text, width)) return font;
    for (int stretch = 96; stretch >= 70; stretch -= 4) {
        font.setStretch(stretch);
        if (fits(font, text, width)) return font;
    }
    for (double points = font.pointSizeF() - 0.5; points >= minimumPoints; points -= 0.5) {
        font.setPointSizeF(points);
        if (fits(font, text, width)) return font;
    }
    return font;
}

} // namespace geo
