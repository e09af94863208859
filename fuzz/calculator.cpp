#include "checks.h"
#include "tools/calculator/calculatorengine.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

// The calculator engine on arbitrary sequences of keys, pastes, window closes and changes
// of the angle unit, one step per byte. The steps have readable bytes, so a regression
// input can be written by hand:
//   0-9 . + - * / =    the keys of the same caption
//   q x^2  k x^3  r Sqr  i 1/x  S Sin  C Cos  T Tan  ! n!  ~ +/-  < Back space  E CE
//   p  paste: the next byte is the length (its value modulo 32), then the clipboard text
//   w  the window closes
//   u  the angle unit becomes Degree, Radian or Gradient by the next byte (modulo 3)
// Any other byte is one of these by its value modulo their number.

using namespace geo;
using calculator::CalculatorEngine;
using fuzzcheck::check;

namespace {

using Key = CalculatorEngine::Key;

struct Step {
    char byte;
    std::optional<Key> key; // none: not a key
};
// clang-format off
const Step steps[] = {
    {'0', Key::Digit0}, {'1', Key::Digit1}, {'2', Key::Digit2}, {'3', Key::Digit3},
    {'4', Key::Digit4}, {'5', Key::Digit5}, {'6', Key::Digit6}, {'7', Key::Digit7},
    {'8', Key::Digit8}, {'9', Key::Digit9}, {'.', Key::Point}, {'+', Key::Plus},
    {'-', Key::Minus}, {'*', Key::Times}, {'/', Key::Divide}, {'=', Key::Equals},
    {'q', Key::Square}, {'k', Key::Cube}, {'r', Key::SquareRoot}, {'i', Key::Reciprocal},
    {'S', Key::Sine}, {'C', Key::Cosine}, {'T', Key::Tangent}, {'!', Key::Factorial},
    {'~', Key::ChangeSign}, {'<', Key::BackSpace}, {'E', Key::ClearEntry},
    {'p', std::nullopt}, {'w', std::nullopt}, {'u', std::nullopt},
};
// clang-format on
constexpr int stepCount = int(std::size(steps));

const Step& stepOf(std::uint8_t byte) {
    for (const Step& s : steps)
        if (std::uint8_t(s.byte) == byte) return s;
    return steps[byte % stepCount];
}

bool isFunctionKey(Key key) {
    return key >= Key::Square && key <= Key::Factorial;
}
bool isOperatorKey(Key key) {
    return key >= Key::Plus && key <= Key::Divide;
}

const QString error = QStringLiteral("Error");

// A display written by a computation: a number text, "Error", or the display as it was
// (a computation that fails changes nothing).
void checkComputed(const QString& display, const QString& before, const char* what) {
    check(display == before || display == error || fuzzcheck::isNumberText(display), what, display);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    options::AngleUnit unit = options::AngleUnit::Degree;
    CalculatorEngine engine([&unit] { return unit; });

    for (std::size_t at = 0; at < size; ++at) {
        const Step& step = stepOf(data[at]);
        const QString display = engine.display();
        const QString first = engine.firstOperand();
        if (step.key) {
            const Key key = *step.key;
            engine.press(key);
            if (key == Key::Equals) {
                checkComputed(engine.display(), display, "display after =");
                check(engine.firstOperand() == engine.display(),
                      "result not kept after =", engine.firstOperand());
                check(engine.secondOperand().isEmpty() && !engine.pendingOperator(),
                      "operation left pending after =", engine.secondOperand());
            } else if (isFunctionKey(key)) {
                checkComputed(engine.display(), display, "display after a function key");
                const QString& target =
                    engine.entryPhase() == CalculatorEngine::Phase::AfterOperator
                        ? engine.secondOperand()
                        : engine.firstOperand();
                check(target == engine.display(), "function result not copied to the operand",
                      target);
            } else if (isOperatorKey(key)) {
                checkComputed(engine.firstOperand(), first, "running result after an operator");
            }
        } else if (step.byte == 'p') {
            std::size_t length = at + 1 < size ? data[++at] % 32 : 0;
            length = std::min(length, size - at - 1);
            const QString clipboard =
                QString::fromUtf8(reinterpret_cast<const char*>(data + at + 1), qsizetype(length));
            at += length;
            engine.paste(clipboard);
            check(engine.display() == display || fuzzcheck::isNumberText(engine.display()),
                  "display after paste", engine.display());
        } else if (step.byte == 'w') {
            engine.windowClosed();
        } else if (at + 1 < size) {
            unit = options::AngleUnit(data[++at] % 3);
        }
        for (const QString* text : {&engine.display(), &engine.processLine(),
                                    &engine.firstOperand(), &engine.secondOperand()})
            fuzzcheck::checkWritten(*text, "calculator text");
    }
    return 0;
}
