#pragma once

#include "tools/graph/graph.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <vector>

// The coordinate plane `pic`: a persistent picture that keeps every axis and graph drawn on
// it until it is cleared. A new scale applies only to what is drawn from then on.

namespace geo::graph {

inline const QColor planeColour(240, 240, 240); // the system menu colour
inline const QColor axisColour(Qt::black);      // the system button-text colour
inline const QColor graphColour(146, 138, 249);

// Everything is drawn in the plane's own units (`size`): a point is one unit square, an
// axis one unit wide. The image holds `pixelRatio` device pixels to the unit (its
// devicePixelRatio), so a point on a dense screen is a crisp block of device pixels in
// the same place.
class PlanePicture {
public:
    explicit PlanePicture(QSize size, qreal pixelRatio = 1);

    const QImage& image() const { return image_; }
    QSize size() const { return size_; }
    qreal pixelRatio() const { return image_.devicePixelRatio(); }
    // Draws what the picture holds again at another density, unit for unit.
    void setPixelRatio(qreal ratio);
    float halfRange() const { return halfRange_; }
    // The user scale for what is drawn from now on: x and y from -s to s.
    void setHalfRange(float s) { halfRange_ = s; }

    void clear();
    // Both axes, edge to edge, one unit wide.
    void drawAxes();
    // One point a computable sample, written straight into the picture; returns the
    // number of samples.
    long plot(Family family, const Parameters& p);

private:
    void fillUnit(int column, int row, QRgb ink);
    void fillUnit(uchar* bits, qsizetype stride, int column, int row, QRgb ink) const;

    QSize size_;
    QImage image_;
    // The first device pixel of each unit column and row, and one past the last.
    std::vector<int> columnEdges_, rowEdges_;
    float halfRange_ = 10;
};

// Shows the picture, and reports where the pointer is over it and how the wheel turns.
class PlaneWidget : public QWidget {
    Q_OBJECT
public:
    PlaneWidget(QWidget* parent, QSize size);
    PlanePicture& picture() { return picture_; }

signals:
    // The pointer is at this position (logical pixels from the top-left corner).
    void pointerMoved(QPointF position);
    void pointerLeft();
    // The wheel turned by this many eighths of a degree (positive away from the user).
    void wheelTurned(int eighths, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    PlanePicture picture_;
};

} // namespace geo::graph
