#pragma once

#include "common/numbers.h"
#include "workspace/solveroutput.h"
#include "workspace/term.h"

#include <QCoreApplication>
#include <QString>

#include <initializer_list>
#include <type_traits>

// The building blocks of a solver branch. Every write runs under the failure rule: a
// formula that fails writes nothing, and the branch goes on with its next statement.

namespace geo::solving {

// Every term is evaluated before the result is formed, so an overflow in any term
// fails the whole test (which then, through holdsOrFailed(), enters the conditional's body).
// Tests of Checks give a Check that keeps the comparisons that decided it.
template <class... Terms> auto allOf(Terms... terms) {
    if constexpr ((std::is_same_v<Terms, Check> && ...))
        return allChecks({std::move(terms)...});
    else
        return (... && bool(terms));
}
template <class... Terms> auto anyOf(Terms... terms) {
    if constexpr ((std::is_same_v<Terms, Check> && ...))
        return anyCheck({std::move(terms)...});
    else
        return (... || bool(terms));
}

// A test whose evaluation fails counts as not holding. Only for verdicts: a verdict
// must never name a figure the inputs were not shown to form.
template <class Test> bool knownToHold(Test&& test) {
    bool result = false;
    attempt([&] { result = static_cast<bool>(test()); });
    return result;
}

inline Real square(Real x) {
    return x * x;
}
inline Real cube(Real x) {
    return pow(x, 3);
}

// Named constants as the formulas write them.
inline Term piTerm() {
    return Term::constant(pi, QStringLiteral("π"), Term::Rank::Atom);
}
inline Term twoPiTerm() {
    return Term::constant(twoPi, QStringLiteral("2 × π"), Term::Rank::Product);
}
inline Term fourPiTerm() {
    return Term::constant(fourPi, QStringLiteral("4 × π"), Term::Rank::Product);
}
inline Term fourThirdsPiTerm() {
    return Term::constant(fourThirdsPi, QStringLiteral("4 ÷ 3 × π"), Term::Rank::Product);
}
inline Term oneThirdPiTerm() {
    return Term::constant(oneThirdPi, QStringLiteral("1 ÷ 3 × π"), Term::Rank::Product);
}

class Statements {
public:
    explicit Statements(SolverOutput& output) : output_(output), working_(output.working()) {}

    // An input measure under the symbol the working calls it.
    Term given(const char* symbol, Real value, bool angle = false) {
        return input(-1, symbol, value, angle);
    }
    // The same, with the input slot (0-based) it was read from, by which the working
    // sheet's figure finds it.
    Term input(int slot, const char* symbol, Real value, bool angle = false) {
        const QString name = QString::fromUtf8(symbol);
        working_.addGiven(name, value.value(), angle, slot);
        return Term::symbol(name, value);
    }

    // An intermediate quantity: its step is written, and formulas then use it by name.
    Term let(const char* symbol, const Term& term) { return let(-1, symbol, term); }
    // The same under an id of the family (>= 0), by which the working sheet's figure finds
    // a quantity that is neither a shown result nor an input.
    Term let(int quantity, const char* symbol, const Term& term) {
        const QString name = QString::fromUtf8(symbol);
        record(name, term, std::nullopt, -1, quantity);
        return Term::symbol(name, term.value());
    }

    // The test of a branch that goes on when it holds; when it does not, its comparisons
    // become the reason of the failure that follows.
    template <class Test> bool valid(Test&& test) {
        bool holds = true;
        try {
            const auto outcome = test();
            holds = static_cast<bool>(outcome);
            if constexpr (std::is_same_v<std::decay_t<decltype(outcome)>, Check>)
                if (!holds) reason_ = outcome.why();
        } catch (const NumericFailure&) {
            holds = true;
        }
        return holds;
    }
    // The test of a branch that fails when it holds.
    template <class Test> bool invalid(Test&& test) {
        bool holds = true;
        try {
            const auto outcome = test();
            holds = static_cast<bool>(outcome);
            if constexpr (std::is_same_v<std::decay_t<decltype(outcome)>, Check>)
                if (holds) reason_ = outcome.why();
        } catch (const NumericFailure&) {
            holds = true;
        }
        return holds;
    }

    void succeed() { output_.succeed(); }

    // The failure title of the variant, then the idle captions of the branch's fields.
    void fail(std::initializer_list<Field> resets) {
        output_.fail();
        working_.setFailure(reason_);
        for (Field field : resets)
            idle(field);
    }

    void idle(Field field) {
        output_.showIdle(field);
        working_.dropField(field);
    }
    void verdict(Variant figure, const Check& test = {}) {
        output_.showVerdict(figure);
        working_.setVerdict(figure, test.why());
    }

    // A value caption; the formula is evaluated completely before anything is written.
    template <class Formula> void show(Field field, Formula&& formula) {
        const QString prefix = QString::fromUtf8(fieldInfo(field).prefix);
        const QString name = prefix.left(prefix.size() - 1);
        run(
            name,
            [&](const Term& term) {
                output_.showValue(field, term.value().value());
                record(name, term, field, -1);
            },
            formula);
    }

    // A computed measure written back into an input slot (0-based) under its symbol; the
    // slot's change handling runs inside the write.
    template <class Formula> void complete(int slot, const char* symbol, Formula&& formula) {
        const QString name = QString::fromUtf8(symbol);
        run(
            name,
            [&](const Term& term) {
                // The write resets the results shown so far.
                output_.setInputText(slot, numberText(term.value()));
                record(name, term, std::nullopt, slot);
            },
            formula);
    }

private:
    template <class Write, class Formula>
    void run(const QString& name, Write&& write, Formula&& formula) {
        try {
            const Term term = formula();
            write(term);
        } catch (const TermFailure& failure) {
            //: %1 is a result's symbol, %2 the part of its formula, in numbers, that
            //: has no value (a root of a negative number, a division by zero).
            working_.addNote(
                QCoreApplication::translate("Working", "%1 is not computed: %2 has no value")
                    .arg(name, failure.numbers));
        } catch (const NumericFailure&) {
        }
    }

    void record(const QString& name, const Term& term, std::optional<Field> field, int slot,
                int quantity = -1) {
        working_.addStep({name, term.formula(), term.numbers(), numberText(term.value()),
                          term.value().value(), field, slot, quantity});
    }

    SolverOutput& output_;
    Working& working_;
    std::vector<Condition> reason_;
};

} // namespace geo::solving
