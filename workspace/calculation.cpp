/*
 * Holds one calculation's state and turns each solver write into a typed result and a signal. An
 * input write copies its text into the tied slots through nested writes, then puts the title,
 * every field and the card back to idle and drops the working. calculate() hands this object to
 * geo::calculate as its output and sets calculated_ only once that run returns. outcome() checks a
 * failure title before the calculated flag, so a failed Calculate reports Failure even though
 * calculated_ is set.
 */
#include "workspace/calculation.h"

#include "common/numbers.h"
#include "workspace/cataloguetext.h"
#include "workspace/rules.h"
#include "workspace/solvers.h"

namespace geo {
namespace {

// Used by both the constructor and showIdle, so a field's idle state is identical however it was
// reached: the idle caption, value 0 and no verdict.
Calculation::Result idleResult(Field field) {
    return {Calculation::Result::Kind::Idle, QString::fromUtf8(fieldInfo(field).idle), 0, {}};
}

} // namespace

// Results are written straight into results_, not through setResult, so construction emits no
// signals.
Calculation::Calculation(Selection selection, const std::array<QString, slotCount>& inputs)
    : selection_(selection), inputs_(inputs), titleVariant_(selection.variant) {
    for (int f = 0; f < fieldCount; ++f)
        results_[std::size_t(f)] = idleResult(Field(f));
}

void Calculation::setInputText(int slot, const QString& text) {
    QString& input = inputs_[std::size_t(slot)];
    // Ends the mirroring recursion: when a copy target leads back to a slot already holding the
    // text, the nested call returns here.
    if (input == text) return;
    input = text;
    emit inputWritten(slot);
    // Each copy that changes its target is an input change of its own, nested here.
    for (int target : mirrorTargets(selection_, slot))
        setInputText(target, text);
    // Runs after the nested copies, each of which has already reset, so the last resultsReset
    // follows every inputWritten of the change.
    resetResults();
}

void Calculation::resetResults() {
    showTitle(selection_.variant);
    for (int f = 0; f < fieldCount; ++f)
        showIdle(Field(f));
    cardEnabled_ = false;
    emit cardAvailabilityChanged(false);
    // Comes last so that resultsReset is emitted after the title, field and card signals.
    dropCalculation();
}

void Calculation::dropCalculation() {
    // Inside a Calculate (a completed slot) the steps written so far no longer stand.
    working_.dropAllFields();
    calculated_ = false;
    emit resultsReset();
}

void Calculation::calculate() {
    geo::calculate(*this);
    calculated_ = true;
}

Calculation::Outcome Calculation::outcome() const {
    if (failure_) return Outcome::Failure;
    if (!calculated_) return Outcome::Idle;
    // Verdict only when the Determine field holds a variant, i.e. showVerdict was called during
    // the run.
    return verdict() ? Outcome::Verdict : Outcome::Results;
}

const char* Calculation::titleText() const {
    // A failure takes precedence over the variant title, without clearing titleVariant_.
    return failure_ ? failureTitle(*failure_) : variantInfo(titleVariant_).title;
}

void Calculation::showTitle(Variant variant) {
    titleVariant_ = variant;
    // Any title write through here clears a failed state, so a new selection or a success also
    // ends Failure in outcome().
    failure_.reset();
    emit titleWritten();
}

void Calculation::succeed() {
    showTitle(selection_.variant);
}

void Calculation::fail() {
    titleVariant_ = selection_.variant;
    // The failure kind comes from the selected variant's row; all three triangle variants give
    // NotATriangle.
    failure_ = variantInfo(selection_.variant).failure;
    emit titleWritten();
}

// The only path that emits resultWritten for a single field.
void Calculation::setResult(Field field, Result result) {
    results_[std::size_t(field)] = std::move(result);
    emit resultWritten(field);
}

// Caption is the field's prefix followed by numberText; for Volume that is "V=" and the number.
void Calculation::showValue(Field field, double value) {
    setResult(field, {Result::Kind::Value,
                      QString::fromUtf8(fieldInfo(field).prefix) + numberText(value),
                      value,
                      {}});
}

void Calculation::showIdle(Field field) {
    setResult(field, idleResult(field));
}

// Verdicts always land in the Determine field, with value 0 and the variant kept for verdict().
void Calculation::showVerdict(Variant verdict) {
    setResult(Field::Determine,
              {Result::Kind::Verdict, QString::fromUtf8(variantInfo(verdict).entry), 0, verdict});
}

void Calculation::enableCard() {
    cardEnabled_ = true;
    emit cardAvailabilityChanged(true);
}

// Idle and Verdict captions are translated again from their catalogue text each time they are
// shown; a Value returns its stored caption unchanged.
QString shownCaption(Field field, const Calculation::Result& result) {
    switch (result.kind) {
    case Calculation::Result::Kind::Idle:
        return shownIdleCaption(field);
    case Calculation::Result::Kind::Verdict:
        return shownText(variantInfo(*result.verdict).entry);
    case Calculation::Result::Kind::Value:
        break;
    }
    return result.caption;
}

} // namespace geo
