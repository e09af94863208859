/*
 * Helpers and small controls for building windows: fonts, palette colours, picture buttons, window
 * presenting, clickable labels, and line and rectangle widgets drawn over a parent. The line and
 * rectangle widgets pass mouse events through to what lies beneath them.
 */
#include "common/ui/widgets.h"

#include "common/ui/accessibility.h"
#include "common/ui/placement.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace geo {

QFont makeFont(const char* family, double points, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    // Setting WindowText, Text and ButtonText colours labels, editors and buttons alike.
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    widget->setPalette(p);
}

void fillBackground(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Button, color);
    widget->setPalette(p);
    // Without autoFillBackground, the Window colour would not be painted behind the widget.
    widget->setAutoFillBackground(true);
}

QPushButton* pictureButton(QWidget* parent, const char* name, const QPixmap& face,
                           const QRect& place) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setIcon(QIcon(face));
    button->setIconSize(place.size());
    button->setFlat(true);
    // The style sheet removes the frame and padding, so the icon, sized to the whole place, fills
    // the button.
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void presentWindow(QWidget* window, bool& everShown) {
    if (!everShown) {
        // The flag is set before centring, so only the first call centres the window; later calls
        // just show it and bring it to the front.
        everShown = true;
        centreOnScreen(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
    a11y::installAccessibleInterfaces();
}

bool ClickableLabel::isClickable() const {
    // Any connection to clicked, from anywhere, makes the label count as a command.
    return isSignalConnected(QMetaMethod::fromSignal(&ClickableLabel::clicked));
}

void ClickableLabel::connectNotify(const QMetaMethod& signal) {
    QLabel::connectNotify(signal);
    // TabFocus, not StrongFocus, so the label takes focus only by Tab, never by a click.
    if (signal == QMetaMethod::fromSignal(&ClickableLabel::clicked)) setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Modified keys, and keys pressed on a label nobody listens to, fall through to QLabel.
        if (isClickable() && event->modifiers() == Qt::NoModifier) {
            emit clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::setShowMnemonic(bool show) {
    showMnemonic_ = show;
    update();
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    if (!showMnemonic_ || !pixmap().isNull()) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        drawFrame(&painter);
        painter.setPen(palette().color(foregroundRole()));
        // This path draws the text as plain wrapped text whatever the label's textFormat; the
        // ampersand becomes an underline.
        painter.drawText(contentsRect(), int(alignment()) | Qt::TextShowMnemonic | Qt::TextWordWrap,
                         text());
    }
    if (hasFocus()) a11y::drawFocusMark(this);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press dragged off the label and released outside emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

LineWidget::LineWidget(QWidget* parent, QColor color, int width)
    : QWidget(parent), color_(color), width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setLine(QPoint from, QPoint to) {
    from_ = from;
    to_ = to;
    const int half = (width_ + 1) / 2;
    // The widget covers both points plus half the pen width, rounded up. For width 3 from (10,10)
    // to (50,10), half is 2 and the geometry spans x 8–52, y 8–12.
    setGeometry(QRect(from, to).normalized().adjusted(-half, -half, half, half));
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
    // The points are in parent coordinates, so they are shifted by the widget's position. Flat
    // caps end the line exactly at them.
    painter.drawLine(from_ - pos(), to_ - pos());
}

ShapeWidget::ShapeWidget(QWidget* parent, QColor border, int borderWidth)
    : QWidget(parent), border_(border), borderWidth_(borderWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setFill(QColor fill) {
    fill_ = fill;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (fill_.isValid()) painter.fillRect(rect(), fill_);
    QPen pen(border_, borderWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // Insetting by half the border keeps the whole stroke inside the widget; a border of width 2
    // is drawn 1 pixel in.
    const qreal inset = borderWidth_ / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

} // namespace geo
