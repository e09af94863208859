#pragma once

#include "options/sharedsettings.h"

#include <QString>

#include <functional>
#include <optional>

// The pocket calculator as a state machine: the window sends the keys it shows and reads
// the display and the process line back. Operands are kept as the texts the keys built
// and are read as numbers only when an operation needs them.

namespace geo::calculator {

// The display after a failed computation, and the state the engine reads it as: the window
// translates it only where it shows it.
inline const QString errorText = QStringLiteral("Error");

class CalculatorEngine {
public:
    enum class Function { Square, Cube, SquareRoot, Reciprocal, Sine, Cosine, Tangent, Factorial };
    enum class Operator { Plus, Minus, Times, Divide };
    // Which operand a one-key function writes to: the first until an operator key or =,
    // the first after =, the second after an operator key.
    enum class Phase { Start, AfterEquals, AfterOperator };
    // Every key of the pad; the digits in order, then the operators, then the functions.
    // clang-format off
    enum class Key {
        Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Point,
        Plus, Minus, Times, Divide, Equals,
        Square, Cube, SquareRoot, Reciprocal, Sine, Cosine, Tangent, Factorial,
        ChangeSign, BackSpace, ClearEntry
    };
    // clang-format on
    // Asked at every press of Sin, Cos or Tan.
    using AngleUnitSource = std::function<options::AngleUnit()>;

    explicit CalculatorEngine(AngleUnitSource angleUnit = {});

    void press(Key key);

    void digit(QChar key); // '0'..'9' or '.'
    void operatorKey(Operator op);
    void equals();
    void function(Function f);
    void changeSign();
    void backSpace();
    void clearEntry();
    void paste(const QString& clipboardText);
    // The window closed: its display and process line go, the operands stay for the run.
    void windowClosed();

    const QString& display() const { return display_; }
    const QString& processLine() const { return processLine_; }
    const QString& firstOperand() const { return first_; }
    const QString& secondOperand() const { return second_; }
    std::optional<Operator> pendingOperator() const { return pending_; }
    Phase entryPhase() const { return phase_; }
    // The operator as the process line writes it: "+", "-", "*" or "/".
    static QChar symbol(Operator op);

private:
    QString& target() { return phase_ == Phase::AfterOperator ? second_ : first_; }

    AngleUnitSource angleUnit_;
    QString display_;
    QString processLine_;
    QString first_;                   // `firstoperand`, also the running result
    QString second_;                  // `secondoperand`
    std::optional<Operator> pending_; // `pendingoperator`
    Phase phase_ = Phase::Start;      // `entryphase`
};

} // namespace geo::calculator
