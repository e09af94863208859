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
// "a = 3": a measure's label.
QString named(const QString& symbol, double value);

class Builder {
public:
    explicit Builder(const Working& w) : w_(w) {}

    // A finite measure: the value a result field shows, or the one given in an input slot.
    std::optional<double> result(Field field) const { return finite(w_.result(field)); }
    std::optional<double> input(int slot) const { return finite(w_.input(slot)); }
    // An intermediate quantity by its family's id (Statements::let with an id).
    std::optional<double> quantity(int id) const { return finite(w_.quantity(id)); }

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
    static std::optional<double> finite(std::optional<double> v) {
        if (v && std::isfinite(*v)) return v;
        return std::nullopt;
    }

    const Working& w_;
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
