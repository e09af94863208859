#pragma once

#include "workspace/catalogue.h"
#include "workspace/solveroutput.h"
#include "workspace/working.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

// One calculation: the figure, the four input texts, the title, the result of every field
// and the working of the last Calculate. The solvers write it (through SolverOutput), the
// workspace window shows it, and the card, the working sheet, the spoken results and the
// tests read it. Every state is typed: nothing learns what a field shows from its caption.
//
// Writing an input slot is the workspace's input change, run inside the write: the text is
// copied into the slots the variant ties to it (each copy an input change of its own), then
// the results go back to idle, the title to the variant's and the card is withdrawn. The
// signals tell a view what changed, synchronously, in the order it happened.

namespace geo {

class Calculation : public QObject, public SolverOutput {
    Q_OBJECT
public:
    enum class Outcome {
        Idle,    // no Calculate since the last reset
        Results, // the last Calculate formed the figure
        Verdict, // ... and found which special figure the measures form
        Failure, // the title says the inputs form no figure (failure())
    };

    // What a result field shows.
    struct Result {
        enum class Kind { Idle, Value, Verdict };
        Kind kind = Kind::Idle;
        QString caption;                // as written, in English: "Volume*", "V=12", "Cube"
        double value = 0;               // a Value's number
        std::optional<Variant> verdict; // a Verdict's variant
    };

    // A figure freshly chosen: the title is the variant's, every field idle. The texts are
    // put into the slots as they are, with no change handling (a state typing may not reach).
    explicit Calculation(Selection selection = {},
                         const std::array<QString, slotCount>& inputs = {});

    // The figure. The window keeps it in step with its selectors; choosing one has no other
    // effect here.
    Selection selection() const override { return selection_; }
    void select(Selection selection) { selection_ = selection; }

    QString inputText(int slot) const override { return inputs_[std::size_t(slot)]; }
    const std::array<QString, slotCount>& inputTexts() const { return inputs_; }
    // An input change: a text equal to the slot's is no change and runs nothing.
    void setInputText(int slot, const QString& text) override;

    // Runs Calculate on the inputs; the results shown then come from it.
    void calculate();

    Outcome outcome() const;
    // The failure title's kind while the title is one.
    std::optional<Failure> failure() const { return failure_; }
    bool failed() const override { return failure_.has_value(); }
    // The title as a catalogue text ("Triangle(Triangle)", "Not a Triangle"); shownText()
    // gives it in the user's language, title() as written.
    const char* titleText() const;
    QString title() const { return QString::fromUtf8(titleText()); }
    // The title back to a variant's own, as the window's selections write it.
    void showTitle(Variant variant);

    const Result& result(Field field) const { return results_[std::size_t(field)]; }
    // The verdict field's variant, if it shows one.
    std::optional<Variant> verdict() const { return result(Field::Determine).verdict; }
    // Whether the results shown come from the last Calculate (no reset since).
    bool calculated() const { return calculated_; }
    // Whether the summary card is available: a Calculate enabled it, an input change
    // withdrew it.
    bool cardEnabled() const { return cardEnabled_; }
    const Working& working() const { return working_; }

    // The results no longer come from a Calculate (Clear, another figure): the working's
    // steps no longer stand for shown results.
    void dropCalculation();

    // SolverOutput
    void succeed() override;
    void fail() override;
    void showValue(Field field, double value) override;
    void showIdle(Field field) override;
    void showVerdict(Variant verdict) override;
    void enableCard() override;
    Working& working() override { return working_; }

signals:
    void inputWritten(int slot);
    void titleWritten();
    void resultWritten(Field field);
    void cardAvailabilityChanged(bool available);
    // The results went back to idle (an input change, Clear, another figure).
    void resultsReset();

private:
    void resetResults();
    void setResult(Field field, Result result);

    Selection selection_;
    std::array<QString, slotCount> inputs_;
    Variant titleVariant_;
    std::optional<Failure> failure_;
    std::array<Result, fieldCount> results_;
    Working working_;
    bool calculated_ = false;
    bool cardEnabled_ = false;
};

// A field's caption as the user reads it: the idle caption and a verdict translated, a value
// as written.
QString shownCaption(Field field, const Calculation::Result& result);

} // namespace geo
