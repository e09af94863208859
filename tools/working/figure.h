#pragma once

#include "workspace/working.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

// The drawing of a working sheet, free of any display: the solved figure built to scale
// from its measures, fitted into an area, and its labels placed where they touch neither
// each other nor the figure's lines. A widget, a printer or a file only paints the result.

namespace geo::drawing {

enum class Stroke {
    Face,      // a polygon or face of the figure: one closed path
    Edge,      // an open line of the figure (a solid's silhouette)
    Hidden,    // an edge at the back, dashed
    Dimension, // a measure drawn beside the figure (radius, height, diagonal)
    Mark,      // an angle's arc, a label's leader
};

struct Path {
    Stroke stroke = Stroke::Face;
    std::vector<QPointF> points;
    bool closed() const { return stroke == Stroke::Face; }
};

// A side or measure label: written beside `anchor`, preferably towards `direction`.
struct LabelRequest {
    QString text;
    QPointF anchor;
    QPointF direction;
};

// An angle: its vertex and the two points it is seen between; its arc and value are drawn
// at a fixed size (see `unit` below), so they are made when the figure is fitted.
struct AngleMark {
    QPointF vertex;
    QPointF from;
    QPointF to;
    QString text;
};

// The figure in its own units, y pointing up.
struct Figure {
    std::vector<Path> paths;
    std::vector<LabelRequest> labels;
    std::vector<AngleMark> angles;
    bool empty() const { return paths.empty(); }
};

// Whether two figures are the same to the last bit (a repeated Calculate gives the same one).
bool sameFigure(const Figure& a, const Figure& b);

// The figure of a working: nothing for a run that failed or lacks a measure it needs.
Figure buildFigure(const Working& working);

// A measure as a label writes it: at most 6 significant digits.
QString labelNumber(double value);

struct PlacedLabel {
    QString text;
    QRectF box;
    QPointF anchor;
};

// The figure fitted into an area, in the area's pixels (y pointing down).
struct Layout {
    std::vector<Path> paths; // figure, arcs and leaders
    std::vector<PlacedLabel> labels;
};

using Measure = std::function<QSizeF(const QString& text)>;

// The layout's fixed sizes (the gaps and margins around labels, an angle's arc) are given
// in pixels of a standard screen, 96 to the inch; `unit` is how many of the area's units
// one of them takes: 1 on the screen, the device's resolution over 96 on paper.

// Places the labels in order. Each takes the nearest free spot around its anchor, trying
// its preferred direction first and then directions turned further and further away from
// it, at growing distances: a spot is free when the label's box keeps a margin from every
// obstacle line, every label placed before and the leaders drawn to them. A label that
// ends up away from its anchor gets a leader line (returned in `leaders`), which later
// labels avoid as well.
std::vector<PlacedLabel> placeLabels(const std::vector<LabelRequest>& requests,
                                     const std::vector<QLineF>& obstacles, const Measure& measure,
                                     std::vector<QLineF>* leaders = nullptr, double unit = 1);

// The figure scaled to fill `area` with its labels, centred.
Layout layoutFigure(const Figure& figure, const QRectF& area, const Measure& measure,
                    double unit = 1);

// Whether a box touches a line (used by the placement and its tests).
bool boxTouchesLine(const QRectF& box, const QLineF& line);

// The straight pieces of a path, as the placement sees them.
std::vector<QLineF> segments(const Path& path);

} // namespace geo::drawing
