/*
 * Chooses and paints the keyboard focus mark. A colour is judged by the contrast ratio of the
 * relative luminances of mark and ground; the palette's highlight is used where it reaches
 * focusMarkContrast, else black or white. The three draw overrides of FocusStyle let the base
 * style paint first, except for a focus rectangle, and then call drawFocusFrame, so the mark lies
 * over the base style's outline. A focus rectangle is drawn once the keyboard has moved the focus;
 * the other marks also need the control focused and enabled.
 */
#include "common/ui/focusstyle.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace geo {
namespace {

double luminance(const QColor& colour) {
    const auto channel = [](double s) {
        // Undoes the sRGB curve of one channel in 0..1: values up to 0.03928 are divided by 12.92,
        // the rest raised to 2.4; white gives luminance 1, black 0.
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const QColor c = colour.toRgb();
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The colour the mark is drawn on: the one the control gave, else the ground of the widget
// (a button's face, a text box's field, a label's fill), else the window's.
QColor groundOf(const QStyleOption* option, const QWidget* widget) {
    // Only an opaque colour from the control counts; a translucent one is not the colour actually
    // under the mark.
    if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option))
        if (focus->backgroundColor.isValid() && focus->backgroundColor.alpha() == 255)
            return focus->backgroundColor;
    if (widget) return option->palette.color(widget->backgroundRole());
    return option->palette.color(QPalette::Window);
}

bool keyboardFocus(const QStyleOption* option) {
    return (option->state & QStyle::State_HasFocus) &&
           (option->state & QStyle::State_KeyboardFocusChange) &&
           (option->state & QStyle::State_Enabled);
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 keeps the ratio finite for black: black on white gives (1 + 0.05) / (0 + 0.05) =
    // 21, a colour on itself 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor focusMarkColour(const QPalette& palette, const QColor& ground) {
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    if (contrastRatio(highlight, ground) >= focusMarkContrast) return highlight;
    const QColor black(Qt::black), white(Qt::white);
    // A tie goes to black; on a white ground black scores 21 and white 1, so the mark is black.
    return contrastRatio(black, ground) >= contrastRatio(white, ground) ? black : white;
}

void drawFocusFrame(QPainter* painter, const QRect& rect, const QColor& colour) {
    // At most half the rectangle's width and height, so opposite bars never overlap: a rectangle 3
    // pixels high gets a 1-pixel mark, one under 2 pixels none.
    const int w = std::min({focusMarkWidth, rect.width() / 2, rect.height() / 2});
    if (w <= 0) return;
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), w), colour);
    // QRect::bottom() is top + height - 1, hence the + 1 to end the bar on the last row.
    painter->fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), colour);
    // The side bars fill only between the top and bottom bars, so no corner is painted twice.
    painter->fillRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w), colour);
    painter->fillRect(QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w),
                      colour);
}

FocusStyle::FocusStyle(QStyle* base) : QProxyStyle(base) {}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_FrameFocusRect:
        // Shown once the keyboard moved in the window, as the base style shows its own.
        if (option->state & State_KeyboardFocusChange)
            drawFocusFrame(painter, option->rect,
                           focusMarkColour(option->palette, groundOf(option, widget)));
        // The base style is not called, so its own focus rectangle is replaced, not drawn under
        // the mark.
        return;
    case PE_FrameLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // The mark goes over the frame, where the base style draws its outline.
        if (keyboardFocus(option))
            drawFocusFrame(painter, option->rect,
                           focusMarkColour(option->palette, option->palette.color(QPalette::Base)));
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && keyboardFocus(option)) {
        const QRect face = subElementRect(SE_PushButtonFocusRect, option, widget);
        // A style that gives no focus area for the button face leaves an invalid rectangle; the
        // whole button rectangle is used instead.
        drawFocusFrame(painter, face.isValid() ? face : option->rect,
                       focusMarkColour(option->palette, option->palette.color(QPalette::Button)));
    }
}

void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (!keyboardFocus(option)) return;
    switch (control) {
    case CC_ComboBox:
    case CC_SpinBox:
    case CC_Slider:
        drawFocusFrame(painter, option->rect,
                       focusMarkColour(option->palette, groundOf(option, widget)));
        break;
    default:
        break;
    }
}

} // namespace geo
