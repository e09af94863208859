#pragma once

#include "tools/graph/graph.h"

#include <algorithm>
#include <cfloat>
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
    // The row of y with the plane's clipping folded in: -1 above the plane, the height
    // below it (and for NaN), the row of pixel() on it. Never decreasing as y falls.
    int rowBand(double y) const {
        const double cy = (s_ - y) * ky_;
        if (cy < 0) return -1;
        if (!(cy < height_)) return height_;
        return int(cy);
    }
    double halfRange() const { return s_; }
    int height() const { return height_; }

private:
    double s_;
    int width_, height_;
    double kx_, ky_;
};

namespace detail {
// The plot of a y that is monotone in x and never negative (a ^ x for a > 0), with the very
// samples and pixels of sample(): the x of the samples are summed as there, but y is
// computed only at every `block`-th sample while the rows of two such samples agree. The
// computed y lie within a few units in the last place of the true, monotone values, so
// with a margin far beyond that every sample between two samples whose rows agree lies in
// that row too, or off the plane with them, and needs no y of its own. Rows agree over
// long stretches: where the curve runs nearly level, and everywhere off the plane.
template <class Y, class SetPixel>
long plotMonotone(const PlaneScale& scale, bool rising, const Y& y, SetPixel& setPixel) {
    constexpr int block = 16;
    constexpr double margin = 1e-9;
    const double s = scale.halfRange();
    const double step = s / 10000;
    const auto plot = [&](double x, double v) {
        int column, row;
        if (scale.pixel(x, v, column, row)) setPixel(column, row);
    };
    double x = -s;
    if (!(x <= s)) return 0;
    double xs[block + 1];
    xs[0] = x;
    double first = y(x);
    plot(x, first);
    long samples = 1;
    x += step;
    while (x <= s) {
        int n = 0;
        while (n < block && x <= s) {
            xs[++n] = x;
            x += step;
        }
        samples += n;
        const double last = y(xs[n]);
        double low = std::min(first, last) * (1 - margin);
        if (low < DBL_MIN) low = 0;
        const double high = std::max(first, last) * (1 + margin);
        const int band = scale.rowBand(low);
        if (band == scale.rowBand(high)) {
            // A rising curve above the plane never comes back: only the count is left.
            if (rising && band < 0) {
                while (x <= s) {
                    ++samples;
                    x += step;
                }
                return samples;
            }
            if (band >= 0 && band < scale.height())
                for (int i = 1; i < n; ++i)
                    plot(xs[i], last);
        } else {
            for (int i = 1; i < n; ++i)
                plot(xs[i], y(xs[i]));
        }
        plot(xs[n], last);
        xs[0] = xs[n];
        first = last;
    }
    return samples;
}
} // namespace detail

// Calls setPixel(column, row) for every computable sample that falls on the plane.
template <class SetPixel>
long plotPixels(Family family, const Parameters& p, float halfRange, int width, int height,
                SetPixel&& setPixel) {
    const PlaneScale scale(halfRange, width, height);
    const double a = p[0];
    if (family == Family::Exponential && a > 0 && a <= DBL_MAX)
        return detail::plotMonotone(
            scale, a > 1, [a](double x) { return std::pow(a, x); }, setPixel);
    return sample(family, p, halfRange, [&](double x, double y) {
        int column, row;
        if (scale.pixel(x, y, column, row)) setPixel(column, row);
    });
}

} // namespace geo::graph
