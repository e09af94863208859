#pragma once

#include "workspace/catalogue.h"
#include "workspace/term.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The working of one Calculate: the measures given, the steps that computed every
// result, and the test behind a verdict or a failure. The solvers write it through the
// same statements that write the results, so it describes exactly the computation that
// produced the numbers on screen.

namespace geo {

struct GivenMeasure {
    QString symbol;
    double value = 0;
    bool angle = false;
    int slot = -1;        // the input slot it was read from, where the solver names it
    QString text() const; // "a = 3", "A = 30°"
};

// NAME = FORMULA = NUMBERS = VALUE
struct WorkingStep {
    QString name;
    QString formula;
    QString numbers;
    QString value;              // as the result field shows it
    double exact = 0;           // the computed value
    std::optional<Field> field; // the result field it wrote, if any
    int slot = -1;              // the input slot it wrote, if any
    int quantity = -1;          // the family's id of the intermediate quantity, if it names one
    QString text() const;
};

class Working {
public:
    // A new run for this figure: everything of the previous one is dropped.
    void begin(const Selection& selection);
    // The run is over; `title` is the catalogue text of the title it left (a failure title
    // when `failed`).
    void finish(const char* title, bool failed);

    void addGiven(const QString& symbol, double value, bool angle, int slot = -1);
    // A step; one equal to a step already written is not repeated.
    void addStep(WorkingStep step);
    // A field went back to its idle caption: its step no longer stands for a shown result.
    void dropField(Field field);
    // Every field went idle (an input write reset the results).
    void dropAllFields();
    void setVerdict(Variant verdict, const std::vector<Condition>& test);
    void setFailure(const std::vector<Condition>& test);
    void addNote(const QString& note);

    bool calculated() const { return calculated_; }
    const Selection& selection() const { return selection_; }
    QString title() const { return QString::fromUtf8(title_); }
    bool failed() const { return failed_; }
    const std::vector<GivenMeasure>& given() const { return given_; }
    const std::vector<WorkingStep>& steps() const { return steps_; }
    // A measure of the figure by typed id: the value of the last step that wrote a result
    // field, and the measure given in an input slot.
    std::optional<double> result(Field field) const;
    std::optional<double> input(int slot) const;
    // An intermediate quantity the solver worked out under an id of its family.
    std::optional<double> quantity(int id) const;

    // The working as lines of plain text: the title, the measures given, the verdict's or
    // failure's test, then one line per step.
    QStringList lines() const;

private:
    Selection selection_;
    const char* title_ = "";
    bool failed_ = false;
    bool calculated_ = false;
    std::vector<GivenMeasure> given_;
    std::vector<WorkingStep> steps_;
    std::optional<Variant> verdict_;
    std::vector<Condition> verdictTest_;
    std::vector<Condition> failure_;
    QStringList notes_;
};

} // namespace geo
