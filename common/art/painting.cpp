#include "common/art/painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace geo::art {
namespace {

QPointF polar(QPointF origin, qreal radius, qreal degrees) {
    const qreal radians = qDegreesToRadians(degrees);
    return {origin.x() + radius * qCos(radians), origin.y() - radius * qSin(radians)};
}

} // namespace

void drawFan(QPainter& painter, QPointF origin, qreal radius, qreal fromDegrees, qreal toDegrees,
             int blades) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal step = (toDegrees - fromDegrees) / blades;
    // Each blade is wider than its share of the fan, so that neighbours overlap and the
    // translucent colours mix where they meet.
    const qreal halfWidth = step * 0.9;
    for (int i = 0; i < blades; ++i) {
        const qreal middle = fromDegrees + step * (i + 0.5);
        const qreal reach = radius * (i % 2 == 0 ? 1.0 : 0.84);
        const QPolygonF blade{origin, polar(origin, radius * 0.46, middle - halfWidth),
                              polar(origin, reach, middle),
                              polar(origin, radius * 0.46, middle + halfWidth)};
        QColor fill = i % 2 == 0 ? kBlue : kViolet;
        const QColor dark = fill.darker(115);
        // An opaque, cosmetic edge: wide translucent pens cost several milliseconds, and the
        // logo is drawn while the program starts. The mix with white stands in for alpha.
        const QColor edge((dark.red() * 3 + 255) / 4, (dark.green() * 3 + 255) / 4,
                          (dark.blue() * 3 + 255) / 4);
        fill.setAlpha(105);
        QPen pen(edge, qMax(0.6, radius / 110.0));
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(fill);
        painter.drawPolygon(blade);
    }
    painter.restore();
}

void drawFanIn(QPainter& painter, const QRectF& box) {
    const qreal radius = qMin(box.width(), box.height()) * 0.95;
    // The fan from 4 to 86 degrees covers about a radius-sized square; centre that square.
    const QPointF origin(box.center().x() - radius / 2, box.center().y() + radius / 2);
    drawFan(painter, origin, radius, 4, 86, 5);
}

void drawFace(QPainter& painter, const QRectF& box, const QString& word) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF face = box.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient ground(face.topLeft(), face.bottomLeft());
    ground.setColorAt(0, QColor(240, 244, 255));
    ground.setColorAt(1, QColor(198, 212, 255));
    painter.setPen(QPen(kLavender, 1));
    painter.setBrush(ground);
    painter.drawRoundedRect(face, 4, 4);
    // A face without a word (the Calculate face, whose word goes under its logo) needs no
    // font: fitting one would load it for nothing.
    if (!word.isEmpty()) {
        const QRectF textBox = face.adjusted(5, 1, -5, -1);
        painter.setFont(
            fittedFont(sansFamily(), true, word, textBox.size(), qRound(textBox.height() * 0.7)));
        painter.setPen(QColor(72, 62, 176));
        painter.drawText(textBox, Qt::AlignCenter, word);
    }
    painter.restore();
}

} // namespace geo::art
