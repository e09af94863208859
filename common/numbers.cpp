#include "common/numbers.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace geo {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

struct Scan {
    qsizetype end = 0;       // one past the last character of the number
    bool hasDigits = false;  // at least one digit in the mantissa
    std::string ascii;       // the number as plain ASCII for from_chars
    long long exponent = 0;  // the written exponent (0 when none)
    long long intDigits = 0; // significant digits before the point
};

// Scans the longest number that starts at `from`.
Scan scanNumber(const QString& text, qsizetype from) {
    Scan s;
    qsizetype i = from;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') s.ascii += '-';
        ++i;
    }
    bool seenPoint = false;
    bool leadingZeros = true;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            s.hasDigits = true;
            s.ascii += char(c.unicode());
            if (!seenPoint) {
                if (c != u'0' || !leadingZeros) {
                    leadingZeros = false;
                    ++s.intDigits;
                }
            }
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            s.ascii += '.';
        } else {
            break;
        }
    }
    if (!s.hasDigits) return Scan{from, false, {}, 0, 0};
    s.end = i;
    // An exponent counts only when at least one digit follows the letter and sign.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exp = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            exp += char(text[j].unicode());
            ++j;
        }
        const qsizetype digitsStart = j;
        while (j < n && isDigit(text[j]))
            exp += char(text[j++].unicode());
        if (j > digitsStart) {
            s.ascii += exp;
            s.end = j;
            long long e = 0;
            for (qsizetype k = digitsStart; k < j && e < 100000; ++k)
                e = e * 10 + (text[k].unicode() - u'0');
            s.exponent = (text[digitsStart - 1] == u'-') ? -e : e;
        }
    }
    return s;
}

// Converts a scanned number; a value beyond the range of a double fails, one too
// small to be represented reads as zero.
double convert(const Scan& s) {
    double value = 0;
    const char* first = s.ascii.data();
    const char* last = first + s.ascii.size();
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        if (s.intDigits + s.exponent > 0) fail();
        return 0.0;
    }
    if (result.ec != std::errc() || !std::isfinite(value)) fail();
    return value == 0 ? 0.0 : value; // no negative zero
}

qsizetype skipBlanks(const QString& text, qsizetype i) {
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

template <class Int> std::optional<Int> roundedInteger(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::nearbyint(value); // default rounding: halves to even
    if (rounded < double(std::numeric_limits<Int>::min()) ||
        rounded > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(rounded);
}

} // namespace

double lenientValue(const QString& text) {
    const Scan s = scanNumber(text, skipBlanks(text, 0));
    if (!s.hasDigits) return 0.0;
    return convert(s);
}

std::optional<double> strictValue(const QString& text) {
    const qsizetype start = skipBlanks(text, 0);
    const Scan s = scanNumber(text, start);
    if (!s.hasDigits || skipBlanks(text, s.end) != text.size()) return std::nullopt;
    try {
        return convert(s);
    } catch (const NumericFailure&) {
        return std::nullopt;
    }
}

double strictValueOrFail(const QString& text) {
    const auto v = strictValue(text);
    if (!v) fail();
    return *v;
}

std::optional<std::int16_t> toInt16(double value) {
    return roundedInteger<std::int16_t>(value);
}
std::optional<std::int32_t> toInt32(double value) {
    return roundedInteger<std::int32_t>(value);
}

std::optional<std::int16_t> toInt16(const QString& text) {
    const auto v = strictValue(text);
    return v ? toInt16(*v) : std::nullopt;
}
std::optional<std::int32_t> toInt32(const QString& text) {
    const auto v = strictValue(text);
    return v ? toInt32(*v) : std::nullopt;
}

QString numberText(double value) {
    if (value == 0 || !std::isfinite(value)) return QStringLiteral("0");
    // Rounded to 15 digits, the magnitudes closest to the largest double would give a text
    // beyond the range of a double ("1.79769313486232E+308"), which no reading takes back;
    // they are written as the largest 15-digit number a double holds instead.
    constexpr double largestWritable = 1.79769313486231e308;
    if (std::fabs(value) > largestWritable) value = std::copysign(largestWritable, value);
    // Like %.15G, but free of the C locale: plain notation while the decimal exponent
    // lies in [-5, 15), exponent form beyond.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    const auto ePos = text.find('e');
    std::string mantissa = text.substr(0, ePos);
    std::string exponent = ePos == std::string::npos ? std::string() : text.substr(ePos);
    if (mantissa.find('.') != std::string::npos) { // to_chars may keep trailing zeros
        while (!mantissa.empty() && mantissa.back() == '0')
            mantissa.pop_back();
        if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    }
    if (!exponent.empty()) {
        // "E+020" style exponents are shortened to "E+20"; at least two digits stay.
        const char sign = exponent[1];
        std::string digits = exponent.substr(2);
        while (digits.size() > 2 && digits.front() == '0')
            digits.erase(0, 1);
        exponent = std::string("E") + sign + digits;
    }
    return QString::fromLatin1(mantissa + exponent);
}

QString numberText(std::int64_t value) {
    return QString::number(value);
}

QChar localeDecimalSeparator() {
    // Qt 6 gives the separator as a string; the locales that matter here have one character.
    const QString separator = QLocale::system().decimalPoint();
    return separator == QLatin1String(",") ? QChar(u',') : QChar(u'.');
}

QString typedDecimals(QString text, QChar separator) {
    if (separator == u',') text.replace(u',', u'.');
    return text;
}

} // namespace geo
