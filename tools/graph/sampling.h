#pragma once

#include "tools/graph/graph.h"

#include <cmath>

// The sampling of a plot: x starts at -s and grows by s / 10000 (the step is fixed before
// the first sample) while x <= s, about 20001 samples. A sample whose y cannot be computed
// is skipped. The templates take the drawing step inline, so one plot costs little more
// than the formula itself.

namespace geo::graph {

namespace detail {
template <class Y, class Draw> long sampleWith(double s, const Y& y, Draw& draw) {
    const double step = s / 10000;
    long samples = 0;
    for (double x = -s; x <= s; x += step) {
        ++samples;
        const double v = y(x);
        if (std::isfinite(v)) draw(x, v);
    }
    return samples;
}
} // namespace detail

// Calls draw(x, y) for every sample whose y is computable; returns the number of samples.
template <class Draw>
long sample(Family family, const Parameters& p, float halfRange, Draw&& draw) {
    const double s = usableHalfRange(halfRange);
    // One loop per family, so that the choice of formula is not made 20001 times.
    switch (family) {
    case Family::Linear:
        return detail::sampleWith(
            s, [&](double x) { return formula(Family::Linear, p, x); }, draw);
    case Family::Quadratic:
        return detail::sampleWith(
            s, [&](double x) { return formula(Family::Quadratic, p, x); }, draw);
    case Family::Cubics:
        return detail::sampleWith(
            s, [&](double x) { return formula(Family::Cubics, p, x); }, draw);
    case Family::Sine:
        return detail::sampleWith(
            s, [&](double x) { return formula(Family::Sine, p, x); }, draw);
    case Family::Cosine:
        return detail::sampleWith(
            s, [&](double x) { return formula(Family::Cosine, p, x); }, draw);
    case Family::Tangent:
        return detail::sampleWith(
            s, [&](double x) { return formula(Family::Tangent, p, x); }, draw);
    case Family::Exponential:
        return detail::sampleWith(
            s, [&](double x) { return formula(Family::Exponential, p, x); }, draw);
    }
    return 0;
}

// The user scale of the plane: x from -s at the left edge to s at the right edge, y from s
// at the top to -s at the bottom. A point lands in the pixel that contains it.
class PlaneScale {
public:
    PlaneScale(float halfRange, int width, int height)
        : s_(usableHalfRange(halfRange)), width_(width), height_(height), kx_(width / (2 * s_)),
          ky_(height / (2 * s_)) {}

    // The pixel of (x, y); false when it lies outside the plane.
    bool pixel(double x, double y, int& column, int& row) const {
        const double cx = (x + s_) * kx_;
        const double cy = (s_ - y) * ky_;
        // Written so that NaN and far-off values fail before any conversion to int.
        if (!(cx >= 0 && cx < width_ && cy >= 0 && cy < height_)) return false;
        column = int(cx);
        row = int(cy);
        return true;
    }
    double halfRange() const { return s_; }

private:
    double s_;
    int width_, height_;
    double kx_, ky_;
};

// Calls setPixel(column, row) for every computable sample that falls on the plane.
template <class SetPixel>
long plotPixels(Family family, const Parameters& p, float halfRange, int width, int height,
                SetPixel&& setPixel) {
    const PlaneScale scale(halfRange, width, height);
    return sample(family, p, halfRange, [&](double x, double y) {
        int column, row;
        if (scale.pixel(x, y, column, row)) setPixel(column, row);
    });
}

} // namespace geo::graph
