/*
 * Builds Terms. Each operation computes its Real value and two texts: the formula in symbols and
 * the same formula in numbers. Parentheses are chosen from the operands' ranks. checked() turns a
 * numeric failure into a TermFailure that carries the numbers text of the failing operation. The
 * second half builds Checks from single comparisons and combines them, keeping only the
 * comparisons that decided the outcome.
 */
#include "workspace/term.h"

#include <QCoreApplication>

namespace geo {
namespace {

// A negative value is wrapped in parentheses, so that it reads as one operand after a sign.
QString numberAtom(Real value) {
    const QString text = numberText(value);
    return value.value() < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

QString wrapped(const QString& text, bool wrap) {
    return wrap ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// The operation's value; a failure carries the numbers of the operation that failed.
template <class Operation> Real checked(Operation&& operation, const QString& numbers) {
    // TermFailure derives from NumericFailure, so it is caught first and rethrown as is. Any other
    // numeric failure is replaced by a TermFailure holding this operation's numbers.
    try {
        return operation();
    } catch (const TermFailure&) {
        throw;
    } catch (const NumericFailure&) {
        TermFailure failure;
        failure.numbers = numbers;
        throw failure;
    }
}

} // namespace

// A literal is written as its own number in both texts, and its rank stays Atom.
Term::Term(double constant)
    : value_(constant), formula_(numberAtom(constant)), numbers_(formula_) {}

Term::Term(Real value, QString formula, QString numbers, Rank rank)
    : value_(value), formula_(std::move(formula)), numbers_(std::move(numbers)), rank_(rank) {}

// The formula shows the symbol; the numbers text shows its value.
Term Term::symbol(const QString& symbol, Real value) {
    return Term(value, symbol, numberAtom(value), Rank::Atom);
}

// A named constant such as π uses the same text in both places, so it is never replaced by its
// digits.
Term Term::constant(Real value, const QString& text, Rank rank) {
    return Term(value, text, text, rank);
}

namespace {

enum class Op { Plus, Minus, Times, Divide };

Term::Rank rankOf(Op op) {
    return op == Op::Plus || op == Op::Minus ? Term::Rank::Sum : Term::Rank::Product;
}

QString sign(Op op) {
    switch (op) {
    case Op::Plus:
        return QStringLiteral(" + ");
    case Op::Minus:
        return QStringLiteral(" − ");
    case Op::Times:
        return QStringLiteral(" × ");
    case Op::Divide:
        break;
    }
    // Divide leaves the switch and lands here, so every Op gets a sign.
    return QStringLiteral(" ÷ ");
}

struct Texts {
    QString formula;
    QString numbers;
};

// Left-associative: the right operand of − and ÷ is wrapped at its own rank as well.
Texts joined(Op op, const Term& a, const Term& b) {
    // Operands ranked below the operation are wrapped. For − and ÷, a right operand of equal rank
    // is wrapped too. With b = x − y, a − b is written "a − (x − y)", while a + b is written "a +
    // x − y".
    const Term::Rank rank = rankOf(op);
    const bool wrapA = a.rank() < rank;
    const bool wrapB =
        b.rank() < rank || (b.rank() == rank && (op == Op::Minus || op == Op::Divide));
    return {wrapped(a.formula(), wrapA) + sign(op) + wrapped(b.formula(), wrapB),
            wrapped(a.numbers(), wrapA) + sign(op) + wrapped(b.numbers(), wrapB)};
}

} // namespace

// The factories below build a Term from its texts and value; a friend reaches the constructor.
Term operator+(const Term& a, const Term& b) {
    Texts t = joined(Op::Plus, a, b);
    // The failure note of a sum carries the joined numbers text of this sum.
    const Real v = checked([&] { return a.value_ + b.value_; }, t.numbers);
    return Term(v, std::move(t.formula), std::move(t.numbers), Term::Rank::Sum);
}
Term operator-(const Term& a, const Term& b) {
    Texts t = joined(Op::Minus, a, b);
    const Real v = checked([&] { return a.value_ - b.value_; }, t.numbers);
    return Term(v, std::move(t.formula), std::move(t.numbers), Term::Rank::Sum);
}
Term operator*(const Term& a, const Term& b) {
    Texts t = joined(Op::Times, a, b);
    const Real v = checked([&] { return a.value_ * b.value_; }, t.numbers);
    return Term(v, std::move(t.formula), std::move(t.numbers), Term::Rank::Product);
}
Term operator/(const Term& a, const Term& b) {
    Texts t = joined(Op::Divide, a, b);
    const Real v = checked([&] { return a.value_ / b.value_; }, t.numbers);
    return Term(v, std::move(t.formula), std::move(t.numbers), Term::Rank::Product);
}

// The root's own parentheses make the result an Atom. A root of a negative number fails with the
// "√(…)" numbers text as its note.
Term sqrt(const Term& x) {
    QString numbers = QStringLiteral("√(") + x.numbers_ + QLatin1Char(')');
    const Real v = checked([&] { return geo::sqrt(x.value_); }, numbers);
    return Term(v, QStringLiteral("√(") + x.formula_ + QLatin1Char(')'), std::move(numbers),
                Term::Rank::Atom);
}

// Only the numbers text gets the degree sign; the formula keeps the degree term as written. The
// value is converted by geo::radians.
Term radians(const Term& degrees) {
    const bool wrap = degrees.rank_ < Term::Rank::Atom;
    QString numbers = wrapped(degrees.numbers_, wrap) + QStringLiteral("°");
    const Real v = checked([&] { return geo::radians(degrees.value_); }, numbers);
    return Term(v, wrapped(degrees.formula_, wrap), std::move(numbers), Term::Rank::Atom);
}

Term sin(const Term& angle) {
    QString numbers = QStringLiteral("sin(") + angle.numbers_ + QLatin1Char(')');
    const Real v = checked([&] { return geo::sin(angle.value_); }, numbers);
    return Term(v, QStringLiteral("sin(") + angle.formula_ + QLatin1Char(')'), std::move(numbers),
                Term::Rank::Atom);
}

// An operand below Atom is wrapped, even a Power. For R = 2 and r = 1, square(R − r) is written
// "(R − r)²" and its numbers "(2 − 1)^2". The value is x × x, not pow().
Term square(const Term& x) {
    const bool wrap = x.rank_ < Term::Rank::Atom;
    QString numbers = wrapped(x.numbers_, wrap) + QStringLiteral("^2");
    const Real v = checked([&] { return x.value_ * x.value_; }, numbers);
    return Term(v, wrapped(x.formula_, wrap) + QStringLiteral("²"), std::move(numbers),
                Term::Rank::Power);
}

Term cube(const Term& x) {
    const bool wrap = x.rank_ < Term::Rank::Atom;
    QString numbers = wrapped(x.numbers_, wrap) + QStringLiteral("^3");
    // Unlike square(), the cube's value comes from geo::pow(x, 3).
    const Real v = checked([&] { return geo::pow(x.value_, 3); }, numbers);
    return Term(v, wrapped(x.formula_, wrap) + QStringLiteral("³"), std::move(numbers),
                Term::Rank::Power);
}

// ---- Conditions ------------------------------------------------------------------------

QString Condition::text() const {
    //: A comparison of the working sheet: %1 in symbols, %2 in numbers.
    return holds ? QCoreApplication::translate("Working", "%1: %2 holds").arg(formula, numbers)
                 : QCoreApplication::translate("Working", "%1: %2 does not hold")
                       .arg(formula, numbers);
}

namespace {

// The same operator sign joins both texts. For example, greater(r, 0) gives the formula "r > 0",
// along with r's value in the numbers text.
Check compare(const Term& a, const Term& b, const char* op, bool holds) {
    const QString sign = QLatin1Char(' ') + QString::fromUtf8(op) + QLatin1Char(' ');
    return Check(holds, {Condition{a.formula() + sign + b.formula(),
                                   a.numbers() + sign + b.numbers(), holds}});
}

} // namespace

Check greater(const Term& a, const Term& b) {
    return compare(a, b, ">", a.value() > b.value());
}
Check less(const Term& a, const Term& b) {
    return compare(a, b, "<", a.value() < b.value());
}
Check greaterOrEqual(const Term& a, const Term& b) {
    return compare(a, b, "≥", a.value() >= b.value());
}
Check lessOrEqual(const Term& a, const Term& b) {
    return compare(a, b, "≤", a.value() <= b.value());
}
Check equal(const Term& a, const Term& b) {
    return compare(a, b, "=", a.value() == b.value());
}
Check notEqual(const Term& a, const Term& b) {
    return compare(a, b, "≠", a.value() != b.value());
}

Check allChecks(std::vector<Check> checks) {
    // The result holds only when every check holds. If one check fails, only the failing checks'
    // comparisons are kept. For hold, fail, hold, the result is false and the reason is the middle
    // check's comparisons. If all hold, all of their comparisons are kept.
    bool all = true;
    for (const Check& c : checks)
        all = all && bool(c);
    std::vector<Condition> why;
    for (const Check& c : checks)
        if (all || !c) why.insert(why.end(), c.why().begin(), c.why().end());
    return Check(all, std::move(why));
}

Check anyCheck(std::vector<Check> checks) {
    // If no check holds, all comparisons are kept. Otherwise, only those of the holding checks are
    // kept.
    bool any = false;
    for (const Check& c : checks)
        any = any || bool(c);
    std::vector<Condition> why;
    for (const Check& c : checks)
        if (!any || c) why.insert(why.end(), c.why().begin(), c.why().end());
    return Check(any, std::move(why));
}

} // namespace geo
