#include "app/mainwindow.h"
#include "app/toolregistry.h"
#include "tests/shared/windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QTabBar>
#include <QTest>

using namespace geo;

// Decimals typed the way the user's locale writes them, in the real windows: CTest runs
// this test under locales that write a comma (de_DE, fr_FR, es_ES) and a point (C, en_US,
// zh_CN). Where the locale writes a comma, a comma typed or pasted into a number box is the
// decimal point; elsewhere the comma stays what it is, the end of the leading number.
class TestDecimalComma : public QObject {
    Q_OBJECT

    MainWindow* window = nullptr;
    bool comma = false; // the locale writes decimals with a comma

    template <class T = QWidget>
    T* find(const QObject* parent, const char* name,
            std::source_location where = std::source_location::current()) const {
        return testing::child<T>(parent, name, where);
    }
    QString caption(const QObject* parent, const char* name) const {
        return find<QLabel>(parent, name)->text();
    }
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QWidget* open(Tool tool) {
        window->openTool(tool);
        QWidget* opened = window->existingWindow(tool);
        if (!opened) QTest::qFail("the window did not open", __FILE__, __LINE__);
        return opened;
    }
    // `inComma` where the locale writes a comma, `inPoint` where it writes a point.
    QString expected(const char* inComma, const char* inPoint) const {
        return QString::fromUtf8(comma ? inComma : inPoint);
    }

private slots:
    void initTestCase() { comma = QLocale::system().decimalPoint() == QLatin1String(","); }
    void init() {
        QGuiApplication::clipboard()->clear();
        window = new MainWindow;
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void cleanup() {
        delete window;
        window = nullptr;
    }

    // The triangle 2.5, 6, 6.5 typed with commas is right-angled; read as 2, 6, 6 it is not.
    void typedIntoTheSlots() {
        type(find<QLineEdit>(window, "Text1"), QStringLiteral("2,5"));
        type(find<QLineEdit>(window, "Text2"), QStringLiteral("6"));
        type(find<QLineEdit>(window, "Text3"), QStringLiteral("6,5"));
        QTest::keyClick(find<QLineEdit>(window, "Text3"), Qt::Key_Return);
        QCOMPARE(find<QLineEdit>(window, "Text1")->text(), expected("2.5", "2,5"));
        QCOMPARE(find<QLineEdit>(window, "Text3")->text(), expected("6.5", "6,5"));
        QCOMPARE(caption(window, "labelsquare"), expected("S=7.5", "S=5.91607978309962"));
        QCOMPARE(caption(window, "labelcircumference"), expected("C=15", "C=14"));
        QCOMPARE(caption(window, "labeldetermine"), expected("RightTriangle", "Determine*"));
    }

    // Pasted into a slot by Ctrl+V or by the Edit menu, after what is typed there; a comma
    // typed into a full slot is refused as the point is.
    void pastedIntoASlot_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Ctrl+V") << false;
        QTest::newRow("Edit menu") << true;
    }
    void pastedIntoASlot() {
        QFETCH(bool, byMenu);
        auto* slot = find<QLineEdit>(window, "Text1");
        QTest::mouseClick(slot, Qt::LeftButton);
        QTest::keyClicks(slot, QStringLiteral("1"));
        QGuiApplication::clipboard()->setText(QStringLiteral("2,5"));
        if (byMenu)
            find<QAction>(window, "paste")->trigger();
        else
            QTest::keySequence(slot, QKeySequence::Paste);
        QCOMPARE(slot->text(), expected("12.5", "12,5"));

        slot->clear();
        QTest::keyClicks(slot, QStringLiteral("12345678901234,"));
        QCOMPARE(slot->text(), QStringLiteral("12345678901234"));
    }

    // Typed on the calculator's keys and pasted from the clipboard.
    void calculator() {
        QWidget* calculator = open(Tool::Calculator);
        QTest::keyClicks(find(calculator, "key5"), QStringLiteral("2,5+1="));
        QCOMPARE(find<QLineEdit>(calculator, "tt")->text(), expected("3.5", "26"));
        QCOMPARE(find<QLineEdit>(calculator, "processdisplay")->text(),
                 expected("2.5+1=3.5", "25+1=26"));
        QGuiApplication::clipboard()->setText(QStringLiteral("0,25"));
        find<QAction>(calculator, "pastetxt")->trigger();
        QCOMPARE(find<QLineEdit>(calculator, "tt")->text(), expected("0.25", "0"));
    }

    // Any point in the number of sides refuses it; the side's decimals count.
    void polygon() {
        QWidget* polygon = open(Tool::RegularPolygon);
        type(find<QLineEdit>(polygon, "Text0"), QStringLiteral("4,5"));
        QTest::keyClick(find<QLineEdit>(polygon, "Text0"), Qt::Key_Return);
        QCOMPARE(caption(polygon, "labelv"), expected("Not a Regular Polygon", "Regular Polygon"));
        type(find<QLineEdit>(polygon, "Text0"), QStringLiteral("4"));
        type(find<QLineEdit>(polygon, "Text1"), QStringLiteral("2,5"));
        QTest::keyClick(find<QLineEdit>(polygon, "Text1"), Qt::Key_Return);
        QCOMPARE(caption(polygon, "labelcircumference"), expected("C=10", "C=8"));
    }

    // A parameter and the x evaluated at, and the scale box.
    void grapher() {
        QWidget* graph = open(Tool::FunctionGraph);
        type(find<QLineEdit>(graph, "tx(0)"), QStringLiteral("0,5"));
        type(find<QLineEdit>(graph, "tx(1)"), QStringLiteral("1"));
        auto* x = find<QLineEdit>(graph, "setx");
        type(x, QStringLiteral("2,5"));
        QTest::keyClick(x, Qt::Key_Return);
        QCOMPARE(caption(graph, "pf"), expected("y = 2.25", "y = 1"));
        // 10.6 rounds to 11; 10 is the scale already shown, so the text stays.
        auto* scale = find<QLineEdit>(graph, "setdata");
        type(scale, QStringLiteral("10,6"));
        QCOMPARE(scale->text(), expected("11", "10,6"));
    }

    // The draw width and a colour channel of the Options window.
    void options() {
        QWidget* options = open(Tool::Options);
        find<QTabBar>(options, "ts")->setCurrentIndex(2); // Palette
        type(find<QLineEdit>(options, "txtdrawwidth"), QStringLiteral("1,6"));
        // 1.6 moves the slider to 2, which writes its whole number back.
        QCOMPARE(find<QLineEdit>(options, "txtdrawwidth")->text(), expected("2", "1,6"));
        QCOMPARE(find<QSlider>(options, "sddrawwidth")->value(), comma ? 2 : 1);
        type(find<QLineEdit>(options, "ttr"), QStringLiteral("1,6"));
        QCOMPARE(find<QLabel>(options, "excolor")->palette().color(QPalette::Window).red(),
                 comma ? 2 : 1); // 1.6 rounds to 2; "1," is no number: 1 stays
    }
};

QTEST_MAIN(TestDecimalComma)
#include "test_decimalcomma.moc"
