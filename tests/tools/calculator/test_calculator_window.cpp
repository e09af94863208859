/*
 * Runs a real CalculatorWindow over a fresh SettingsStore and OptionsWindow for each test, and
 * drives it by clicking named child buttons, typing keys, triggering named actions and switching
 * the active window. The helpers find widgets by object name through testing::child, so the tests
 * depend on names such as "tt" for the display and "processdisplay" for the process line. init
 * builds the store, the options window and the calculator in that order, handing the calculator a
 * callback that opens the options window's Calculator tab, and cleanup destroys them in reverse
 * order.
 */
#include "common/numbers.h"
#include "options/mainwindowlook.h"
#include "options/optionswindow.h"
#include "options/sharedsettings.h"
#include "tests/shared/faketranslator.h"
#include "tests/shared/nolook.h"
#include "tests/shared/windowtesting.h"
#include "tools/calculator/calculatorwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>
#include <memory>

using namespace geo;
using geo::calculator::CalculatorWindow;

namespace {

using testing::NoLook;

} // namespace

class TestCalculatorWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<options::SettingsStore> store;
    // A look with no styling, passed to the options window.
    NoLook look;
    std::unique_ptr<options::OptionsWindow> optionsWindow;
    std::unique_ptr<CalculatorWindow> window;

    // Splits on single blanks without skipping empty parts, so names must be separated by exactly
    // one blank; each one must be the object name of a child QPushButton.
    void click(const char* keys) {
        for (const QString& name : QString::fromLatin1(keys).split(u' ')) {
            QTest::mouseClick(testing::child<QPushButton>(window.get(), name), Qt::LeftButton);
        }
    }
    // The display is the line edit named "tt".
    QString display() const { return testing::child<QLineEdit>(window.get(), "tt")->text(); }
    QString processLine() const {
        return testing::child<QLineEdit>(window.get(), "processdisplay")->text();
    }
    void trigger(const char* action) { testing::child<QAction>(window.get(), action)->trigger(); }

private slots:
    // Runs before each test function, so every test starts with an empty store and newly shown
    // windows.
    void init() {
        store = std::make_unique<options::SettingsStore>();
        optionsWindow = std::make_unique<options::OptionsWindow>(*store, look);
        window = std::make_unique<CalculatorWindow>(
            *store, [this] { optionsWindow->showTab(options::OptionsTab::Calculator); });
        window->present();
        // Clicks and key events reach the window only once it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // Destroys the window first, then the options window, then the store, reversing the order of
    // construction.
    void cleanup() {
        window.reset();
        optionsWindow.reset();
        store.reset();
    }

    void keysShowResultAndProcessLine() {
        QCOMPARE(window->objectName(), QStringLiteral("frmCalculator"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Calculator"));
        // Left to right: 2+3 folds to 5, and 5*4 gives 20.
        click("key2 keyplus key3 keytimes key4 Result");
        QCOMPARE(display(), QStringLiteral("20"));
        QCOMPARE(processLine(), QStringLiteral("5*4=20"));
        click("Clear key8 keydivide key0 Result");
        QCOMPARE(display(), QStringLiteral("Error"));
        QCOMPARE(processLine(), QStringLiteral("8/0=Error"));
        click("Clear key3 keyminus key4 cmdsv Result");
        QCOMPARE(processLine(), QStringLiteral("3-(-4)=7"));
        // The button named Copy is the Back space key, and cmdt gives the factorial: the 7 is
        // emptied, 5 is typed, and 5! shows 120.
        click("Copy key5 cmdt"); // back space empties the "7"
        QCOMPARE(display(), QStringLiteral("120"));
    }

    // Space presses the key that has the focus, as on any button.
    // "Error" is the engine's state as well as its text: translated, it is what the display,
    // the process line and Copy show, and the next digit still starts a new entry.
    void translatedErrorKeepsItsMeaning() {
        // The translator is created before the replacement window, so that window's captions are
        // translated.
        const testing::FakeTranslator german(
            {{QStringLiteral("Error"), QStringLiteral("Fehler")},
             {QStringLiteral("Back space"), QStringLiteral("Rücktaste")}});
        // No options callback is passed here.
        window = std::make_unique<CalculatorWindow>(*store, nullptr);
        window->present();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(testing::child<QPushButton>(window.get(), "Copy")->text(),
                 QStringLiteral("Rücktaste"));
        click("key8 keydivide key0 Result");
        QCOMPARE(display(), QStringLiteral("Fehler"));
        QCOMPARE(processLine(), QStringLiteral("8/0=Fehler"));
        // copytxt copies the translated Error text.
        trigger("copytxt");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Fehler"));
        // A digit still starts a new entry, so the engine knows its error state by more than its
        // shown text.
        click("key5");
        QCOMPARE(display(), QStringLiteral("5"));
        click("keyplus key1 Result");
        QCOMPARE(processLine(), QStringLiteral("5+1=6"));
    }

    // Space on a focused key presses it: 5, +, 2 and = each get the focus in turn and are pressed
    // with Space.
    void focusedKeyPressesWithSpace() {
        auto* five = testing::child<QPushButton>(window.get(), "key5");
        five->setFocus();
        QTest::keyClick(five, Qt::Key_Space);
        QCOMPARE(display(), QStringLiteral("5"));
        auto* plus = testing::child<QPushButton>(window.get(), "keyplus");
        plus->setFocus();
        QTest::keyClick(plus, Qt::Key_Space);
        click("key2");
        auto* equals = testing::child<QPushButton>(window.get(), "Result");
        equals->setFocus();
        QTest::keyClick(equals, Qt::Key_Space);
        QCOMPARE(processLine(), QStringLiteral("5+2=7"));
    }

    // Typed keys work as on a desktop calculator, from the key the window gives the focus as
    // it opens: Enter and = give the result, Backspace takes a character, Esc clears.
    void typedKeys_data() {
        // Each character of typed is sent as one key; the letters and comma listed are mapped in
        // typedKeys.
        QTest::addColumn<QString>("typed"); // one character a key; E Enter, K keypad Enter,
                                            // B Backspace, X Esc, , keypad comma
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("process");
        QTest::newRow("sum with Enter") << "12+3E"
                                        << "15"
                                        << "12+3=15";
        QTest::newRow("keypad Enter") << "7*6K"
                                      << "42"
                                      << "7*6=42";
        QTest::newRow("equals sign") << "9/4="
                                     << "2.25"
                                     << "9/4=2.25";
        QTest::newRow("minus and point") << "5.5-0.5="
                                         << "5"
                                         << "5.5-0.5=5";
        QTest::newRow("keypad comma is the point") << "1,5+1="
                                                   << "2.5"
                                                   << "1.5+1=2.5";
        // Backspace removes the 3, so the sum is 12+1.
        QTest::newRow("backspace") << "123B+1E"
                                   << "13"
                                   << "12+1=13";
        // Esc drops "8+2", so only 4+1 remains.
        QTest::newRow("Esc clears") << "8+2X4+1E"
                                    << "5"
                                    << "4+1=5";
    }
    void typedKeys() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, process);
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Typed keys go to the key that has the focus when the window opens, and that must be a
        // push button.
        QWidget* target = QApplication::focusWidget();
        QVERIFY(qobject_cast<QPushButton*>(target));
        for (QChar c : typed) {
            switch (c.unicode()) {
            case u'E':
                QTest::keyClick(target, Qt::Key_Return);
                break;
            case u'K':
                QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
                break;
            case u'B':
                QTest::keyClick(target, Qt::Key_Backspace);
                break;
            case u'X':
                QTest::keyClick(target, Qt::Key_Escape);
                break;
            case u',':
                QTest::keyClick(target, Qt::Key_Comma, Qt::KeypadModifier);
                break;
            default:
                // Digits, operators, "=" and "." are sent as their Latin-1 characters.
                QTest::keyClick(target, c.toLatin1());
                break;
            }
        }
        QCOMPARE(display(), shown);
        QCOMPARE(processLine(), process);
    }

    // Enter on a key the keyboard moved to presses that key, as on any button; the other
    // typed keys still mean what they say there. A click does not give a key the keyboard.
    void enterPressesTheKeyTabReached() {
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* seven = testing::child<QPushButton>(window.get(), "key7");
        // Tabs through at most 40 widgets, so the loop ends even if key7 is never reached.
        for (int tabs = 0; tabs < 40 && QApplication::focusWidget() != seven; ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), seven);
        // Return on a key reached with Tab presses that key, 7, rather than giving the result.
        QTest::keyClick(seven, Qt::Key_Return);
        QCOMPARE(display(), QStringLiteral("7"));
        QTest::keyClicks(seven, QStringLiteral("+1"));
        // "+1" is typed as an operator and a digit, then keypad Enter presses 7 again, so the
        // second operand becomes 17.
        QTest::keyClick(seven, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(display(), QStringLiteral("17"));
        // "=" still gives the result while key7 has the focus: 7+17=24.
        QTest::keyClick(seven, '=');
        QCOMPARE(processLine(), QStringLiteral("7+17=24"));

        // Esc clears; the clicked key4 then holds the focus, yet Return gives the result because
        // that key was reached by a click.
        QTest::keyClick(seven, Qt::Key_Escape);
        click("key3 keytimes key4");
        QWidget* clicked = QApplication::focusWidget();
        QCOMPARE(clicked, testing::child<QPushButton>(window.get(), "key4"));
        // Still the result after the window was left and taken again.
        optionsWindow->showTab(options::OptionsTab::Calculator);
        // Activates the options window, then the calculator again, and checks that the focus has
        // returned to key4.
        QApplication::setActiveWindow(optionsWindow.get());
        QVERIFY(QTest::qWaitForWindowActive(optionsWindow.get()));
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(QApplication::focusWidget(), clicked);
        QTest::keyClick(clicked, Qt::Key_Return);
        QCOMPARE(processLine(), QStringLiteral("3*4=12"));

        // A key given the keyboard before the window shows has it once the window is active.
        window = std::make_unique<CalculatorWindow>(*store, nullptr);
        seven = testing::child<QPushButton>(window.get(), "key7");
        // The focus is given before present, and pressing Return must still press key7 once the
        // window is active.
        seven->setFocus();
        window->present();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(seven, Qt::Key_Return);
        QCOMPARE(display(), QStringLiteral("7"));
    }

    // A typed key shows its key pressed for a moment, as a click does.
    void typedKeyFlashesItsKey() {
        auto* seven = testing::child<QPushButton>(window.get(), "key7");
        // Typing 7 on the window shows key7 held down straight away; QTRY_VERIFY waits for it to
        // be released.
        QTest::keyClick(window.get(), '7');
        QCOMPARE(display(), QStringLiteral("7"));
        QVERIFY(seven->isDown());
        QTRY_VERIFY(!seven->isDown());
        // Keys with Ctrl stay with the menus: Ctrl+C copies, nothing is typed.
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        // Ctrl+C copied the 7, and the display still shows 7, so nothing was typed.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
        QCOMPARE(display(), QStringLiteral("7"));
    }

    // Ctrl+W closes the window as its close box does: the display goes, the operands stay.
    void closeKey() {
        click("key3 keyplus key4");
        // A window shortcut works only while its window is active.
        QApplication::setActiveWindow(window.get()); // a window shortcut needs the active window
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!window->isVisible());
        // engine() exposes the window's engine, whose second operand survives the close.
        QCOMPARE(window->engine().secondOperand(), QStringLiteral("4"));
        QCOMPARE(display(), QString());
    }

    // Each key's caption must fit the contents rectangle its style gives, at a font of at least
    // 5.5 points.
    void captionsReadWhole() {
        // Every key shows its whole caption inside its face, "Back space" included.
        for (auto* key : window->findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(key);
            option.text = key->text();
            // The contents rectangle is the room left for text inside the button's frame and
            // margins.
            const QRect room =
                key->style()->subElementRect(QStyle::SE_PushButtonContents, &option, key);
            QVERIFY2(QFontMetrics(key->font()).horizontalAdvance(key->text()) <= room.width(),
                     qPrintable(key->text()));
            QVERIFY(key->font().pointSizeF() >= 5.5);
        }
    }

    void processLineIsVisible() {
        auto* line = window->findChild<QLineEdit*>("processdisplay");
        QVERIFY(line->isVisible());
        // The line's bottom edge lies inside its parent, so the line is not cut off.
        QVERIFY(line->geometry().bottom() < line->parentWidget()->height());
    }

    void copyAndPasteThroughTheClipboard() {
        click("key4 key2");
        trigger("copytxt");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
        // After +, pasting "12abc" gives the second operand 12, so the result is 42+12=54.
        QGuiApplication::clipboard()->setText(QStringLiteral("12abc"));
        click("keyplus");
        trigger("pastetxt");
        QCOMPARE(display(), QStringLiteral("12"));
        click("Result");
        QCOMPARE(display(), QStringLiteral("54"));
        // cleartxt empties both the display and the first operand.
        trigger("cleartxt");
        QCOMPARE(display(), QString());
        QCOMPARE(window->engine().firstOperand(), QString());
    }

    void menuShortcuts() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        click("key7");
        // Clicking the display line edit moves the focus, yet Ctrl+C still copies the calculator's
        // display.
        QTest::mouseClick(window->findChild<QLineEdit*>("tt"), Qt::LeftButton);
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        // Ctrl+P pastes "abc", which has no leading number, so it pastes 0.
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(display(), QStringLiteral("0"));
        // Shift+Delete clears the display.
        QTest::keyClick(window.get(), Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(display(), QString());
    }

    void closingEmptiesDisplayButKeepsOperands() {
        // The window opens centred on the screen's available geometry.
        const QPoint centred = window->pos();
        QCOMPARE(centred, window->screen()->availableGeometry().center() -
                              QPoint(window->width() / 2, window->height() / 2));
        window->move(centred + QPoint(40, 30));
        click("key3 keyplus key4");
        // Closing and presenting again restores the centred position but keeps 3 + 4, so the 5
        // extends the second operand to 45 and the result is 3+45=48.
        window->close();
        window->present();
        QCOMPARE(window->pos(), centred); // opens afresh, centred again
        QCOMPARE(display(), QString());
        click("key5 Result");
        QCOMPARE(processLine(), QStringLiteral("3+45=48"));
    }

    void angleUnitFromOptionsBeforeSaving() {
        // The store exists only once something reads it.
        QVERIFY(!store->exists());
        click("key3 key0 cmdsin");
        QCOMPARE(display(), QStringLiteral("0.5"));
        // Pressing Sin read the angle unit, which created the settings.
        QVERIFY(store->exists()); // reading the unit created the settings

        trigger("options");
        QVERIFY(optionsWindow->isVisible());
        // The Radian choice is the second radio button of the trigonometric-functions group.
        auto* radian = optionsWindow->findChild<QRadioButton*>("opttrigonometricfunctions(1)");
        QVERIFY(radian->isVisible());
        QTest::mouseClick(radian, Qt::LeftButton);
        QVERIFY(radian->isChecked());

        click("Clear key9 key0 cmdsin");
        // The radian unit is used without saving the options.
        QCOMPARE(display(), QStringLiteral("0.893996663600558")); // the sine of 90 radians
        QVERIFY(optionsWindow->isVisible()); // not saved, not hidden: applied at once
    }
};

// Widgets need a QApplication, so this uses QTEST_MAIN rather than the GUI-less main.
QTEST_MAIN(TestCalculatorWindow)
#include "test_calculator_window.moc"
