/*
 * Tests the about box: its size and layout folded in and out, its texts and credits, which clicks
 * and keys close it, and that each opening is modal and starts folded in. Every test starts with
 * resource lookups pointed at an empty temporary folder, so the box is built without pictures
 * unless a test writes its own and sets another root; cleanup resets the root. Parts are found by
 * object name through testing::child. Across both states the frame is 180 twips shorter than the
 * box and Shape1 is 5 twips taller than it.
 */
#include "app/help/aboutbox.h"
#include "common/resources.h"
#include "common/ui/twips.h"
#include "tests/shared/windowtesting.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace geo;

namespace {

// The default argument std::source_location::current() is evaluated where part is called, so the
// caller's location, not this helper's, is passed on to testing::child.
QWidget* part(QWidget& box, const QString& name,
              std::source_location where = std::source_location::current()) {
    return testing::child(&box, name, where);
}
QLabel* label(QWidget& box, const char* name,
              std::source_location where = std::source_location::current()) {
    return testing::child<QLabel>(&box, name, where);
}
// Clicks at (2, 2) rather than the centre, so a small widget is hit inside its own rectangle.
void click(QWidget& box, const char* name) {
    QTest::mouseClick(part(box, QString::fromLatin1(name)), Qt::LeftButton, {}, QPoint(2, 2));
}

} // namespace

class TestAboutBox : public QObject {
    Q_OBJECT
    QTemporaryDir m_empty;

private slots:
    // The temporary folder is empty, so every picture lookup finds nothing; setResourceRoot({}) in
    // cleanup resets the root for the next test.
    void init() { setResourceRoot(m_empty.path()); }
    void cleanup() { setResourceRoot({}); }

    // Folded-in sizes in twips: box 3495, Frame1 3315 (3495 - 180) and Shape1 3500 (3495 + 5).
    void opensFoldedIn() {
        AboutBox box;
        box.show();
        QCOMPARE(box.objectName(), QStringLiteral("frmSplash"));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(box.size(), QSize(px(5430), px(3495)));
        QCOMPARE(part(box, "Frame1")->height(), px(3315));
        QCOMPARE(part(box, "Shape1")->height(), px(3500));
        QVERIFY(!box.unfolded());

        // The rights notice is the lowest line inside the frame; the credits lie below it.
        const int frameBottom = part(box, "Frame1")->height();
        // The credit labels start at or below the frame's bottom, so while folded in they lie
        // outside the frame's visible height.
        QVERIFY(label(box, "lbl(5)")->geometry().bottom() < frameBottom);
        for (const char* credit : {"wstaff(0)", "Label4", "wstaff(2)", "wstaff(3)", "Label3"})
            QVERIFY2(label(box, credit)->geometry().top() >= frameBottom, credit);
    }

    void texts() {
        AboutBox box;
        QCOMPARE(label(box, "lbl(0)")->text(), QStringLiteral(">English"));
        QCOMPARE(label(box, "lbl(1)")->text(), QStringLiteral("Tessaly"));
        QCOMPARE(label(box, "lbl(1)")->palette().color(QPalette::WindowText),
                 QColor(127, 157, 253));
        QCOMPARE(label(box, "lbl(2)")->text(), QStringLiteral("Geometry Calculator"));
        QCOMPARE(label(box, "lbl(3)")->text(), QStringLiteral("Q8"));
        QCOMPARE(label(box, "lbl(4)")->text(), QStringLiteral("Professional"));
        QCOMPARE(label(box, "lbl(6)")->text(), QStringLiteral("v 4.5.1"));
        QCOMPARE(label(box, "lblstaff")->text(), QStringLiteral("Staff"));
        QVERIFY(!label(box, "lbl(5)")->text().isEmpty());
        QVERIFY(!label(box, "Label3")->text().isEmpty());
        // Each credit starts with its role and two spaces, and must hold more text after them.
        const std::pair<const char*, const char*> credits[] = {{"wstaff(0)", "Team Leader  "},
                                                               {"Label4", "Lead Designer  "},
                                                               {"wstaff(2)", "Lead Programmer  "},
                                                               {"wstaff(3)", "Lead Artist  "}};
        for (auto [name, role] : credits) {
            const QString text = label(box, name)->text();
            QVERIFY2(text.startsWith(QLatin1String(role)) && text.size() > int(strlen(role)), name);
        }
        QVERIFY(!label(box, "imglogo")->pixmap().isNull());
        QVERIFY(!label(box, "Image1")->pixmap().isNull());
    }

    void staffToggleFoldsOutAndIn_data() {
        QTest::addColumn<QString>("toggle");
        QTest::newRow("label") << "lblstaff";
        QTest::newRow("icon") << "imgstaffcmd";
    }
    // The folded-in icon is 16 x 10 red and the folded-out one 16 x 11 blue, so the icon's pixmap
    // size shows which one is on screen. The second file is written in capitals, and the size
    // check after unfolding passes only if the lookup finds it regardless of case.
    void staffToggleFoldsOutAndIn() {
        QFETCH(QString, toggle);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Data/Image")));
        QImage in(16, 10, QImage::Format_RGB32), out(16, 11, QImage::Format_RGB32);
        in.fill(Qt::red);
        out.fill(Qt::blue);
        QVERIFY(in.save(root.filePath(QStringLiteral("Data/Image/cmd_staff_01.jpg"))));
        QVERIFY(out.save(root.filePath(QStringLiteral("Data/Image/CMD_STAFF_02.jpg"))));
        setResourceRoot(root.path());

        AboutBox box;
        box.show();
        // Folding grows and shrinks the box downward: its top-left corner must not move.
        const QPoint topLeft = box.pos();
        auto* icon = label(box, "imgstaffcmd");
        QCOMPARE(icon->pixmap().size(), QSize(16, 10));

        QTest::mouseClick(part(box, toggle), Qt::LeftButton);
        QVERIFY(box.isVisible());
        QVERIFY(box.unfolded());
        // Folded-out sizes keep the same gaps: 5245 for the box, 5065 for the frame (180 less) and
        // 5250 for the shape (5 more).
        QCOMPARE(box.size(), QSize(px(5430), px(5245)));
        QCOMPARE(part(box, "Frame1")->height(), px(5065));
        QCOMPARE(part(box, "Shape1")->height(), px(5250));
        QCOMPARE(box.pos(), topLeft);
        QCOMPARE(icon->pixmap().size(), QSize(16, 11));
        // Every credit now lies inside the frame.
        QVERIFY(label(box, "Label3")->geometry().bottom() < part(box, "Frame1")->height());

        QTest::mouseClick(part(box, toggle), Qt::LeftButton);
        QVERIFY(!box.unfolded());
        QCOMPARE(box.size(), QSize(px(5430), px(3495)));
        QCOMPARE(part(box, "Frame1")->height(), px(3315));
        QCOMPARE(part(box, "Shape1")->height(), px(3500));
        QCOMPARE(box.pos(), topLeft);
        QCOMPARE(icon->pixmap().size(), QSize(16, 10));
    }

    // With no pictures in the root the icon stays empty, and the label alone must still fold the
    // box out to 5245 twips.
    void toggleWorksWithoutIcons() {
        AboutBox box;
        box.show();
        QVERIFY(label(box, "imgstaffcmd")->pixmap().isNull());
        click(box, "lblstaff");
        QCOMPARE(box.height(), px(5245));
    }

    // Rows marked true must close the box when clicked; Image1, Label4 and the two lines must
    // leave it open.
    void clicks_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("closes");
        for (const char* name :
             {"frmSplash", "Shape1", "Frame1", "lbl(0)", "lbl(1)", "lbl(2)", "lbl(3)", "lbl(4)",
              "lbl(5)", "lbl(6)", "imglogo", "wstaff(0)", "wstaff(2)", "wstaff(3)", "Label3"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        for (const char* name : {"Image1", "Label4", "Line1", "Line3"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }
    void clicks() {
        QFETCH(QString, target);
        QFETCH(bool, closes);
        AboutBox box;
        box.show();
        // Unfolds first so every credit is visible; whether or not the click closes the box, it
        // must stay unfolded.
        box.toggleStaff(); // the credits are only clickable when folded out
        QWidget* widget = part(box, target);
        QVERIFY(widget && widget->isVisible());
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(box.isVisible(), !closes);
        QVERIFY(box.unfolded());
    }

    // A character key closes it, another key does not (the keys of every modal window:
    // tests/common/test_modalcloser.cpp).
    void characterKeysClose() {
        // One fresh box per key: X closes it, F1 leaves it shown.
        for (auto [key, closes] : {std::pair{Qt::Key_X, true}, std::pair{Qt::Key_F1, false}}) {
            AboutBox box;
            box.show();
            QTest::keyClick(&box, key);
            QCOMPARE(box.isVisible(), !closes);
        }
    }

    // Two rounds. In each, the handler unfolds the box before closing it with Esc, so the second
    // round's height of 3495 twips shows that a new opening starts folded in.
    void opensModallyFoldedInEachTime() {
        for (int round = 0; round < 2; ++round) {
            int height = 0;
            bool modal = false;
            const QStringList seen = testing::answerModals(
                [] { openAboutBox(nullptr); },
                [&](QWidget* shown) {
                    modal = shown->isModal();
                    height = shown->height();
                    click(*shown, "lblstaff"); // folded out now; the next opening starts folded in
                    QTest::keyClick(shown, Qt::Key_Escape);
                });
            QCOMPARE(seen, QStringList{"frmSplash"});
            QVERIFY(modal);
            QCOMPARE(height, px(3495));
        }
    }
};

QTEST_MAIN(TestAboutBox)
#include "test_aboutbox.moc"
