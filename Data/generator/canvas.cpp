/*
 * Wraps a borrowed QPainter in a Sketch that fixes the pen, colour and brush for each kind of
 * mark, so figure code gives only geometry. The painter must outlive the Sketch. Each call sets
 * its own pen and brush, so calls may come in any order. Letters become paths, so their ink can be
 * centred and given a halo.
 */
#include "canvas.h"

#include "common/art/painting.h"

#include <QFont>
#include <QPainterPath>
#include <QtMath>

namespace geo::data {
namespace {

const QColor kEdge(54, 62, 128);
const QColor kMeasure(146, 96, 228);
const QColor kLetter(60, 60, 196);
const QColor kAngle(150, 80, 210);

// A zero vector gives the null point instead of dividing by zero, so toward() between equal points
// returns `from` unchanged.
QPointF unit(QPointF vector) {
    const qreal length = std::hypot(vector.x(), vector.y());
    return length > 0 ? vector / length : QPointF();
}

// Y is negated because screen y grows downward while Qt's arcs count counter-clockwise from the
// right, e.g. (0, -1) gives 90 degrees.
qreal degreesOf(QPointF vector) {
    return qRadiansToDegrees(std::atan2(-vector.y(), vector.x()));
}

} // namespace

QPointF toward(QPointF from, QPointF to, qreal distance) {
    return from + unit(to - from) * distance;
}

Sketch::Sketch(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
}

void Sketch::shape(const QPolygonF& outline, const QBrush& fill) {
    painter_.setPen(QPen(kEdge, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(fill);
    painter_.drawPolygon(outline);
}

void Sketch::ellipse(const QRectF& box, const QBrush& fill) {
    painter_.setPen(QPen(kEdge, 1.6));
    painter_.setBrush(fill);
    painter_.drawEllipse(box);
}

void Sketch::edge(QPointF from, QPointF to) {
    painter_.setPen(QPen(kEdge, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(from, to);
}

void Sketch::hiddenEdge(QPointF from, QPointF to) {
    painter_.setPen(QPen(kEdge, 1.1, Qt::DashLine, Qt::FlatCap));
    painter_.drawLine(from, to);
}

void Sketch::ellipseFront(const QRectF& box) {
    painter_.setPen(QPen(kEdge, 1.6));
    painter_.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree; starting at 180 and sweeping 180 runs from
    // the left point through the bottom to the right point.
    painter_.drawArc(box, 180 * 16, 180 * 16);
}

void Sketch::ellipseBack(const QRectF& box) {
    painter_.setPen(QPen(kEdge, 1.1, Qt::DashLine, Qt::FlatCap));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawArc(box, 0, 180 * 16);
}

void Sketch::measure(QPointF from, QPointF to) {
    QPen pen(kMeasure, 1.3, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({4, 2.5});
    painter_.setPen(pen);
    painter_.drawLine(from, to);
}

void Sketch::dot(QPointF at) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(kEdge);
    painter_.drawEllipse(at, 1.8, 1.8);
}

void Sketch::angleArc(QPointF vertex, QPointF towardOne, QPointF towardOther, qreal radius) {
    qreal start = degreesOf(towardOne - vertex);
    // Folding the span into -180..180 makes the arc take the shorter way, e.g. arms at 170 and
    // -170 give -340, which becomes 20.
    qreal span = degreesOf(towardOther - vertex) - start;
    while (span > 180)
        span -= 360;
    while (span < -180)
        span += 360;
    painter_.setPen(QPen(kAngle, 1.2));
    painter_.setBrush(Qt::NoBrush);
    const QRectF box(vertex - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter_.drawArc(box, qRound(start * 16), qRound(span * 16));
}

void Sketch::rightAngle(QPointF vertex, QPointF towardOne, QPointF towardOther, qreal size) {
    const QPointF a = toward(vertex, towardOne, size);
    const QPointF b = toward(vertex, towardOther, size);
    painter_.setPen(QPen(kAngle, 1.1));
    painter_.setBrush(Qt::NoBrush);
    // The corner a + (b - vertex) completes a square with sides of `size` along each arm.
    painter_.drawPolyline(QPolygonF{a, a + (b - vertex), b});
}

void Sketch::letter(QPointF centre, const QString& text, bool angle) {
    QFont font(art::serifFamily());
    font.setItalic(true);
    font.setPixelSize(15);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Centre the ink, not the advance box, so that letters sit where they are placed.
    path.translate(centre - bounds.center());
    // A wide white stroke drawn under the fill leaves a white rim that separates the letter from
    // lines beneath it.
    painter_.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(angle ? kAngle : kLetter);
    painter_.drawPath(path);
}

void Sketch::sideLetter(QPointF from, QPointF to, QPointF inside, const QString& text,
                        qreal distance) {
    const QPointF middle = (from + to) / 2;
    const QPointF along = unit(to - from);
    QPointF normal(-along.y(), along.x());
    // When the normal points toward `inside`, it is flipped, so the letter lands on the outer side
    // of the segment.
    if (QPointF::dotProduct(normal, inside - middle) > 0) normal = -normal;
    letter(middle + normal * distance, text);
}

void Sketch::pointLetter(QPointF at, QPointF inside, const QString& text, qreal distance,
                         bool angle) {
    letter(at + unit(at - inside) * distance, text, angle);
}

} // namespace geo::data
