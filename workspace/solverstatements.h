#pragma once

#include "common/numbers.h"
#include "workspace/sheet.h"

#include <QString>

#include <initializer_list>

// The building blocks of a solver branch. Every write runs under the failure rule: a
// formula that fails writes nothing, and the branch goes on with its next statement.

namespace geo::solving {

// Every term is evaluated before the result is formed, so an overflow in any term
// fails the whole test (which then, through holdsOrFailed(), enters the conditional's body).
template <class... Terms> bool allOf(Terms... terms) {
    return (... && bool(terms));
}
template <class... Terms> bool anyOf(Terms... terms) {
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

class Statements {
public:
    Statements(Sheet& sheet, const Selection& selection)
        : sheet_(sheet), variant_(variantInfo(selection.variant)) {}

    void succeed() { sheet_.setTitle(QString::fromUtf8(variant_.title)); }

    // The failure title of the variant, then the idle captions of the branch's fields.
    void fail(std::initializer_list<Field> resets) {
        sheet_.setTitle(QString::fromUtf8(variant_.failureTitle));
        for (Field field : resets)
            idle(field);
    }

    void idle(Field field) { sheet_.setCaption(field, QString::fromUtf8(fieldInfo(field).idle)); }
    void verdict(const char* word) { sheet_.setCaption(Field::Determine, QString::fromUtf8(word)); }

    // A value caption; the formula is evaluated completely before anything is written.
    template <class Formula> void show(Field field, Formula&& formula) {
        attempt([&] {
            const Real value = formula();
            sheet_.setCaption(field,
                              QString::fromUtf8(fieldInfo(field).prefix) + numberText(value));
        });
    }

    // A computed measure written back into an input slot (0-based); the slot's change
    // handling runs inside the write.
    template <class Formula> void complete(int slot, Formula&& formula) {
        attempt([&] {
            const Real value = formula();
            sheet_.setInputText(slot, numberText(value));
        });
    }

private:
    Sheet& sheet_;
    const VariantInfo& variant_;
};

} // namespace geo::solving
