/*
 * Evaluates an arithmetic expression written as text by recursive descent, giving nullopt when any
 * part fails to parse or text is left over. Each precedence level calls the next tighter one: sum,
 * then product, power, unary and atom. Atom calls back into sum for parentheses and function
 * arguments. All methods share the cursor at_ into s_, and take skips spaces and advances the
 * cursor only when its token matches. closeTo then compares the value read with the value shown.
 */
#pragma once

#include <QString>

#include <cmath>
#include <numbers>
#include <optional>

// Reads a NUMBERS part of a working step on its own: numbers, + − × ÷ (and + - * /), ^,
// parentheses, √(…), π, sin cos tan of angles written with °, asin acos atan giving degrees.
class Evaluator {
public:
    static std::optional<double> evaluate(const QString& text) {
        Evaluator e(text);
        const auto v = e.sum();
        e.blanks();
        // Leftover text rejects the whole input: "2 3" reads 2, stops before "3", and at_ falls
        // short of the size.
        if (!v || e.at_ != e.s_.size()) return std::nullopt;
        return v;
    }

private:
    explicit Evaluator(const QString& s) : s_(s) {}

    void blanks() {
        while (at_ < s_.size() && s_[at_] == QLatin1Char(' '))
            ++at_;
    }
    bool take(const QString& token) {
        blanks();
        // Near the end mid returns a shorter string, so the comparison fails rather than reading
        // past s_.
        if (s_.mid(at_, token.size()) != token) return false;
        at_ += token.size();
        return true;
    }
    std::optional<double> sum() {
        auto v = product();
        while (v) {
            if (take(QStringLiteral("+"))) {
                const auto r = product();
                if (!r) return std::nullopt;
                *v += *r;
            } else if (take(QStringLiteral("−")) || take(QStringLiteral("-"))) {
                const auto r = product();
                if (!r) return std::nullopt;
                *v -= *r;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> product() {
        auto v = power();
        while (v) {
            if (take(QStringLiteral("×")) || take(QStringLiteral("*"))) {
                const auto r = power();
                if (!r) return std::nullopt;
                *v *= *r;
            } else if (take(QStringLiteral("÷")) || take(QStringLiteral("/"))) {
                const auto r = power();
                if (!r) return std::nullopt;
                *v /= *r;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> power() {
        auto base = unary();
        // The exponent recurses into power, so powers group to the right: 2^3^2 reads as 2^(3^2) =
        // 512.
        if (base && take(QStringLiteral("^"))) {
            const auto e = power();
            if (!e) return std::nullopt;
            return std::pow(*base, *e);
        }
        return base;
    }
    std::optional<double> unary() {
        // Unary minus sits below power, so "-2^2" negates 2 first and then squares it, giving 4.
        if (take(QStringLiteral("-")) || take(QStringLiteral("−"))) {
            const auto v = unary();
            return v ? std::optional(-*v) : std::nullopt;
        }
        auto v = atom();
        // The degree sign turns an atom into radians, so sin(30°) reads 0.5.
        if (v && take(QStringLiteral("°"))) *v *= std::numbers::pi / 180;
        return v;
    }
    std::optional<double> call(double (*f)(double), bool degreesOut) {
        if (!take(QStringLiteral("("))) return std::nullopt;
        const auto v = sum();
        if (!v || !take(QStringLiteral(")"))) return std::nullopt;
        const double r = f(*v);
        // The inverse functions report degrees, so asin(0.5) gives 30.
        return degreesOut ? r * 180 / std::numbers::pi : r;
    }
    std::optional<double> atom() {
        blanks();
        if (take(QStringLiteral("("))) {
            const auto v = sum();
            if (!v || !take(QStringLiteral(")"))) return std::nullopt;
            return v;
        }
        // Square roots need parentheses through call, so "√(4)" gives 2 but "√4" fails.
        if (take(QStringLiteral("√"))) return call([](double x) { return std::sqrt(x); }, false);
        if (take(QStringLiteral("π"))) return std::numbers::pi;
        if (take(QStringLiteral("asin"))) return call([](double x) { return std::asin(x); }, true);
        if (take(QStringLiteral("acos"))) return call([](double x) { return std::acos(x); }, true);
        if (take(QStringLiteral("atan"))) return call([](double x) { return std::atan(x); }, true);
        if (take(QStringLiteral("sin"))) return call([](double x) { return std::sin(x); }, false);
        if (take(QStringLiteral("cos"))) return call([](double x) { return std::cos(x); }, false);
        if (take(QStringLiteral("tan"))) return call([](double x) { return std::tan(x); }, false);
        const qsizetype start = at_;
        while (at_ < s_.size() && (s_[at_].isDigit() || s_[at_] == QLatin1Char('.')))
            ++at_;
        // Accepts an exponent such as "5E-05" or "1e+308".
        if (at_ < s_.size() && (s_[at_] == QLatin1Char('E') || s_[at_] == QLatin1Char('e'))) {
            ++at_;
            if (at_ < s_.size() && (s_[at_] == QLatin1Char('+') || s_[at_] == QLatin1Char('-')))
                ++at_;
            while (at_ < s_.size() && s_[at_].isDigit())
                ++at_;
        }
        if (at_ == start) return std::nullopt;
        bool ok = false;
        const double v = s_.mid(start, at_ - start).toDouble(&ok);
        return ok ? std::optional(v) : std::nullopt;
    }

    QString s_;
    // Index of the next unread character in s_, moved only forward.
    qsizetype at_ = 0;
};

// Whether a value read back from rounded numbers is the shown value.
inline bool closeTo(double read, double shown) {
    // Relative tolerance for large values and absolute for small ones: shown 1000 allows 1e-6, and
    // shown 0.5 allows 1e-9.
    return std::abs(read - shown) <= 1e-9 * std::max(1.0, std::abs(shown));
}
