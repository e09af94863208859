#pragma once

#include "canvas.h"

#include "workspace/catalogue.h"

#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QtMath>

#include <functional>

// What a family's picture part (families/<name>/picture.cpp, built into the generator) draws
// with: the figure of a variant on its Sketch, and the family's formula sheet as its rows.

namespace geo::data {

using Draw = std::function<void(Sketch&, QPainter&)>;

// The fills of the figures.
inline const QColor kFill(206, 218, 255, 150);
inline const QColor kFillLight(226, 234, 255, 160);
inline const QColor kFillDark(184, 198, 252, 170);

inline QRectF around(QPointF centre, qreal rx, qreal ry) {
    return {centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry};
}

// The mean of a polygon's corners: the side letters are placed away from it.
inline QPointF centroid(const QPolygonF& points) {
    QPointF sum;
    for (const QPointF& point : points)
        sum += point;
    return sum / points.size();
}

// The point at `degrees` (counter-clockwise from the right) on a circle around `centre`.
inline QPointF polar(QPointF centre, qreal radius, qreal degrees) {
    const qreal radians = qDegreesToRadians(degrees);
    return {centre.x() + radius * qCos(radians), centre.y() - radius * qSin(radians)};
}

// The side of a round solid (cylinder, cone, frustum), shaded from `from` to `to` as light
// falls on a curved face, without an outline.
inline void shadeRoundSide(QPainter& painter, const QPainterPath& side, QPointF from, QPointF to) {
    QLinearGradient shade(from, to);
    shade.setColorAt(0, QColor(214, 224, 255));
    shade.setColorAt(0.45, QColor(238, 242, 255));
    shade.setColorAt(1, QColor(184, 198, 252));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(side);
}

// A sheet's texts are English, as written here; each is shown in the language being drawn,
// through the translations' context "FormulaSheet" (formulaSheetText). The texts with words
// in them are marked for the translators (QT_TRANSLATE_NOOP); a formula of symbols alone
// stays as it is in every language.
struct MethodFormulas {
    const char* inputs;          // as the method selector names them
    QList<const char*> formulas; // in the order the calculation writes them
};

// A variant's title and figure come from the catalogue.
struct VariantFormulas {
    Variant variant;
    QList<MethodFormulas> methods;
};

// A family's name and the sheet window's height for it come from the catalogue.
struct FamilyFormulas {
    Family family;
    QList<VariantFormulas> variants;
    const char* legend;
};

} // namespace geo::data
