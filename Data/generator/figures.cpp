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

// A box in oblique view: front face, depth going up and to the right.
void box(Sketch& s, const QRectF& front, QPointF depth) {
    const QPointF fbl = front.bottomLeft(), fbr = front.bottomRight(), ftr = front.topRight(),
                  ftl = front.topLeft();
    const QPointF bbl = fbl + depth, bbr = fbr + depth, btr = ftr + depth, btl = ftl + depth;
    s.hiddenEdge(bbl, btl);
    s.hiddenEdge(bbl, bbr);
    s.hiddenEdge(bbl, fbl);
    s.shape({ftl, ftr, btr, btl}, kFillLight);
    s.shape({fbr, bbr, btr, ftr}, kFillDark);
    s.shape(QPolygonF(front), kFill);
    const QPointF inside = front.center();
    s.sideLetter(fbl, fbr, inside, QStringLiteral("a"));
    s.sideLetter(fbr, bbr, ftl, QStringLiteral("b"), 8);
    s.sideLetter(ftl, fbl, inside, QStringLiteral("h"));
}

void cuboid(Sketch& s, QPainter&) {
    box(s, QRectF(20, 62, 90, 70), QPointF(34, -26));
}

void cube(Sketch& s, QPainter&) {
    box(s, QRectF(24, 52, 78, 78), QPointF(35, -27));
}

void cylinder(Sketch& s, QPainter& painter) {
    const qreal rx = 48, ry = 13;
    const QPointF top(80.5, 30), bottom(80.5, 120);
    QPainterPath body;
    body.moveTo(top.x() - rx, top.y());
    body.lineTo(bottom.x() - rx, bottom.y());
    body.arcTo(around(bottom, rx, ry), 180, 180);
    body.lineTo(top.x() + rx, top.y());
    body.closeSubpath();
    QLinearGradient shade(top.x() - rx, 0, top.x() + rx, 0);
    shade.setColorAt(0, QColor(214, 224, 255));
    shade.setColorAt(0.45, QColor(238, 242, 255));
    shade.setColorAt(1, QColor(184, 198, 252));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(body);
    s.ellipseBack(around(bottom, rx, ry));
    s.ellipseFront(around(bottom, rx, ry));
    s.edge(QPointF(top.x() - rx, top.y()), QPointF(bottom.x() - rx, bottom.y()));
    s.edge(QPointF(top.x() + rx, top.y()), QPointF(bottom.x() + rx, bottom.y()));
    s.ellipse(around(top, rx, ry), kFillLight);
    s.measure(top, bottom);
    s.measure(bottom, bottom + QPointF(rx, 0));
    s.dot(top);
    s.dot(bottom);
    s.letter(QPointF(bottom.x() + rx / 2, bottom.y() - 7), QStringLiteral("r"));
    s.letter(QPointF(top.x() - 8, 78), QStringLiteral("h"));
}

void cone(Sketch& s, QPainter& painter) {
    const qreal rx = 52, ry = 14;
    const QPointF apex(80.5, 20), base(80.5, 120);
    const QPointF left = base - QPointF(rx, 0), right = base + QPointF(rx, 0);
    QPainterPath body;
    body.moveTo(apex);
    body.lineTo(left);
    body.arcTo(around(base, rx, ry), 180, 180);
    body.closeSubpath();
    QLinearGradient shade(left, right);
    shade.setColorAt(0, QColor(214, 224, 255));
    shade.setColorAt(0.45, QColor(238, 242, 255));
    shade.setColorAt(1, QColor(184, 198, 252));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(body);
    s.ellipseBack(around(base, rx, ry));
    s.ellipseFront(around(base, rx, ry));
    s.edge(apex, left);
    s.edge(apex, right);
    s.measure(apex, base);
    s.measure(base, right);
    s.rightAngle(base, apex, right, 6);
    s.dot(base);
    s.letter(QPointF(base.x() + rx / 2 + 2, base.y() - 7), QStringLiteral("r"));
    s.letter(QPointF(apex.x() - 8, 80), QStringLiteral("h"));
    s.sideLetter(apex, right, base, QStringLiteral("l"));
}

void frustum(Sketch& s, QPainter& painter) {
    const qreal topRx = 30, topRy = 8, baseRx = 58, baseRy = 15;
    const QPointF top(80.5, 36), base(80.5, 118);
    QPainterPath body;
    body.moveTo(top.x() - topRx, top.y());
    body.lineTo(base.x() - baseRx, base.y());
    body.arcTo(around(base, baseRx, baseRy), 180, 180);
    body.lineTo(top.x() + topRx, top.y());
    body.closeSubpath();
    QLinearGradient shade(base.x() - baseRx, 0, base.x() + baseRx, 0);
    shade.setColorAt(0, QColor(214, 224, 255));
    shade.setColorAt(0.45, QColor(238, 242, 255));
    shade.setColorAt(1, QColor(184, 198, 252));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(body);
    s.ellipseBack(around(base, baseRx, baseRy));
    s.ellipseFront(around(base, baseRx, baseRy));
    const QPointF topRight = top + QPointF(topRx, 0), baseRight = base + QPointF(baseRx, 0);
    s.edge(top - QPointF(topRx, 0), base - QPointF(baseRx, 0));
    s.edge(topRight, baseRight);
    s.ellipse(around(top, topRx, topRy), kFillLight);
    s.measure(top, base);
    s.measure(top, topRight);
    s.measure(base, baseRight);
    s.dot(top);
    s.dot(base);
    s.letter(QPointF(top.x() + topRx / 2, top.y() - 15), QStringLiteral("r"));
    s.letter(QPointF(base.x() + baseRx / 2, base.y() - 8), QStringLiteral("R"));
    s.letter(QPointF(top.x() - 8, 80), QStringLiteral("h"));
    s.sideLetter(topRight, baseRight, base, QStringLiteral("l"));
}

Draw drawing(Variant variant) {
    if (Draw own = family::drawingOf(variant)) return own;
    switch (variant) {
    case Variant::Triangle: // modules under families/
    case Variant::RightTriangle:
    case Variant::EquilateralTriangle:
        break;
    case Variant::Rectangle: // modules under families/
    case Variant::Rhombus:
    case Variant::Square:
    case Variant::Trapezium:
        break;
    case Variant::Circle: // modules under families/
    case Variant::Sector:
        break;
    case Variant::Cuboid:
        return cuboid;
    case Variant::Cube:
        return cube;
    case Variant::CircularCylinder:
        return cylinder;
    case Variant::CircularCone:
        return cone;
    case Variant::FrustumOfACone:
        return frustum;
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
