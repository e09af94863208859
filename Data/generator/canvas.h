#pragma once

#include <QBrush>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// A small vocabulary for drawing labelled figures: outlines, hidden edges, measure lines
// (heights, radii, diagonals) and the letters that name them.

namespace geo::data {

class Sketch {
public:
    explicit Sketch(QPainter& painter);

    void shape(const QPolygonF& outline, const QBrush& fill);
    void ellipse(const QRectF& box, const QBrush& fill);
    void edge(QPointF from, QPointF to);
    void hiddenEdge(QPointF from, QPointF to);
    // Half of an ellipse: the front (lower) half solid, the back (upper) half dashed.
    void ellipseFront(const QRectF& box);
    void ellipseBack(const QRectF& box);
    void measure(QPointF from, QPointF to);
    void dot(QPointF at);
    void angleArc(QPointF vertex, QPointF towardOne, QPointF towardOther, qreal radius);
    void rightAngle(QPointF vertex, QPointF towardOne, QPointF towardOther, qreal size = 7);

    // A letter centred on a point, with a white halo so that it stays legible on lines.
    void letter(QPointF centre, const QString& text, bool angle = false);
    // A letter beside the middle of a segment, on the side away from `inside`.
    void sideLetter(QPointF from, QPointF to, QPointF inside, const QString& text,
                    qreal distance = 9);
    // A letter beside a point, away from `inside`.
    void pointLetter(QPointF at, QPointF inside, const QString& text, qreal distance = 9,
                     bool angle = false);

private:
    QPainter& painter_;
};

// A point `distance` away from `from` in the direction of `toward`.
QPointF toward(QPointF from, QPointF to, qreal distance);

} // namespace geo::data
