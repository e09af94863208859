/*
 * Turns what the plane widget reports about the mouse into text and scale changes: a pointer pixel
 * becomes a plane position and a coordinates line, and wheel eighths become whole steps that move
 * the scale's scroll bar.
 */
#include "tools/graph/pointer.h"

#include "tools/graph/graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geo::graph {

QPointF planePosition(QPointF pixel, QSizeF size, float halfRange) {
    const double s = usableHalfRange(halfRange);
    // At s = 10 on a 400-pixel-wide plane, pixel x 100 gives 100 * 20 / 400 - 10 = -5.
    return {pixel.x() * 2 * s / size.width() - s, s - pixel.y() * 2 * s / size.height()};
}

QString significantText(double value, int digits) {
    if (!std::isfinite(value)) return QString();
    if (value == 0) return QStringLiteral("0");
    const int exponent = int(std::floor(std::log10(std::abs(value))));
    // For 12345 at 4 digits the exponent is 4, so decimals is -1: it rounds to tens and gives
    // "12350".
    const int decimals = digits - 1 - exponent;
    QString text;
    if (decimals >= 0) {
        text = QString::number(value, 'f', decimals);
    } else {
        const double unit = std::pow(10.0, -decimals);
        text = QString::number(std::round(value / unit) * unit, 'f', 0);
    }
    // Zeros are stripped only after a decimal point, so the "0" of "12350" stays.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    if (text == u"-0") text = QStringLiteral("0");
    return text;
}

QString pointerText(QPointF position) {
    return QStringLiteral("x = %1 ; y = %2")
        .arg(significantText(position.x(), 4), significantText(position.y(), 4));
}

int WheelSteps::add(int eighths) {
    constexpr int step = 120; // 15 degrees
    if ((pending_ > 0 && eighths < 0) || (pending_ < 0 && eighths > 0)) pending_ = 0;
    pending_ += eighths;
    // Division truncates toward zero, so -200 gives -1 step and keeps -80 pending.
    const int steps = pending_ / step;
    pending_ -= steps * step;
    return steps;
}

int wheelScrollValue(int value, int steps, bool tenfold) {
    // Computed in long long so a large value or step count cannot overflow before the clamp.
    const long long moved = (long long)value - (long long)steps * (tenfold ? 10 : 1);
    return int(std::clamp<long long>(moved, std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()));
}

} // namespace geo::graph
