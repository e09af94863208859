/*
 * Drives the regular polygon window as a user would. init builds and shows a fresh window for each
 * test. The helpers type into the two line edits by object name and read the three result labels.
 * A calculation is started by the calc button or by Return or Enter in a field. Any edit puts the
 * labels back to the starred idle captions, so each check types first and calculates afterwards.
 * Further tests cover translated captions and the spoken summary, clearing, centring on first
 * show, and that closing emits closed and empties the fields.
 */
#include "common/ui/accessibility.h"
#include "tests/shared/faketranslator.h"
#include "tests/shared/windowtesting.h"
#include "tools/polygon/polygonwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using geo::polygon::PolygonWindow;

// window is rebuilt by init and destroyed by cleanup, so no typed text or label state carries over
// from one test to the next.
class TestPolygonWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<PolygonWindow> window;

    QLineEdit* box(const char* name) const { return testing::child<QLineEdit>(window.get(), name); }
    // Reads a result label's current text by its object name.
    QString caption(const char* name) const {
        return testing::child<QLabel>(window.get(), name)->text();
    }
    // Selecting all first makes the keys replace the field's text instead of adding to it.
    // keyClicks then sends real key events, which is what sets the labels idle.
    void type(const char* name, const QString& text) {
        box(name)->selectAll();
        QTest::keyClicks(box(name), text);
    }
    // Expected state before any calculation, and after any edit that follows one.
    void expectIdle() {
        QCOMPARE(caption("labelv"), QStringLiteral("Regular Polygon"));
        QCOMPARE(caption("labelcircumference"), QStringLiteral("Circumference*"));
        QCOMPARE(caption("labelsia"), QStringLiteral("Sum of Inner Angles*"));
    }

private slots:
    // Waiting for exposure makes sure the synthetic clicks and keys reach a shown window.
    void init() {
        window = std::make_unique<PolygonWindow>();
        window->present();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    // Main path: 5 sides of 2 give C=10 and 540°. A count of 2 is refused. A side of −3 keeps the
    // idle circumference while the angles (6 − 2) × 180 = 720° are shown.
    void calculateClickAndEnter() {
        QCOMPARE(window->objectName(), QStringLiteral("frmRPC"));
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Tessaly Geometry Calculator - Regular Polygon Calculator"));
        expectIdle();
        type("Text0", QStringLiteral("5"));
        type("Text1", QStringLiteral("2"));
        QTest::mouseClick(testing::child<QPushButton>(window.get(), "calc"), Qt::LeftButton);
        QCOMPARE(caption("labelv"), QStringLiteral("Regular Polygon"));
        QCOMPARE(caption("labelcircumference"), QStringLiteral("C=10"));
        QCOMPARE(caption("labelsia"), QStringLiteral("540°"));

        type("Text0", QStringLiteral("2")); // any edit sets the labels idle
        expectIdle();
        // Return in the count field calculates just like the button.
        QTest::keyClick(box("Text0"), Qt::Key_Return);
        QCOMPARE(caption("labelv"), QStringLiteral("Not a Regular Polygon"));

        type("Text0", QStringLiteral("6"));
        type("Text1", QStringLiteral("-3"));
        // Keypad Enter in the side field does the same as Return.
        QTest::keyClick(box("Text1"), Qt::Key_Enter);
        QCOMPARE(caption("labelsia"), QStringLiteral("720°"));
        QCOMPARE(caption("labelcircumference"), QStringLiteral("Circumference*"));
        QTest::keyClick(box("Text1"), Qt::Key_A); // other keys only edit
        QCOMPARE(box("Text1")->text(), QStringLiteral("-3a"));
        expectIdle();
        // The field's length limit and the label's point size are part of the checked layout.
        QCOMPARE(box("Text0")->maxLength(), 14);
        QCOMPARE(testing::child<QLabel>(window.get(), "Label0d")->font().pointSizeF(), 14.25);
    }

    // In another language the idle captions still read as idle: only the results are heard,
    // each by the name of its field.
    void translatedCaptionsAreSpoken() {
        // The translator is created first and the window is built again after it, so its captions
        // are looked up through the German table. The window from init is replaced.
        const testing::FakeTranslator german(
            {{QStringLiteral("Regular Polygon"), QStringLiteral("Regelmäßiges Vieleck")},
             {QStringLiteral("Not a Regular Polygon"), QStringLiteral("Kein regelmäßiges Vieleck")},
             {QStringLiteral("Circumference"), QStringLiteral("Umfang")},
             {QStringLiteral("Circumference*"), QStringLiteral("Umfang*")},
             {QStringLiteral("Sum of Inner Angles"), QStringLiteral("Innenwinkelsumme")},
             {QStringLiteral("Sum of Inner Angles*"), QStringLiteral("Innenwinkelsumme*")}});
        window = std::make_unique<PolygonWindow>();
        window->present();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The test fails here if the window holds no announcer child.
        const auto* announcer = window->findChild<geo::a11y::Announcer*>();
        QVERIFY(announcer);
        QCOMPARE(caption("labelcircumference"), QStringLiteral("Umfang*"));
        type("Text0", QStringLiteral("5"));
        type("Text1", QStringLiteral("2"));
        QTest::keyClick(box("Text1"), Qt::Key_Return);
        QCOMPARE(caption("labelv"), QStringLiteral("Regelmäßiges Vieleck"));
        // The spoken text joins each field name with its bare number, without the C= of the label,
        // and parts the results with a comma.
        QCOMPARE(announcer->text(), QStringLiteral("Umfang 10, Innenwinkelsumme 540°"));
        // A side of 0 leaves the circumference unchanged, so only the angle sum is spoken.
        type("Text1", QStringLiteral("0"));
        QTest::keyClick(box("Text1"), Qt::Key_Return);
        QCOMPARE(announcer->text(), QStringLiteral("Innenwinkelsumme 540°"));
        type("Text0", QStringLiteral("2"));
        QTest::keyClick(box("Text0"), Qt::Key_Return);
        // A refused count speaks only the title.
        QCOMPARE(announcer->text(), QStringLiteral("Kein regelmäßiges Vieleck"));
    }

    // Clearing after a calculation empties both fields and puts all labels back to idle.
    void clearEmptiesBoth() {
        type("Text0", QStringLiteral("4"));
        type("Text1", QStringLiteral("3"));
        QTest::mouseClick(testing::child<QPushButton>(window.get(), "calc"), Qt::LeftButton);
        QTest::mouseClick(testing::child<QPushButton>(window.get(), "cleara"), Qt::LeftButton);
        QCOMPARE(box("Text0")->text(), QString());
        QCOMPARE(box("Text1")->text(), QString());
        expectIdle();
    }

    // The first showing centres the window at the size its layout gives it.
    void opensCentred() {
        // A window of its own, separate from init's, so this present is its very first showing.
        PolygonWindow fresh;
        fresh.present();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        const QPoint centre = fresh.screen()->availableGeometry().center();
        const QPoint own = fresh.frameGeometry().center();
        // A sum of at most 4 pixels across x and y allows for rounding and frame margins.
        QVERIFY2((own - centre).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("centre at %1,%2, screen centre %3,%4")
                                .arg(own.x())
                                .arg(own.y())
                                .arg(centre.x())
                                .arg(centre.y())));
    }

    void closingTellsAndOpensEmpty() {
        // The spy is attached before close so the single emission is counted.
        QSignalSpy closed(window.get(), &PolygonWindow::closed);
        type("Text0", QStringLiteral("4"));
        window->close();
        QCOMPARE(closed.count(), 1);
        // Presenting again after a close shows the count field empty, though 4 was typed before.
        window->present();
        QCOMPARE(box("Text0")->text(), QString());
    }
};

QTEST_MAIN(TestPolygonWindow)
#include "test_polygon_window.moc"
