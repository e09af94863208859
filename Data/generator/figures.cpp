#include "figures.h"

#include "canvas.h"
#include "familypicture.h"

#include "families/pictures.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <functional>

namespace geo::data {
namespace {

QPointF centroid(const QPolygonF& points) {
    QPointF sum;
    for (const QPointF& point : points)
        sum += point;
    return sum / points.size();
}

QPointF polar(QPointF centre, qreal radius, qreal degrees) {
    const qreal radians = qDegreesToRadians(degrees);
    return {centre.x() + radius * qCos(radians), centre.y() - radius * qSin(radians)};
}

void triangle(Sketch& s, QPainter&) {
    const QPointF a(22, 124), b(140, 124), c(98, 28);
    const QPolygonF outline{a, b, c};
    const QPointF inside = centroid(outline);
    s.shape(outline, kFill);
    s.angleArc(a, b, c, 15);
    s.angleArc(b, c, a, 13);
    s.angleArc(c, a, b, 12);
    s.pointLetter(a, inside, QStringLiteral("A"), 10, true);
    s.pointLetter(b, inside, QStringLiteral("B"), 10, true);
    s.pointLetter(c, inside, QStringLiteral("C"), 10, true);
    s.sideLetter(b, c, inside, QStringLiteral("a"));
    s.sideLetter(c, a, inside, QStringLiteral("b"));
    s.sideLetter(a, b, inside, QStringLiteral("c"));
}

void rightTriangle(Sketch& s, QPainter&) {
    const QPointF c(30, 122), a(138, 122), b(30, 28);
    const QPolygonF outline{c, a, b};
    const QPointF inside = centroid(outline);
    s.shape(outline, kFill);
    s.rightAngle(c, a, b, 9);
    s.angleArc(a, b, c, 17);
    s.pointLetter(a, inside, QStringLiteral("A"), 10, true);
    s.pointLetter(b, inside, QStringLiteral("B"), 10, true);
    s.pointLetter(c, inside, QStringLiteral("C"), 10, true);
    s.sideLetter(c, b, inside, QStringLiteral("a"));
    s.sideLetter(c, a, inside, QStringLiteral("b"));
    s.sideLetter(a, b, inside, QStringLiteral("c"));
}

void equilateralTriangle(Sketch& s, QPainter&) {
    const QPointF o(80.5, 84);
    const qreal big = 60;
    const QPointF top = polar(o, big, 90), left = polar(o, big, 210), right = polar(o, big, 330);
    s.ellipse(around(o, big, big), Qt::NoBrush);
    s.shape({top, left, right}, kFill);
    s.ellipse(around(o, big / 2, big / 2), QColor(255, 255, 255, 90));
    const QPointF foot = (left + right) / 2;
    s.measure(o, foot);
    s.measure(o, top);
    s.dot(o);
    s.sideLetter(left, right, o, QStringLiteral("a"));
    s.sideLetter(right, top, o, QStringLiteral("b"));
    s.sideLetter(top, left, o, QStringLiteral("c"));
    s.letter(o + QPointF(7, 16), QStringLiteral("r"));
    s.letter(o + QPointF(-8, -32), QStringLiteral("R"));
}

void rectangle(Sketch& s, QPainter&) {
    const QRectF box(24, 36, 113, 82);
    const QPointF inside = box.center();
    s.shape(QPolygonF(box), kFill);
    s.measure(box.bottomLeft(), box.topRight());
    s.rightAngle(box.bottomLeft(), box.bottomRight(), box.topLeft());
    s.sideLetter(box.bottomLeft(), box.bottomRight(), inside, QStringLiteral("a"));
    s.sideLetter(box.bottomRight(), box.topRight(), inside, QStringLiteral("b"));
    s.sideLetter(box.topRight(), box.topLeft(), inside, QStringLiteral("c"));
    s.sideLetter(box.topLeft(), box.bottomLeft(), inside, QStringLiteral("d"));
    s.letter(inside + QPointF(-8, -12), QStringLiteral("d'"));
}

void rhombus(Sketch& s, QPainter&) {
    const QPointF p1(16, 112), p2(96, 112), p3(144, 48), p4(64, 48);
    const QPolygonF outline{p1, p2, p3, p4};
    const QPointF inside = centroid(outline);
    s.shape(outline, kFill);
    s.measure(p1, p3);
    s.measure(p2, p4);
    const QPointF foot(p4.x(), p1.y());
    s.measure(p4, foot);
    s.rightAngle(foot, p4, p2, 6);
    s.sideLetter(p1, p2, inside, QStringLiteral("a"));
    s.letter(QPointF(p4.x() - 7, 101), QStringLiteral("h"));
    s.letter(p1 + (p3 - p1) * 0.74 + QPointF(-4, -8), QStringLiteral("m"));
    s.letter(p2 + (p4 - p2) * 0.3 + QPointF(9, 1), QStringLiteral("n"));
}

void square(Sketch& s, QPainter&) {
    const QPointF o(80.5, 77);
    const qreal half = 38;
    const QRectF box(o.x() - half, o.y() - half, 2 * half, 2 * half);
    const qreal big = half * std::sqrt(2.0);
    s.ellipse(around(o, big, big), Qt::NoBrush);
    s.shape(QPolygonF(box), kFill);
    s.ellipse(around(o, half, half), QColor(255, 255, 255, 90));
    s.measure(box.bottomLeft(), box.topRight());
    s.measure(o, box.topLeft());
    s.measure(o, QPointF(o.x(), box.bottom()));
    s.dot(o);
    s.sideLetter(box.bottomLeft(), box.bottomRight(), o, QStringLiteral("a"), 8);
    s.sideLetter(box.bottomRight(), box.topRight(), o, QStringLiteral("b"), 8);
    s.sideLetter(box.topRight(), box.topLeft(), o, QStringLiteral("c"), 8);
    s.sideLetter(box.topLeft(), box.bottomLeft(), o, QStringLiteral("d"), 8);
    s.letter(o + QPointF(22, -12), QStringLiteral("d'"));
    s.letter(o + QPointF(-22, -11), QStringLiteral("R"));
    s.letter(o + QPointF(7, 22), QStringLiteral("r"));
}

void trapezium(Sketch& s, QPainter&) {
    const QPointF bl(16, 116), br(145, 116), tr(113, 42), tl(48, 42);
    const QPolygonF outline{bl, br, tr, tl};
    const QPointF inside = centroid(outline);
    s.shape(outline, kFill);
    const QPointF foot(tl.x(), bl.y());
    s.measure(tl, foot);
    s.rightAngle(foot, tl, br, 6);
    s.sideLetter(bl, br, inside, QStringLiteral("a"));
    s.sideLetter(br, tr, inside, QStringLiteral("b"));
    s.sideLetter(tr, tl, inside, QStringLiteral("c"));
    s.sideLetter(tl, bl, inside, QStringLiteral("d"));
    s.letter(QPointF(tl.x() + 8, 84), QStringLiteral("h"));
}

void circle(Sketch& s, QPainter&) {
    const QPointF o(80.5, 76.5);
    const qreal radius = 60;
    s.ellipse(around(o, radius, radius), kFill);
    s.measure(o - QPointF(radius, 0), o + QPointF(radius, 0));
    const QPointF rim = polar(o, radius, 55);
    s.measure(o, rim);
    s.dot(o);
    s.letter(QPointF(48, 87), QStringLiteral("d"));
    s.letter((o + rim) / 2 + QPointF(9, 5), QStringLiteral("r"));
}

void sector(Sketch& s, QPainter& painter) {
    const QPointF o(30, 126);
    const qreal radius = 108, from = 8, to = 72;
    const QRectF box = around(o, radius, radius);
    painter.setPen(QPen(QColor(54, 62, 128), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kFill);
    painter.drawPie(box, qRound(from * 16), qRound((to - from) * 16));
    s.angleArc(o, polar(o, 10, from), polar(o, 10, to), 20);
    s.dot(o);
    s.sideLetter(o, polar(o, radius, from), polar(o, radius, to), QStringLiteral("r"));
    s.letter(polar(o, 31, (from + to) / 2), QStringLiteral("θ"), true);
    s.letter(polar(o, radius + 10, (from + to) / 2), QStringLiteral("L"));
}

Draw drawing(Variant variant) {
    if (Draw own = family::drawingOf(variant)) return own;
    switch (variant) {
    case Variant::Triangle:
        return triangle;
    case Variant::RightTriangle:
        return rightTriangle;
    case Variant::EquilateralTriangle:
        return equilateralTriangle;
    case Variant::Rectangle:
        return rectangle;
    case Variant::Rhombus:
        return rhombus;
    case Variant::Square:
        return square;
    case Variant::Trapezium:
        return trapezium;
    case Variant::Circle:
        return circle;
    case Variant::Sector:
        return sector;
    case Variant::Cuboid: // a module under families/
    case Variant::Cube:
    case Variant::CircularCylinder:
    case Variant::CircularCone:
    case Variant::FrustumOfACone:
    case Variant::Globe: // a module under families/
        break;
    }
    return {};
}

} // namespace

QString figureName(Variant variant) {
    return QFileInfo(QLatin1String(variantInfo(variant).picture)).completeBaseName();
}

QImage figurePicture(Variant variant, int scale) {
    const Draw draw = drawing(variant);
    if (!draw) return {};
    QImage image(QSize(161, 153) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    Sketch sketch(painter);
    draw(sketch, painter);
    return image;
}

} // namespace geo::data
