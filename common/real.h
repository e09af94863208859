#pragma once

#include "common/failure.h"

#include <cmath>

// A double whose every operation is checked: a result beyond the range of a double,
// a division by zero or the square root of a negative throws NumericFailure instead
// of producing an infinity or a NaN. Formulas written with Real read like the
// formulas they implement and cannot put a non-finite value into a caption.

namespace geo {

class Real {
public:
    constexpr Real() = default;
    Real(double v) : v_(v) { // NOLINT: implicit on purpose, formulas mix literals and values
        if (!std::isfinite(v_)) fail();
    }
    double value() const { return v_; }

    friend Real operator+(Real a, Real b) { return Real(a.v_ + b.v_); }
    friend Real operator-(Real a, Real b) { return Real(a.v_ - b.v_); }
    friend Real operator*(Real a, Real b) { return Real(a.v_ * b.v_); }
    friend Real operator/(Real a, Real b) {
        if (b.v_ == 0) fail();
        return Real(a.v_ / b.v_);
    }
    friend Real operator-(Real a) { return Real(-a.v_); }
    Real& operator+=(Real b) { return *this = *this + b; }
    Real& operator-=(Real b) { return *this = *this - b; }
    Real& operator*=(Real b) { return *this = *this * b; }
    Real& operator/=(Real b) { return *this = *this / b; }

    friend bool operator==(Real a, Real b) { return a.v_ == b.v_; }
    friend auto operator<=>(Real a, Real b) { return a.v_ <=> b.v_; }

private:
    double v_ = 0;
};

inline Real sqrt(Real x) {
    if (x.value() < 0) fail();
    return Real(std::sqrt(x.value()));
}
inline Real sin(Real radians) {
    return Real(std::sin(radians.value()));
}
inline Real cos(Real radians) {
    return Real(std::cos(radians.value()));
}
inline Real tan(Real radians) {
    return Real(std::tan(radians.value()));
}
inline Real pow(Real base, Real exponent) {
    if (base.value() == 0 && exponent.value() < 0) fail();
    return Real(std::pow(base.value(), exponent.value()));
}

} // namespace geo
