#pragma once

#include "common/ui/fontfit.h" // the fitting of these controls' captions

#include <QLabel>
#include <QPixmap>
#include <QWidget>

class QPushButton;

// Small controls the window layouts are made of: labels that can be clicked, straight
// lines, and rectangles with a border and an optional fill.

namespace geo {

QFont makeFont(const char* family, double points, bool bold = true);
inline QFont semiboldFont(double points, bool bold = true) {
    return makeFont("Segoe UI Semibold", points, bold);
}
void setTextColor(QWidget* widget, const QColor& color);
void fillBackground(QWidget* widget, const QColor& color);
// Shows a tool window, centred on the screen the first time, and brings it to the front.
void presentWindow(QWidget* window, bool& everShown);

// A flat button that shows only its face picture, drawn for its place, with a hand pointer.
QPushButton* pictureButton(QWidget* parent, const char* name, const QPixmap& face,
                           const QRect& place);

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);
    // Shows "Focus(&F)" as "Focus(F)" with the F underlined; text() keeps the ampersand.
    void setShowMnemonic(bool show);
    // A label becomes a command once something listens to its clicks: it then takes the
    // keyboard focus by Tab (a click never takes it) and Space or Enter runs it.
    bool isClickable() const;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    bool showMnemonic_ = false;
};

// A line drawn between two points of its parent, in its own colour and width.
class LineWidget : public QWidget {
    Q_OBJECT
public:
    LineWidget(QWidget* parent, QColor color, int width);
    void setLine(QPoint from, QPoint to);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    int width_;
    QPoint from_, to_;
};

// A rectangle with a border; its fill is transparent unless one is set.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    ShapeWidget(QWidget* parent, QColor border, int borderWidth);
    void setFill(QColor fill); // an invalid colour makes it transparent
    QColor fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_;
    QColor fill_;
    int borderWidth_;
};

} // namespace geo
