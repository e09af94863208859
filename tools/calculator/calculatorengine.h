#pragma once

#include "options/sharedsettings.h"

#include <QString>

#include <functional>

// The pocket calculator as a state machine: the window sends the captions of the keys
// it shows and reads the display and the process line back. Operands are kept as the
// texts the keys built and are read as numbers only when an operation needs them.

namespace geo::calculator {

class CalculatorEngine {
public:
    enum class Function { Square, Cube, SquareRoot, Reciprocal, Sine, Cosine, Tangent, Factorial };
    // Asked at every press of Sin, Cos or Tan.
    using AngleUnitSource = std::function<options::AngleUnit()>;

    explicit CalculatorEngine(AngleUnitSource angleUnit = {});

    // A key by its caption: "0".."9", ".", "+", "-", "*", "/", "=", "x^2", "x^3", "Sqr",
    // "1/x", "Sin", "Cos", "Tan", "n!", "+/-", "Back space", "CE". False for any other.
    bool press(const QString& caption);

    void digit(QChar key); // '0'..'9' or '.'
    void operatorKey(QChar op);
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
    const QString& pendingOperator() const { return pending_; }
    const QString& entryPhase() const { return phase_; }

private:
    QString& target() { return phase_ == QLatin1String("2") ? second_ : first_; }
    bool operatorPending() const;

    AngleUnitSource angleUnit_;
    QString display_;
    QString processLine_;
    QString first_;   // `firstoperand`, also the running result
    QString second_;  // `secondoperand`
    QString pending_; // `pendingoperator`: "", "+", "-", "*", "/"
    QString phase_;   // `entryphase`: "", "1" after =, "2" after an operator key
};

} // namespace geo::calculator
