#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

class QStyle;

// The keyboard focus mark of every window: a solid frame two pixels wide, in a colour that
// stands out from the ground it is drawn on. The application's style draws it wherever a
// control asks for a focus rectangle (check boxes, lists, tabs, labels that act as buttons),
// and around the push buttons, text boxes, drop-down lists, spin boxes and sliders that the
// base style marks only by a faint outline. Like the base style's, it shows once the
// keyboard has moved the focus in the window.

namespace geo {

// The contrast a focus mark keeps against its ground, as the web's accessibility guidelines
// ask of the parts of a control.
inline constexpr double focusMarkContrast = 3.0;
inline constexpr int focusMarkWidth = 2;

// The contrast ratio of two colours (1 to 21), from their relative luminance.
double contrastRatio(const QColor& a, const QColor& b);

// The palette's highlight where it stands out enough from `ground`, else black or white,
// whichever stands out more.
QColor focusMarkColour(const QPalette& palette, const QColor& ground);

class FocusStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes ownership of `base`; the application's default style when it is null.
    explicit FocusStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

// Draws the focus mark around `rect` (a widget's own or a control's text area).
void drawFocusFrame(QPainter* painter, const QRect& rect, const QColor& colour);

} // namespace geo
