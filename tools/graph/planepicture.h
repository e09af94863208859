#pragma once

#include "tools/graph/graph.h"

#include <QColor>
#include <QImage>
#include <QWidget>

// The coordinate plane `pic`: a persistent picture that keeps every axis and graph drawn on
// it until it is cleared. A new scale applies only to what is drawn from then on.

namespace geo::graph {

inline const QColor planeColour(240, 240, 240); // the system menu colour
inline const QColor axisColour(Qt::black);      // the system button-text colour
inline const QColor graphColour(146, 138, 249);

class PlanePicture {
public:
    explicit PlanePicture(QSize size);

    const QImage& image() const { return image_; }
    float halfRange() const { return halfRange_; }
    // The user scale for what is drawn from now on: x and y from -s to s.
    void setHalfRange(float s) { halfRange_ = s; }

    void clear();
    // Both axes, edge to edge, one pixel wide.
    void drawAxes();
    // One point a computable sample, written straight into the picture; returns the
    // number of samples.
    long plot(Family family, const Parameters& p);

private:
    QImage image_;
    float halfRange_ = 10;
};

class PlaneWidget : public QWidget {
    Q_OBJECT
public:
    PlaneWidget(QWidget* parent, QSize size);
    PlanePicture& picture() { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlanePicture picture_;
};

} // namespace geo::graph
