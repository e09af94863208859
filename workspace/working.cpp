/*
 * Records the working of one Calculate. begin wipes the previous run and keeps the selection;
 * solvers then add given measures, steps, a verdict or failure test, and notes; finish stores the
 * title and prunes intermediates. Each step may stand for a result field, an input slot or a
 * quantity id, and dropField detaches or removes it when that field goes idle. result, input and
 * quantity look values up in the recorded data, and lines renders it all as plain text.
 */
#include "workspace/working.h"

#include "workspace/cataloguetext.h"

#include <QCoreApplication>

#include <algorithm>

namespace geo {

namespace {

// Whether `formula` uses the symbol `name` (not merely a letter of a longer word).
bool mentions(const QString& formula, const QString& name) {
    // Each occurrence is tried, restarting one character on, and counts only with no letter or
    // digit on either side: "a" is found in "a + b" but not in "ab + c".
    for (qsizetype at = formula.indexOf(name); at >= 0; at = formula.indexOf(name, at + 1)) {
        const qsizetype end = at + name.size();
        const bool before = at > 0 && formula[at - 1].isLetterOrNumber();
        const bool after = end < formula.size() && formula[end].isLetterOrNumber();
        if (!before && !after) return true;
    }
    return false;
}

} // namespace

QString GivenMeasure::text() const {
    return symbol + QStringLiteral(" = ") + numberText(value) +
           (angle ? QStringLiteral("°") : QString());
}

QString WorkingStep::text() const {
    const QString eq = QStringLiteral(" = ");
    QString line = name + eq;
    // A step that shows a quantity by its own name skips the formula: name "P", formula "a+b+c",
    // numbers "3+4+5", value "12" gives "P = a+b+c = 3+4+5 = 12", but formula "P" gives "P = 3+4+5
    // = 12".
    if (formula != name) line += formula + eq;
    return line + numbers + eq + value;
}

void Working::begin(const Selection& selection) {
    *this = Working();
    // Set after the reset, since assigning a fresh Working would clear it too.
    selection_ = selection;
}

void Working::finish(const char* title, bool failed) {
    title_ = title;
    failed_ = failed;
    calculated_ = true;
    // Intermediate steps whose results were all reset describe nothing shown any more.
    for (bool removed = true; removed;) {
        removed = false;
        for (auto it = steps_.begin(); it != steps_.end(); ++it) {
            if (it->field || it->slot >= 0) continue;
            const bool used = std::any_of(steps_.begin(), steps_.end(), [&](const WorkingStep& s) {
                return &s != &*it && mentions(s.formula, it->name);
            });
            if (!used) {
                steps_.erase(it);
                removed = true;
                break;
            }
        }
    }
}

void Working::addGiven(const QString& symbol, double value, bool angle, int slot) {
    // A symbol given twice keeps its first value.
    for (const GivenMeasure& g : given_)
        if (g.symbol == symbol) return;
    given_.push_back({symbol, value, angle, slot});
}

void Working::addStep(WorkingStep step) {
    const auto same = [&](const WorkingStep& s) {
        return s.name == step.name && s.formula == step.formula && s.numbers == step.numbers;
    };
    // The field's older step is detached first, so it is erased or kept only as an intermediate
    // that later steps mention.
    if (step.field) dropField(*step.field);
    auto it = std::find_if(steps_.begin(), steps_.end(), same);
    // A result that shows an intermediate quantity by its name is that quantity's step.
    if (it == steps_.end() && step.formula == step.name)
        it = std::find_if(steps_.begin(), steps_.end(), [&](const WorkingStep& s) {
            return s.name == step.name && s.value == step.value;
        });
    // A match keeps its own formula and numbers and takes over only the field, slot and quantity
    // the new step sets.
    if (it != steps_.end()) {
        // The result shows a quantity already worked out: the step now stands for it too.
        if (step.field) it->field = step.field;
        if (step.slot >= 0) it->slot = step.slot;
        if (step.quantity >= 0) it->quantity = step.quantity;
        return;
    }
    steps_.push_back(std::move(step));
}

void Working::dropField(Field field) {
    if (field == Field::Determine) {
        // The Determine field carries the verdict, so its going idle drops the verdict and its
        // test.
        verdict_.reset();
        verdictTest_.clear();
    }
    for (auto it = steps_.begin(); it != steps_.end();) {
        if (it->field == field) {
            // A step other steps rest on stays as an intermediate.
            const bool used = std::any_of(it + 1, steps_.end(), [&](const WorkingStep& s) {
                return mentions(s.formula, it->name);
            });
            if (used) {
                it->field.reset();
                ++it;
            } else {
                it = steps_.erase(it);
            }
        } else {
            ++it;
        }
    }
}

void Working::dropAllFields() {
    for (int f = 0; f < fieldCount; ++f)
        dropField(Field(f));
}

void Working::setVerdict(Variant verdict, const std::vector<Condition>& test) {
    verdict_ = verdict;
    verdictTest_ = test;
}

void Working::setFailure(const std::vector<Condition>& test) {
    // An empty test leaves any earlier failure test in place.
    if (!test.empty()) failure_ = test;
}

void Working::addNote(const QString& note) {
    if (!notes_.contains(note)) notes_.push_back(note);
}

std::optional<double> Working::result(Field field) const {
    // Searched from the end, so the last step written for the field wins.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
        if (it->field == field) return it->exact;
    return std::nullopt;
}

std::optional<double> Working::input(int slot) const {
    // Measures with no slot hold -1, so a negative slot would match them and is refused.
    if (slot < 0) return std::nullopt;
    for (const GivenMeasure& g : given_)
        if (g.slot == slot) return g.value;
    return std::nullopt;
}

std::optional<double> Working::quantity(int id) const {
    // Steps without a quantity id hold -1, so negative ids are refused.
    if (id < 0) return std::nullopt;
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
        if (it->quantity == id) return it->exact;
    return std::nullopt;
}

QStringList Working::lines() const {
    // The title and the verdict are shown translated, with the words around the formulas.
    QStringList out;
    out << shownText(title_);
    if (!given_.empty()) {
        QStringList given;
        for (const GivenMeasure& g : given_)
            given << g.text();
        //: The measures typed, e.g. "a = 3, b = 4, A = 30°".
        out << QCoreApplication::translate("Working", "Given: %1")
                   .arg(given.join(QStringLiteral(", ")));
    }
    if (failed()) {
        // A failure with no recorded conditions gets one general line instead.
        if (failure_.empty()) {
            out << QCoreApplication::translate("Working", "The measures do not form the figure.");
        } else {
            for (const Condition& c : failure_)
                out << QCoreApplication::translate("Working", "Condition: %1").arg(c.text());
        }
    }
    if (verdict_) {
        // One line per condition of the test, each repeating the translated figure name.
        const QString verdict = shownText(variantInfo(*verdict_).entry);
        //: %1 is the figure the measures form (the verdict), %2 the comparison that shows it.
        for (const Condition& c : verdictTest_)
            out << QCoreApplication::translate("Working", "%1, since %2").arg(verdict, c.text());
    }
    for (const WorkingStep& s : steps_)
        out << s.text();
    for (const QString& note : notes_)
        out << note;
    return out;
}

} // namespace geo
