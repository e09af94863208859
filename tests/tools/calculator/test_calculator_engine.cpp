/*
 * Drives CalculatorEngine with key sequences written as text, then checks what it exposes: the
 * display, the process line, both operands, the entry phase and the pending operator. keyNamed and
 * press turn a blank-separated string into Key presses or paste calls, so each data row reads like
 * the keys a user would tap. Every test builds a fresh engine, so no state carries between rows.
 * The trigonometry tests hand the constructor a callable that supplies the angle unit, and one
 * test counts how often the engine calls it.
 */
#include "common/numbers.h"
#include "tools/calculator/calculatorengine.h"

#include <QTest>

#include <cmath>
#include <optional>

using namespace geo;
using geo::calculator::CalculatorEngine;
using geo::options::AngleUnit;
using Key = CalculatorEngine::Key;
using Phase = CalculatorEngine::Phase;
using Operator = CalculatorEngine::Operator;

namespace {

// The rows below name keys as the pad shows them ("x^2", "BS" for Back space).
std::optional<Key> keyNamed(const QString& token) {
    // clang-format off
    static const std::pair<const char*, Key> named[] = {
        {".", Key::Point}, {"+", Key::Plus}, {"-", Key::Minus}, {"*", Key::Times},
        {"/", Key::Divide}, {"=", Key::Equals}, {"x^2", Key::Square}, {"x^3", Key::Cube},
        {"Sqr", Key::SquareRoot}, {"1/x", Key::Reciprocal}, {"Sin", Key::Sine},
        {"Cos", Key::Cosine}, {"Tan", Key::Tangent}, {"n!", Key::Factorial},
        {"+/-", Key::ChangeSign}, {"BS", Key::BackSpace}, {"CE", Key::ClearEntry}};
    // clang-format on
    for (const auto& [name, key] : named)
        if (token == QLatin1String(name)) return key;
    // Digits are found by offset from Key::Digit0, which relies on Digit0 to Digit9 being
    // consecutive in the enum; "7" gives Digit0 + 7.
    if (token.size() == 1 && token[0].isDigit())
        return Key(int(Key::Digit0) + token[0].digitValue());
    // A token that is neither a named key nor a single digit gives nullopt, and press then types
    // it character by character.
    return std::nullopt;
}

// Presses keys separated by blanks; "paste:TEXT" pastes TEXT. A token of several digits
// is typed digit by digit ("12" is "1" then "2").
void press(CalculatorEngine& engine, const QString& keys) {
    // SkipEmptyParts means extra blanks between tokens press nothing.
    for (const QString& token : keys.split(u' ', Qt::SkipEmptyParts)) {
        // The paste check runs before keyNamed, so pasted text is never typed as keys; mid(6)
        // drops the six-character prefix, and "paste:1e308" pastes "1e308".
        if (token.startsWith(QLatin1String("paste:"))) {
            engine.paste(token.mid(6));
        } else if (const auto key = keyNamed(token)) {
            engine.press(*key);
        } else {
            // Each character of an unnamed token must itself be a digit key.
            for (QChar c : token) {
                const auto digit = keyNamed(QString(c));
                // On a failure this returns from press, so the remaining tokens are not pressed,
                // and the token is named in the message.
                QVERIFY2(digit, qPrintable(token));
                engine.press(*digit);
            }
        }
    }
}

} // namespace

// Each test owns its engine, so no case depends on the order in which QTest runs them.
class TestCalculatorEngine : public QObject {
    Q_OBJECT
private slots:
    // Columns: the keys pressed, the expected display, the process line and the first operand; the
    // rows show that operators apply strictly left to right.
    void sequences_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("first");

        // Pressing * folds 2+3 into 5 as the new first operand, so the process line reads 5*4=20
        // and the result is 20, not 14.
        QTest::newRow("left to right") << "2 + 3 * 4 ="
                                       << "20"
                                       << "5*4=20"
                                       << "20";
        QTest::newRow("chained products") << "2 * 3 * 4 ="
                                          << "24"
                                          << "6*4=24"
                                          << "24";
        QTest::newRow("plain sum") << "3 + 4 ="
                                   << "7"
                                   << "3+4=7"
                                   << "7";
        // The second = has no pending operator, so it gives Error and the process line is emptied.
        QTest::newRow("second equals errs") << "3 + 4 = ="
                                            << "Error"
                                            << ""
                                            << "Error";
        QTest::newRow("equals on fresh") << "="
                                         << "Error"
                                         << ""
                                         << "Error";
        // A digit after a result extends the result's text: 7 then 5 becomes 75 rather than
        // starting a new number.
        QTest::newRow("digits extend result") << "3 + 4 = 5"
                                              << "75"
                                              << ""
                                              << "75";
        // An operator after a result takes the result, 7, as its first operand.
        QTest::newRow("operator after result") << "3 + 4 = + 1 ="
                                               << "8"
                                               << "7+1=8"
                                               << "8";
        // The 0 typed after + is not folded when * is pressed; * replaces + and the 2 is appended
        // to that 0, so the engine computes 3*02=6.
        QTest::newRow("zero operand not folded") << "3 + 0 * 2 ="
                                                 << "6"
                                                 << "3*02=6"
                                                 << "6";
        // The 5 is not folded into 0 either: * replaces +, and 5 and 2 join into 52, giving
        // 0*52=0.
        QTest::newRow("zero first not folded") << "0 + 5 * 2 ="
                                               << "0"
                                               << "0*52=0"
                                               << "0";
        // A negative second operand is bracketed in the process line.
        QTest::newRow("negative second in brackets") << "3 - 4 +/- ="
                                                     << "7"
                                                     << "3-(-4)=7"
                                                     << "7";
        // A second operand starting with a point is bracketed as well.
        QTest::newRow("point-first second in brackets") << "1 + .5 ="
                                                        << "1.5"
                                                        << "1+(.5)=1.5"
                                                        << "1.5";
        // Only the divisor text "0" gives Error here; the next row shows that "0.0" does not.
        QTest::newRow("divide by zero") << "8 / 0 ="
                                        << "Error"
                                        << "8/0=Error"
                                        << "Error";
        // With the divisor typed as 0.0, the display and the process line both show 0.0 instead of
        // Error.
        QTest::newRow("divide by zero written otherwise") << "8 / 0.0 ="
                                                          << "0.0"
                                                          << "8/0.0=0.0"
                                                          << "0.0";
        // The result is shown with fifteen significant digits.
        QTest::newRow("division") << "10 / 3 ="
                                  << "3.33333333333333"
                                  << "10/3=3.33333333333333"
                                  << "3.33333333333333";
        // The product overflows, so the display keeps the second operand 10, and 10 also becomes
        // the first operand; the pasted value is written as 1E+308.
        QTest::newRow("overflow keeps display") << "paste:1e308 * 10 ="
                                                << "10"
                                                << "1E+308*10=10"
                                                << "10";
        // After the initial Error, both + and the later = leave Error in place.
        QTest::newRow("error then operator keeps error") << "= + 2 ="
                                                         << "Error"
                                                         << ""
                                                         << "Error";
        // A digit after Error starts a new entry instead of appending to the Error text.
        QTest::newRow("digit after error starts afresh") << "= 5"
                                                         << "5"
                                                         << ""
                                                         << "5";
        // Repeated points are accepted as typed, and no numeric check is made.
        QTest::newRow("points are not checked") << "1 . 2 . 3"
                                                << "1.2.3"
                                                << ""
                                                << "1.2.3";
        QTest::newRow("equals without operator errs") << "5 ="
                                                      << "Error"
                                                      << ""
                                                      << "Error";
        QTest::newRow("digit empties process line") << "3 + 4 = 1"
                                                    << "71"
                                                    << ""
                                                    << "71";
        // CE after "3 + 4" empties the display and the first operand.
        QTest::newRow("CE") << "3 + 4 CE"
                            << ""
                            << ""
                            << "";
        QTest::newRow("back space") << "123 BS"
                                    << "12"
                                    << ""
                                    << "12";
        // Back space edits only the second operand, "34" to "3"; the first operand stays 12.
        QTest::newRow("back space on second") << "12 + 34 BS"
                                              << "3"
                                              << ""
                                              << "12";
        QTest::newRow("back space on empty") << "BS"
                                             << ""
                                             << ""
                                             << "";
        // The second / folds 5 divided by an empty second operand, which gives Error.
        QTest::newRow("fold dividing by empty") << "5 / /"
                                                << "Error"
                                                << ""
                                                << "Error";
        QTest::newRow("after failed fold digits start afresh") << "5 / / 7"
                                                               << "7"
                                                               << ""
                                                               << "7";
        // An operator after Error empties the display, while the first operand keeps the text
        // Error.
        QTest::newRow("error cleared by operator") << "= +"
                                                   << ""
                                                   << ""
                                                   << "Error";
    }
    // All three expected texts are compared, so each row pins the display, the process line and
    // the first operand together.
    void sequences() {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(QString, process);
        QFETCH(QString, first);
        CalculatorEngine engine;
        press(engine, keys);
        QCOMPARE(engine.display(), display);
        QCOMPARE(engine.processLine(), process);
        QCOMPARE(engine.firstOperand(), first);
    }

    // Reads the phase, pending operator and second operand between presses to follow one
    // calculation step by step.
    void stateFields() {
        CalculatorEngine engine;
        QCOMPARE(engine.entryPhase(), Phase::Start);
        press(engine, QStringLiteral("3 +"));
        QCOMPARE(engine.entryPhase(), Phase::AfterOperator);
        QVERIFY(engine.pendingOperator() == Operator::Plus);
        press(engine, QStringLiteral("4"));
        QCOMPARE(engine.secondOperand(), QStringLiteral("4"));
        press(engine, QStringLiteral("="));
        QCOMPARE(engine.entryPhase(), Phase::AfterEquals);
        // After =, the pending operator is cleared and the second operand is emptied.
        QVERIFY(!engine.pendingOperator());
        QCOMPARE(engine.secondOperand(), QString());
        // CE leaves the phase: a function after it writes to the second operand.
        press(engine, QStringLiteral("2 + CE 9 x^2"));
        // After "3 + 4 =", the 2 extends 7 to 72 and + leaves AfterOperator; CE keeps that phase.
        // The 9 ends up in the first operand, while x^2, chosen by the phase, writes 81 to the
        // second.
        QCOMPARE(engine.entryPhase(), Phase::AfterOperator);
        QCOMPARE(engine.display(), QStringLiteral("81"));
        QCOMPARE(engine.secondOperand(), QStringLiteral("81"));
        QCOMPARE(engine.firstOperand(), QStringLiteral("9"));
    }

    // target is the operand the function is expected to have written; functions() chooses which
    // operand that is.
    void functions_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("target");

        QTest::newRow("square") << "1.5 x^2"
                                << "2.25"
                                << "2.25";
        QTest::newRow("cube") << "3 +/- x^3"
                              << "-27"
                              << "-27";
        // 1e200 squared is beyond double range, so both the display and the operand keep 1E+200.
        QTest::newRow("square overflow") << "paste:1e200 x^2"
                                         << "1E+200"
                                         << "1E+200";
        QTest::newRow("root") << "2 Sqr"
                              << "1.4142135623731"
                              << "1.4142135623731";
        // A root of a negative number leaves -4 unchanged rather than showing Error.
        QTest::newRow("root of negative kept") << "4 +/- Sqr"
                                               << "-4"
                                               << "-4";
        QTest::newRow("reciprocal") << "4 1/x"
                                    << "0.25"
                                    << "0.25";
        QTest::newRow("reciprocal of zero") << "0 1/x"
                                            << "Error"
                                            << "Error";
        // A reciprocal of an empty entry gives Error, as a reciprocal of zero does.
        QTest::newRow("reciprocal of empty") << "1/x"
                                             << "Error"
                                             << "Error";
        QTest::newRow("factorial") << "5 n!"
                                   << "120"
                                   << "120";
        // 3.5 rounds to 4 (half to even), and 4! is 24.
        QTest::newRow("factorial rounds half up to even") << "3.5 n!"
                                                          << "24"
                                                          << "24";
        // 2.5 rounds to 2 (half to even), and 2! is 2.
        QTest::newRow("factorial rounds half down to even") << "2.5 n!"
                                                            << "2"
                                                            << "2";
        // A negative input gives 1, the same as 0!.
        QTest::newRow("factorial of negative") << "3 +/- n!"
                                               << "1"
                                               << "1";
        QTest::newRow("factorial of zero") << "0 n!"
                                           << "1"
                                           << "1";
        QTest::newRow("function writes second operand") << "2 + 3 x^2"
                                                        << "9"
                                                        << "9";
        // +/- prefixes the display text, keeping "-0.50", but the stored operand is the number
        // text "-0.5".
        QTest::newRow("sign of fraction keeps its text") << "0.50 +/-"
                                                         << "-0.50"
                                                         << "-0.5";
        QTest::newRow("sign of negative") << "4 +/- +/-"
                                          << "4"
                                          << "4";
        // The display shows 0 while the empty operand stays empty.
        QTest::newRow("sign of empty") << "+/-"
                                       << "0"
                                       << "";
        // The display shows 0 but the operand still holds Error.
        QTest::newRow("sign of error") << "= +/-"
                                       << "0"
                                       << "Error";
        // Paste keeps the leading number of the text and ignores the rest.
        QTest::newRow("paste leading number") << "paste:12abc"
                                              << "12"
                                              << "12";
        // Text with no leading number pastes as 0.
        QTest::newRow("paste no number") << "paste:abc"
                                         << "0"
                                         << "0";
        QTest::newRow("paste while operator pending") << "3 + paste:4.50"
                                                      << "4.5"
                                                      << "4.5";
    }
    void functions() {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(QString, target);
        CalculatorEngine engine;
        press(engine, keys);
        QCOMPARE(engine.display(), display);
        // The second operand is checked when the phase is AfterOperator or an operator is pending,
        // otherwise the first operand.
        const QString& operand =
            engine.entryPhase() == Phase::AfterOperator || engine.pendingOperator()
                ? engine.secondOperand()
                : engine.firstOperand();
        QCOMPARE(operand, target);
    }

    // Builds 170! in a double with the same multiplication order, then expects 170, 171 and 1000
    // to display that same value, since 171! would exceed the double range.
    void factorialStopsAt170() {
        double product = 1;
        for (int i = 2; i <= 170; ++i)
            product *= i;
        for (const char* n : {"170", "171", "1000"}) {
            CalculatorEngine engine;
            press(engine, QString::fromLatin1(n) + QStringLiteral(" n!"));
            QCOMPARE(engine.display(), numberText(product));
        }
    }

    void trigonometry_data() {
        QTest::addColumn<AngleUnit>("unit");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");

        // clang-format off
        QTest::newRow("degree sin")             << AngleUnit::Degree   << "30 Sin"  << "0.5";
        // The expected text is the small nonzero value the floating-point cosine gives, not 0.
        QTest::newRow("degree cos 90 not zero") << AngleUnit::Degree   << "90 Cos"  << "1.61554457443259E-15";
        // This is the sine of 90 radians, not 90 degrees.
        QTest::newRow("radian sin")             << AngleUnit::Radian   << "90 Sin"  << "0.893996663600558";
        // 100 gradians is a right angle, so the sine is 1.
        QTest::newRow("gradient sin")           << AngleUnit::Gradient << "100 Sin" << "1";
        QTest::newRow("gradient tan")           << AngleUnit::Gradient << "50 Tan"  << "0.999999999999998";
        // clang-format on
    }
    void trigonometry() {
        QFETCH(AngleUnit, unit);
        QFETCH(QString, keys);
        QFETCH(QString, display);
        // The constructor takes a callable that returns the unit, so each row can set its own
        // unit.
        CalculatorEngine engine([&] { return unit; });
        press(engine, keys);
        QCOMPARE(engine.display(), display);
    }

    // A default-constructed engine gives sin 30 = 0.5, so its unit acts as degrees here.
    void trigonometrySpotValues() {
        CalculatorEngine engine;
        press(engine, QStringLiteral("30 Sin"));
        QCOMPARE(engine.display(), QStringLiteral("0.5"));
        press(engine, QStringLiteral("CE 90 Cos"));
        QVERIFY(engine.display() != QLatin1String("0"));
        // lenientValue reads the display text back as a number; the value must be below 1e-14
        // without being shown as 0.
        QVERIFY(std::abs(lenientValue(engine.display())) < 1e-14);
    }

    // Counts calls to the unit callable to show that only trigonometric keys read the unit, and
    // that they read it at the moment of the press.
    void angleUnitReadAtEveryPress() {
        AngleUnit unit = AngleUnit::Degree;
        int reads = 0;
        CalculatorEngine engine([&] {
            ++reads;
            return unit;
        });
        press(engine, QStringLiteral("90 x^2 CE 90"));
        // Digits, squaring and CE never call the callable.
        QCOMPARE(reads, 0);
        unit = AngleUnit::Radian;
        press(engine, QStringLiteral("Sin"));
        // Sin reads the unit once, after it was changed, so radians apply.
        QCOMPARE(reads, 1);
        QCOMPARE(engine.display(), QStringLiteral("0.893996663600558"));
    }

    // windowClosed empties the display and the process line but keeps the operands, the operator
    // and the phase, so the entry can continue after reopening.
    void windowCloseKeepsOperands() {
        CalculatorEngine engine;
        press(engine, QStringLiteral("3 + 4"));
        engine.windowClosed();
        QCOMPARE(engine.display(), QString());
        QCOMPARE(engine.processLine(), QString());
        QCOMPARE(engine.firstOperand(), QStringLiteral("3"));
        QCOMPARE(engine.secondOperand(), QStringLiteral("4"));
        QVERIFY(engine.pendingOperator() == Operator::Plus);
        QCOMPARE(engine.entryPhase(), Phase::AfterOperator);
    }
};

// The engine needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCalculatorEngine)
#include "test_calculator_engine.moc"
