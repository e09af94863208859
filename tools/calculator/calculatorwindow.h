#pragma once

#include "tools/calculator/calculatorengine.h"

#include "common/ui/toolwindow.h"

#include <QPointer>

#include <functional>

class QLineEdit;

namespace geo::options {
class SettingsStore;
}

namespace geo::calculator {

// `frmCalculator`: shows the engine's display and process line and sends it the keys.
// The engine lives as long as this window object, so the operands survive a close.
class CalculatorWindow : public ToolWindow {
    Q_OBJECT
public:
    // `settings` gives the angle unit at every trigonometric key; `openOptions` runs for
    // "Options(&O)" and is to show the Options window on its "Calculator" tab.
    CalculatorWindow(options::SettingsStore& settings, std::function<void()> openOptions,
                     QWidget* parent = nullptr);

    const CalculatorEngine& engine() const { return engine_; }

protected:
    void unload() override;
    // Typed keys press the pad's keys (digits, point, operators, Enter or = for the
    // result, Backspace, Esc for CE), each shown pressed for a moment. Enter on a key the
    // keyboard moved to (Tab) presses that key instead.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildKeys(QWidget* client);
    void buildMenus();
    void refresh();

    CalculatorEngine engine_;
    std::function<void()> openOptions_;
    QLineEdit* display_ = nullptr;
    QLineEdit* processLine_ = nullptr;
    // The key with the focus that has not the keyboard: it took the focus from a click, or
    // the window gave it the focus as it opened. Enter on it gives the result.
    QPointer<QObject> passiveKey_;
    bool givenOnOpening_ = false; // the window's activation is giving its first key the focus
};

} // namespace geo::calculator
