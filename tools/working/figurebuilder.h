#pragma once

#include "tools/working/figure.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

// What a family's working-sheet drawing (families/<name>/figure.cpp) builds its figure with:
// the measures of the working by typed id, and the strokes, labels and angle marks of the
// figure in the units of the measures (y up).

namespace geo::drawing {

inline constexpr double degree = std::numbers::pi / 180;

QPointF unit(QPointF v);
// The normal to the right of a→b (y up): outward for counter-clockwise faces.
QPointF normalOf(QPointF a, QPointF b);
// "a = 3": a measure's label. While a sketch is built (see Builder), `value` is a length of
// the sketch, and the label shows the figure's own.
QString named(const QString& symbol, double value);

// A figure too large or too small to be built from its own measures (they would overflow or
// vanish in the arithmetic of its points) is built as a sketch: every length read below is
// multiplied by `scale`, a power of two, so that the sketch has the figure's shape to the
// last bit, while its labels name the figure's own measures. Angles are read as they are.
// The result fields and quantities a figure reads are lengths.
class Builder {
public:
    explicit Builder(const Working& w, double scale = 1) : w_(w), scale_(scale) {}

    // A finite measure: the value a result field shows, or the one given in an input slot.
    std::optional<double> result(Field field) const { return length(w_.result(field)); }
    std::optional<double> input(int slot) const;
    // An intermediate quantity by its family's id (Statements::let with an id).
    std::optional<double> quantity(int id) const { return length(w_.quantity(id)); }

    void face(std::vector<QPointF> points) {
        f_.paths.push_back({Stroke::Face, std::move(points)});
    }
    void line(Stroke stroke, std::vector<QPointF> points) {
        f_.paths.push_back({stroke, std::move(points)});
    }
    void label(const QString& text, QPointF at, QPointF direction) {
        f_.labels.push_back({text, at, unit(direction)});
    }
    // A side of a counter-clockwise polygon, labelled outside.
    void sideLabel(const QString& text, QPointF a, QPointF b) {
        label(text, (a + b) / 2, normalOf(a, b));
    }
    void angle(QPointF vertex, QPointF from, QPointF to, double degrees);
    // The same with its value written by the caller ("30°").
    void angleMark(QPointF vertex, QPointF from, QPointF to, const QString& text) {
        f_.angles.push_back({vertex, from, to, text});
    }
    // Every corner of a counter-clockwise polygon with its interior angle.
    void cornerAngles(const std::vector<QPointF>& p);

    Figure take() { return std::move(f_); }

private:
    std::optional<double> length(std::optional<double> v) const {
        if (v && std::isfinite(*v)) return *v * scale_;
        return std::nullopt;
    }

    const Working& w_;
    double scale_ = 1;
    Figure f_;
};

// Points of an arc (a whole circle with a span of 360, its last point the first again).
std::vector<QPointF> arcPoints(QPointF centre, double radius, double fromDeg, double spanDeg,
                               int steps);
// Solids in cabinet projection (depth at 45°, halved).
QPointF project(double x, double y, double z);
// A horizontal circle of a solid at height y.
std::vector<QPointF> ring(double radius, double y);
// A round solid on its base ring of radius `bottom`: a cylinder (top equal to bottom), a
// frustum (a smaller top) or a cone (top 0) of height h, labelled with the texts given (an
// empty slant text draws no generatrix label); false when the measures make no solid.
bool roundSolid(Builder& out, double bottom, double top, double h, const QString& topText,
                const QString& bottomText, const QString& heightText, const QString& slantText);

} // namespace geo::drawing
