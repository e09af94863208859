#pragma once

#include "common/real.h"

#include <QString>

#include <cstdint>
#include <optional>

// The number rules shared by every window: how a text is read as a number, how a
// number is written as text, pi and degrees. None of them depends on the user's
// locale: the decimal point is always ".". Only typing does: a comma the user types where
// the locale writes decimals with one is taken as that point (typedDecimals).

namespace geo {

// Pi with the 15 significant digits the whole system uses (not M_PI).
inline constexpr double pi = 3.14159265358979;
// Products of pi with a fixed factor, computed from the constant above.
inline constexpr double twoPi = 2 * pi;                // 6.28318530717958
inline constexpr double fourPi = 4 * pi;               // 12.56637061435916
inline constexpr double fourThirdsPi = 4.0 / 3.0 * pi; // 4.188790204786386
inline constexpr double oneThirdPi = 1.0 / 3.0 * pi;   // 1.0471975511965965

// Degrees to radians as x * pi / 180, multiplying by pi first.
inline Real radians(Real degrees) {
    return degrees * pi / 180.0;
}

// The leading number of a text: blanks, a sign, digits with at most one point, an
// optional exponent; the rest is ignored. A text without a leading number reads 0.
// Throws NumericFailure only when the number is beyond the range of a double.
double lenientValue(const QString& text);

// The whole text (apart from surrounding blanks) as one number, or nothing.
std::optional<double> strictValue(const QString& text);
// The same, throwing NumericFailure when the text is not a number.
double strictValueOrFail(const QString& text);

// Strict conversion, then rounding to the nearest integer (halves to even), with a
// range check; nothing when either fails.
std::optional<std::int16_t> toInt16(const QString& text);
std::optional<std::int32_t> toInt32(const QString& text);
std::optional<std::int16_t> toInt16(double value);
std::optional<std::int32_t> toInt32(double value);

// At most 15 significant digits, no trailing zeros, no trailing point, "0." before
// a fraction, exponent form ("1.5E+20") for magnitudes plain notation cannot show.
QString numberText(double value);
inline QString numberText(Real value) {
    return numberText(value.value());
}
QString numberText(std::int64_t value);
inline QString numberText(int value) {
    return numberText(static_cast<std::int64_t>(value));
}

// The character the user's locale writes before the decimals: ',' where it writes "2,5"
// (German, French, Spanish), '.' elsewhere (English, Chinese, C). It comes from the
// system's numeric locale (LC_ALL, then LC_NUMERIC, then LANG), not from the default
// locale, which the program keeps C.
QChar localeDecimalSeparator();

// A text the user typed, pasted or dropped into a number box, as the number rules are to
// read it: where the locale's decimal separator is a comma, each comma becomes the point
// ("2,5" becomes "2.5"), just as if the point had been typed; everything else is kept. With
// the separator '.' every text comes back unchanged.
QString typedDecimals(QString text, QChar separator = localeDecimalSeparator());

} // namespace geo
