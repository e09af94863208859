#pragma once

#include "common/numbers.h"

#include <QString>

#include <type_traits>
#include <vector>

// A checked value that carries how it was formed: the formula in symbols and the same
// formula with every symbol replaced by its value. Every operation computes its value with
// the same Real operation a plain formula would use, in the same order, so writing a
// formula with Terms gives exactly the number the plain formula gives, and its working.

namespace geo {

// A failure of a Term operation: the Real failure, with the numbers of the part that failed.
struct TermFailure : NumericFailure {
    QString numbers;
};

class Term {
public:
    // How tightly the text binds, for the parentheses a larger formula needs around it.
    enum class Rank { Sum, Product, Power, Atom };

    // A number written into the formula as itself (a literal such as 2 or 0.5).
    Term(double constant); // NOLINT: implicit on purpose, formulas mix literals and terms
    // A measure or a constant called by its symbol.
    static Term symbol(const QString& symbol, Real value);
    // A named constant: `formula` stands in both texts (e.g. "π", "2 × π").
    static Term constant(Real value, const QString& text, Rank rank);

    Real value() const { return value_; }
    const QString& formula() const { return formula_; }
    const QString& numbers() const { return numbers_; }
    Rank rank() const { return rank_; }

    friend Term operator+(const Term& a, const Term& b);
    friend Term operator-(const Term& a, const Term& b);
    friend Term operator*(const Term& a, const Term& b);
    friend Term operator/(const Term& a, const Term& b);

    friend Term sqrt(const Term& x);
    friend Term sin(const Term& angle); // angle: a Term made by radians()
    friend Term radians(const Term& degrees);
    friend Term square(const Term& x);
    friend Term cube(const Term& x);

private:
    Term(Real value, QString formula, QString numbers, Rank rank);

    Real value_;
    QString formula_;
    QString numbers_;
    Rank rank_ = Rank::Atom;
};

// One comparison of a validity test or a verdict, in symbols and in numbers.
struct Condition {
    QString formula;
    QString numbers;
    bool holds = false;
    // "a + b > c: 1 + 2 > 5 does not hold"
    QString text() const;
};

// The outcome of a test together with the comparisons that decided it.
class Check {
public:
    Check() = default;
    Check(bool holds, std::vector<Condition> why) : holds_(holds), why_(std::move(why)) {}
    explicit operator bool() const { return holds_; }
    const std::vector<Condition>& why() const { return why_; }
    friend Check operator!(Check c) {
        c.holds_ = !c.holds_;
        return c;
    }

private:
    bool holds_ = false;
    std::vector<Condition> why_;
};

// The comparisons of a test, by name: each gives a Check that keeps the comparison.
Check greater(const Term& a, const Term& b);        // a > b
Check less(const Term& a, const Term& b);           // a < b
Check greaterOrEqual(const Term& a, const Term& b); // a ≥ b
Check lessOrEqual(const Term& a, const Term& b);    // a ≤ b
Check equal(const Term& a, const Term& b);          // a = b
Check notEqual(const Term& a, const Term& b);       // a ≠ b

// A test of several Checks: holds when all (any) hold; keeps the comparisons that
// decided it (the failing ones of a failed allOf, the holding ones of a held anyOf).
Check allChecks(std::vector<Check> checks);
Check anyCheck(std::vector<Check> checks);

} // namespace geo
