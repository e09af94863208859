#include "common/numbers.h"
#include "options/mainwindowlook.h"
#include "options/optionswindow.h"
#include "options/sharedsettings.h"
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
    NoLook look;
    std::unique_ptr<options::OptionsWindow> optionsWindow;
    std::unique_ptr<CalculatorWindow> window;

    void click(const char* keys) {
        for (const QString& name : QString::fromLatin1(keys).split(u' ')) {
            QTest::mouseClick(testing::child<QPushButton>(window.get(), name), Qt::LeftButton);
        }
    }
    QString display() const { return testing::child<QLineEdit>(window.get(), "tt")->text(); }
    QString processLine() const {
        return testing::child<QLineEdit>(window.get(), "processdisplay")->text();
    }
    void trigger(const char* action) { testing::child<QAction>(window.get(), action)->trigger(); }

private slots:
    void init() {
        store = std::make_unique<options::SettingsStore>();
        optionsWindow = std::make_unique<options::OptionsWindow>(*store, look);
        window = std::make_unique<CalculatorWindow>(
            *store, [this] { optionsWindow->showTab(options::OptionsTab::Calculator); });
        window->present();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        window.reset();
        optionsWindow.reset();
        store.reset();
    }

    void keysShowResultAndProcessLine() {
        QCOMPARE(window->objectName(), QStringLiteral("frmCalculator"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Calculator"));
        click("key2 keyplus key3 keytimes key4 Result");
        QCOMPARE(display(), QStringLiteral("20"));
        QCOMPARE(processLine(), QStringLiteral("5*4=20"));
        click("Clear key8 keydivide key0 Result");
        QCOMPARE(display(), QStringLiteral("Error"));
        QCOMPARE(processLine(), QStringLiteral("8/0=Error"));
        click("Clear key3 keyminus key4 cmdsv Result");
        QCOMPARE(processLine(), QStringLiteral("3-(-4)=7"));
        click("Copy key5 cmdt"); // back space empties the "7"
        QCOMPARE(display(), QStringLiteral("120"));
    }

    void keysPressFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keysPressFromTheKeyboard() {
        QFETCH(int, key);
        auto* five = testing::child<QPushButton>(window.get(), "key5");
        five->setFocus();
        QTest::keyClick(five, Qt::Key(key));
        QCOMPARE(display(), QStringLiteral("5"));
        auto* plus = testing::child<QPushButton>(window.get(), "keyplus");
        plus->setFocus();
        QTest::keyClick(plus, Qt::Key(key));
        click("key2");
        auto* equals = testing::child<QPushButton>(window.get(), "Result");
        equals->setFocus();
        QTest::keyClick(equals, Qt::Key(key));
        QCOMPARE(processLine(), QStringLiteral("5+2=7"));
    }

    void captionsReadWhole() {
        // Every key shows its whole caption inside its face, "Back space" included.
        for (auto* key : window->findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(key);
            option.text = key->text();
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
        QVERIFY(line->geometry().bottom() < line->parentWidget()->height());
    }

    void copyAndPasteThroughTheClipboard() {
        click("key4 key2");
        trigger("copytxt");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
        QGuiApplication::clipboard()->setText(QStringLiteral("12abc"));
        click("keyplus");
        trigger("pastetxt");
        QCOMPARE(display(), QStringLiteral("12"));
        click("Result");
        QCOMPARE(display(), QStringLiteral("54"));
        trigger("cleartxt");
        QCOMPARE(display(), QString());
        QCOMPARE(window->engine().firstOperand(), QString());
    }

    void menuShortcuts() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        click("key7");
        QTest::mouseClick(window->findChild<QLineEdit*>("tt"), Qt::LeftButton);
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(display(), QStringLiteral("0"));
        QTest::keyClick(window.get(), Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(display(), QString());
    }

    void closingEmptiesDisplayButKeepsOperands() {
        const QPoint centred = window->pos();
        QCOMPARE(centred, window->screen()->availableGeometry().center() -
                              QPoint(window->width() / 2, window->height() / 2));
        window->move(centred + QPoint(40, 30));
        click("key3 keyplus key4");
        window->close();
        window->present();
        QCOMPARE(window->pos(), centred); // opens afresh, centred again
        QCOMPARE(display(), QString());
        click("key5 Result");
        QCOMPARE(processLine(), QStringLiteral("3+45=48"));
    }

    void angleUnitFromOptionsBeforeSaving() {
        QVERIFY(!store->exists());
        click("key3 key0 cmdsin");
        QCOMPARE(display(), QStringLiteral("0.5"));
        QVERIFY(store->exists()); // reading the unit created the settings

        trigger("options");
        QVERIFY(optionsWindow->isVisible());
        auto* radian = optionsWindow->findChild<QRadioButton*>("opttrigonometricfunctions(1)");
        QVERIFY(radian->isVisible());
        QTest::mouseClick(radian, Qt::LeftButton);
        QVERIFY(radian->isChecked());

        click("Clear key9 key0 cmdsin");
        QCOMPARE(display(), QStringLiteral("0.893996663600558")); // the sine of 90 radians
        QVERIFY(optionsWindow->isVisible()); // not saved, not hidden: applied at once
    }
};

QTEST_MAIN(TestCalculatorWindow)
#include "test_calculator_window.moc"
