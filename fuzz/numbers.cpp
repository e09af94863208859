#include "common/numbers.h"
#include "checks.h"
#include "common/failure.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

// The number rules on arbitrary input. The bytes are read twice: as a text (UTF-8, or
// raw UTF-16 to reach every character) for the readings and the integer conversions,
// and as doubles and integers for the number-to-text rule and its round trip.

using namespace geo;
using fuzzcheck::check;

namespace {

template <class Int> std::optional<Int> expectedInteger(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (rounded < double(std::numeric_limits<Int>::min()) ||
        rounded > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(rounded);
}

void checkIntegers(double value) {
    const auto a = toInt16(value);
    const auto b = toInt32(value);
    const QString shown = QString::number(value, 'g', 17);
    check(a == expectedInteger<std::int16_t>(value), "16-bit conversion", shown);
    check(b == expectedInteger<std::int32_t>(value), "32-bit conversion", shown);
}

// Written with the number rule and read back strictly, a value is the same value to 15
// significant digits: the text reads back, and the value read writes the same text.
void checkNumberText(double value) {
    const QString text = numberText(value);
    fuzzcheck::checkWritten(text, "number text");
    check(text.size() <= fuzzcheck::maxNumberTextLength, "number text too long", text);
    check(!text.isEmpty() && text[0] != u' ', "number text starts with a blank", text);
    if (!std::isfinite(value)) {
        check(text == QLatin1String("0"), "non-finite value not written as 0", text);
        return;
    }
    const auto back = strictValue(text);
    check(back.has_value(), "number text does not read back", text);
    check(numberText(*back) == text, "number text read back writes another text",
          text + " -> " + numberText(*back));
    // 15 significant digits, the last one rounded: off by at most half a unit of the 15th
    // (5E-15 of the value), plus the rounding of the reading to a double (1.2E-16).
    const double error = std::fabs(*back - value);
    check(error <= 5.12e-15 * std::fabs(value), "number text read back is another value", text);
    const auto lenient = lenientValue(text);
    check(lenient == *back, "lenient and strict readings of a number text differ", text);
}

void checkText(const QString& text) {
    std::optional<double> lenient;
    try {
        lenient = lenientValue(text);
        check(std::isfinite(*lenient), "lenient reading not finite", text);
    } catch (const NumericFailure&) {
        // only a number beyond the range of a double fails
    }
    const auto strict = strictValue(text);
    if (strict) {
        check(std::isfinite(*strict), "strict reading not finite", text);
        // The whole text is the number, so the leading number is the same number.
        check(lenient.has_value() && *lenient == *strict, "strict and lenient readings differ",
              text);
        checkNumberText(*strict);
    }
    bool failed = false;
    try {
        const double v = strictValueOrFail(text);
        check(strict.has_value() && v == *strict, "strictValueOrFail differs from strictValue",
              text);
    } catch (const NumericFailure&) {
        failed = true;
    }
    check(failed == !strict.has_value(), "strictValueOrFail fails otherwise than strictValue",
          text);

    const auto i16 = toInt16(text);
    const auto i32 = toInt32(text);
    check(i16 == (strict ? expectedInteger<std::int16_t>(*strict) : std::nullopt),
          "16-bit conversion of a text", text);
    check(i32 == (strict ? expectedInteger<std::int32_t>(*strict) : std::nullopt),
          "32-bit conversion of a text", text);
    if (lenient) checkNumberText(*lenient);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype length = qsizetype(size - 1);
    if (data[0] & 1) {
        std::u16string units(std::size_t(length / 2), u'\0');
        std::memcpy(units.data(), bytes, units.size() * 2);
        checkText(QString::fromUtf16(units.data(), qsizetype(units.size())));
    } else
        checkText(QString::fromUtf8(bytes, length));

    // Every 8 bytes as a double (any bit pattern: subnormals, infinities, NaNs) and as an
    // integer.
    for (std::size_t at = 1; at + 8 <= size; at += 8) {
        double value;
        std::int64_t integer;
        std::memcpy(&value, data + at, 8);
        std::memcpy(&integer, data + at, 8);
        checkNumberText(value);
        checkIntegers(value);
        fuzzcheck::checkWritten(numberText(integer), "integer text");
    }
    return 0;
}
