#pragma once

#include <QColor>
#include <QRect>
#include <QtMath>

// Window layouts are given in twips (1/1440 inch) and colours as 0x00BBGGRR values;
// these turn them into pixels at 15 twips a pixel and into QColor. Qt scales the
// pixels on high-DPI screens.

namespace geo {

constexpr int px(int twips) {
    return (twips * 2 + 15) / 30;
} // rounded to the nearest pixel
inline QRect twipRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
inline QColor bgr(unsigned value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace geo
