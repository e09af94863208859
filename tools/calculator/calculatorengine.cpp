/*
 * Turns calculator key presses into text state: press maps each pad key to digit entry, operator
 * folding, equals, a one-key function, sign change, backspace or clear. Operands stay as typed
 * texts and are parsed only when arithmetic runs. Computations run inside attempt, and callers
 * treat its false result as a failure. errorText serves both as the display after such a failure
 * and as a state that the next digit or operator key clears. function and changeSign write back to
 * whichever operand target() picks from phase_.
 */
#include "tools/calculator/calculatorengine.h"

#include "common/failure.h"
#include "common/numbers.h"
#include "common/real.h"

#include <algorithm>
#include <cmath>

namespace geo::calculator {
namespace {

// value reads a text leniently for arithmetic, while numeric only asks whether the strict reading
// succeeds; equals uses numeric to check all three texts before computing.
Real value(const QString& text) {
    return lenientValue(text);
}
bool numeric(const QString& text) {
    return strictValue(text).has_value();
}

// Divide breaks out of the switch and reaches the final a / b, so every path returns a value.
Real apply(CalculatorEngine::Operator op, Real a, Real b) {
    using Op = CalculatorEngine::Operator;
    switch (op) {
    case Op::Plus:
        return a + b;
    case Op::Minus:
        return a - b;
    case Op::Times:
        return a * b;
    case Op::Divide:
        break;
    }
    return a / b;
}

// x is rounded to the nearest integer first, so 4.6 gives n = 5 and the product 2*3*4*5 = 120; for
// n below 2 the loop never runs and the result is 1.
Real factorial(Real x) {
    const double n = std::nearbyint(x.value()); // halves to even
    Real product = 1;
    // Every product beyond 170! overflows and is not applied, so the loop can stop there.
    const double last = std::min(n, 170.0);
    for (int i = 2; i <= last; ++i)
        attempt([&] { product = product * i; });
    return product;
}

} // namespace

CalculatorEngine::CalculatorEngine(AngleUnitSource angleUnit) : angleUnit_(std::move(angleUnit)) {
    // An empty source is replaced by one that returns Degree, so function() can call angleUnit_
    // without checking it.
    if (!angleUnit_) angleUnit_ = [] { return options::AngleUnit::Degree; };
}

QChar CalculatorEngine::symbol(Operator op) {
    switch (op) {
    case Operator::Plus:
        return u'+';
    case Operator::Minus:
        return u'-';
    case Operator::Times:
        return u'*';
    case Operator::Divide:
        break;
    }
    return u'/';
}

void CalculatorEngine::press(Key key) {
    // This relies on the digits being the first enumerators in order: Digit7 is 7 past Digit0,
    // giving '0' + 7 = '7'.
    if (key <= Key::Digit9) {
        digit(QChar(u'0' + (int(key) - int(Key::Digit0))));
        return;
    }
    switch (key) {
    case Key::Point:
        digit(u'.');
        break;
    case Key::Plus:
        operatorKey(Operator::Plus);
        break;
    case Key::Minus:
        operatorKey(Operator::Minus);
        break;
    case Key::Times:
        operatorKey(Operator::Times);
        break;
    case Key::Divide:
        operatorKey(Operator::Divide);
        break;
    case Key::Equals:
        equals();
        break;
    case Key::Square:
        function(Function::Square);
        break;
    case Key::Cube:
        function(Function::Cube);
        break;
    case Key::SquareRoot:
        function(Function::SquareRoot);
        break;
    case Key::Reciprocal:
        function(Function::Reciprocal);
        break;
    case Key::Sine:
        function(Function::Sine);
        break;
    case Key::Cosine:
        function(Function::Cosine);
        break;
    case Key::Tangent:
        function(Function::Tangent);
        break;
    case Key::Factorial:
        function(Function::Factorial);
        break;
    case Key::ChangeSign:
        changeSign();
        break;
    case Key::BackSpace:
        backSpace();
        break;
    case Key::ClearEntry:
        clearEntry();
        break;
    default:
        break;
    }
}

// A digit extends the second operand while an operator is pending, otherwise the first. After an
// error, the whole state is cleared and the key starts a new first operand.
void CalculatorEngine::digit(QChar key) {
    processLine_.clear();
    if (pending_) {
        display_ += key;
        second_ += key;
    } else if (display_ != errorText) {
        display_ += key;
        first_ += key;
    } else {
        clearEntry();
        display_ = key;
        first_ = key;
    }
}

void CalculatorEngine::operatorKey(Operator op) {
    phase_ = Phase::AfterOperator;
    if (display_ == errorText) {
        display_.clear();
        processLine_.clear();
    }
    // An operand of exactly "0" is not folded: the digits typed next extend it.
    if (second_ != QLatin1String("0") && first_ != QLatin1String("0") && pending_) {
        // For "2", "+", "3", "*", the fold sets first_ to "5" and clears second_, then Times
        // becomes pending; the first operator press has nothing pending and only stores the
        // operator.
        const bool folded =
            attempt([&] { first_ = numberText(apply(*pending_, value(first_), value(second_))); });
        if (!folded) {
            // A fold that divides by zero or overflows ends like = does on a failure.
            display_ = errorText;
            processLine_.clear();
            second_.clear();
            first_ = errorText;
            pending_.reset();
            phase_ = Phase::AfterEquals;
            return;
        }
        second_.clear();
    }
    display_.clear();
    pending_ = op;
}

void CalculatorEngine::equals() {
    // Any operand that does not parse strictly, such as errorText, turns the display into the
    // error.
    if (!(numeric(display_) && numeric(second_) && numeric(first_))) {
        processLine_.clear();
        display_ = errorText;
    } else {
        // A literal "0" divisor is caught here rather than left to attempt.
        if (pending_ == Operator::Divide && second_ == QLatin1String("0")) {
            display_ = errorText;
        } else if (pending_) {
            // A failing computation ("8/0.0", an overflow) leaves the display as it is.
            attempt(
                [&] { display_ = numberText(apply(*pending_, value(first_), value(second_))); });
        }
        const QString op = pending_ ? QString(symbol(*pending_)) : QString();
        // '-' and '.' sort below '0' in UTF-16, so signed or leading-point operands get
        // parentheses: 8 minus -4 reads "8-(-4)=12".
        if (second_.compare(QLatin1String("0")) < 0) // "-4", ".5"
            processLine_ = first_ + op + u'(' + second_ + QLatin1String(")=") + display_;
        else
            processLine_ = first_ + op + second_ + u'=' + display_;
    }
    // The result becomes the first operand, so the next operator continues from it; an error
    // result is cleared by the next digit.
    second_.clear();
    first_ = display_;
    pending_.reset();
    phase_ = Phase::AfterEquals;
}

void CalculatorEngine::function(Function f) {
    const bool trigonometric =
        f == Function::Sine || f == Function::Cosine || f == Function::Tangent;
    // The unit is read at every press, so a change in the Options window counts at once.
    const options::AngleUnit unit = trigonometric ? angleUnit_() : options::AngleUnit::Degree;
    attempt([&] {
        const Real x = value(display_);
        switch (f) {
        case Function::Square:
            display_ = numberText(pow(x, 2));
            break;
        case Function::Cube:
            display_ = numberText(pow(x, 3));
            break;
        case Function::SquareRoot:
            display_ = numberText(sqrt(x));
            break;
        case Function::Reciprocal:
            // A zero argument gets errorText directly instead of a division.
            display_ = x == 0 ? errorText : numberText(Real(1) / x);
            break;
        case Function::Factorial:
            display_ = numberText(factorial(x));
            break;
        case Function::Sine:
        case Function::Cosine:
        case Function::Tangent: {
            Real radians;
            switch (unit) {
            case options::AngleUnit::Degree:
                radians = x * pi / 180;
                break;
            case options::AngleUnit::Radian:
                radians = x;
                break;
            case options::AngleUnit::Gradient:
                // Gradians go through 9/1800 = 1/200 of pi, so 100 gives pi/2, just as 90 degrees
                // does through pi/180.
                radians = x * pi * 9 / 1800;
                break;
            }
            const Real y = f == Function::Sine     ? sin(radians)
                           : f == Function::Cosine ? cos(radians)
                                                   : tan(radians);
            display_ = numberText(y);
            break;
        }
        }
    });
    // Also when the function failed and the display stayed as it was.
    target() = display_;
}

void CalculatorEngine::changeSign() {
    // When the predicate holds, the minus is prepended as text, keeping the typed digits;
    // otherwise the display is negated numerically.
    if (holdsOrFailed([&] { return value(display_) > 0; }))
        display_ = u'-' + display_;
    else
        attempt([&] { display_ = numberText(-value(display_)); });
    // The operand picked by phase is negated only if it parses strictly, so it stays in step with
    // the display.
    QString& operand = target();
    if (const auto v = strictValue(operand)) operand = numberText(-*v);
}

void CalculatorEngine::backSpace() {
    // The second operand loses its last character once it has any; until then the first one does.
    display_.chop(1);
    if (second_.isEmpty())
        first_.chop(1);
    else
        second_.chop(1);
}

void CalculatorEngine::clearEntry() {
    processLine_.clear();
    display_.clear();
    second_.clear();
    first_.clear();
    pending_.reset();
}

// Pasted text is normalised through numberText. It becomes the first operand only while no
// operator is pending and no second operand exists.
void CalculatorEngine::paste(const QString& clipboardText) {
    QString p;
    // A number too large for a double pastes nothing.
    if (!attempt([&] { p = numberText(lenientValue(clipboardText)); })) return;
    display_ = p;
    if (!pending_ && second_.isEmpty())
        first_ = p;
    else
        second_ = p;
}

// The operands and the pending operator are kept, so the calculation resumes when the window
// reopens.
void CalculatorEngine::windowClosed() {
    display_.clear();
    processLine_.clear();
}

} // namespace geo::calculator
