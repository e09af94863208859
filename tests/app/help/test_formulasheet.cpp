/*
 * Tests the formula sheet: its selector of eight families, its fixed width of 14325 twips and a
 * height that follows the chosen family, where it keeps or moves its top on screen, the picture it
 * shows when a file is missing, which clicks and keys close it, its title and accessible texts,
 * and that each modal opening starts over at the triangle. Each test starts with resources pointed
 * at an empty temporary folder; tests that need a picture or text file write it into a folder of
 * their own or into that one. The combo box is found by its object name "combotype".
 */
#include "app/help/formulasheet.h"
#include "common/resources.h"
#include "common/ui/twips.h"
#include "tests/shared/windowtesting.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace geo;

namespace {

// Creates any missing folders, fills the whole picture with one colour and saves it as JPEG at
// quality 100, so the colour comes back within the tolerance of near.
bool writePicture(const QString& root, const QString& relative, QColor colour, QSize size) {
    const QString path = root + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "JPEG", 100);
}

// Every channel must differ by less than 16; JPEG shifts a solid colour slightly, so an exact
// compare would fail.
bool near(QRgb a, QColor b) {
    return qAbs(qRed(a) - b.red()) < 16 && qAbs(qGreen(a) - b.green()) < 16 &&
           qAbs(qBlue(a) - b.blue()) < 16;
}

} // namespace

class TestFormulaSheet : public QObject {
    Q_OBJECT
    QTemporaryDir m_empty;

private slots:
    void init() { setResourceRoot(m_empty.path()); }
    void cleanup() { setResourceRoot({}); }

    // The triangle entry is first and gives the starting height of 8385 twips.
    void opensAtTheTriangleSheet() {
        FormulaSheet sheet;
        sheet.show();
        QCOMPARE(sheet.objectName(), QStringLiteral("frmFF"));
        QVERIFY(sheet.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(sheet.size(), QSize(px(14325), px(8385)));
        auto* type = testing::child<QComboBox>(&sheet, "combotype");
        QVERIFY(type);
        QVERIFY(!type->isEditable());
        QCOMPARE(type->count(), 8);
        QCOMPARE(type->currentIndex(), 0);
        QCOMPARE(type->itemText(0),
                 QStringLiteral("Triangle(Triangle;RightTriangle;EquilateralTriangle)"));
        QCOMPARE(type->itemText(1),
                 QStringLiteral("Quadrilateral(Rectangle;Rhombus;Square;Trapezium)"));
        QCOMPARE(type->itemText(7), QStringLiteral("Globe"));
    }

    void heightFollowsTheEntryWithTheTopKept_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("height");
        QTest::newRow("quadrilateral")
            << 1 << "Quadrilateral(Rectangle;Rhombus;Square;Trapezium)" << 10500;
        QTest::newRow("circle") << 2 << "Circle(Circle;Sector)" << 4200;
        QTest::newRow("cuboid") << 3 << "Cuboid(Cuboid;Cube)" << 3500;
        QTest::newRow("cylinder") << 4 << "Circular Cylinder" << 3300;
        QTest::newRow("cone") << 5 << "Circular Cone" << 6900;
        QTest::newRow("frustum") << 6 << "Frustum of a Cone" << 3300;
        QTest::newRow("globe") << 7 << "Globe" << 2700;
    }
    // For each entry the width stays 14325 twips, the height takes the row's value, and the
    // top-left corner stays put; going back to entry 0 restores 8385 twips without moving it.
    void heightFollowsTheEntryWithTheTopKept() {
        QFETCH(int, entry);
        QFETCH(QString, caption);
        QFETCH(int, height);
        FormulaSheet sheet;
        sheet.show();
        // At the top of the screen, so that even the tallest sheet has no reason to move.
        sheet.move(sheet.x(), sheet.screen()->availableGeometry().top());
        const QPoint topLeft = sheet.pos();
        auto* type = testing::child<QComboBox>(&sheet, "combotype");
        type->setCurrentIndex(entry);
        QCOMPARE(type->currentText(), caption);
        QCOMPARE(sheet.size(), QSize(px(14325), px(height)));
        QCOMPARE(sheet.pos(), topLeft);
        type->setCurrentIndex(0);
        QCOMPARE(sheet.height(), px(8385));
        QCOMPARE(sheet.pos(), topLeft);
    }

    // The Globe sheet is put where a 4200-twip sheet would overhang the screen's bottom by about
    // 20 pixels. Choosing Circle moves it up only until its last row is the screen's last row,
    // with x unchanged. Its top is then screen.bottom - px(4200) + 1; shrinking back to Globe
    // keeps that top, so its bottom becomes screen.bottom - px(4200) + px(2700).
    void tallerSheetMovesUpJustEnough() {
        FormulaSheet sheet;
        sheet.show();
        auto* type = testing::child<QComboBox>(&sheet, "combotype");
        type->setCurrentIndex(7); // Globe, 2700 twips
        const QRect screen = sheet.screen()->availableGeometry();
        sheet.move(sheet.x(), screen.bottom() - px(4200) + 20);
        const int x = sheet.x();
        type->setCurrentIndex(2); // Circle, 4200 twips: 20 pixels would lie below the screen
        QCOMPARE(sheet.height(), px(4200));
        QCOMPARE(sheet.frameGeometry().bottom(), screen.bottom());
        QCOMPARE(sheet.x(), x);
        type->setCurrentIndex(7); // shrinking moves nothing
        QCOMPARE(sheet.frameGeometry().bottom(), screen.bottom() - px(4200) + px(2700));
    }

    // Samples the face at (2, mid-height) and (mid-width, 3), both inside the border and clear of
    // the text, and expects the ground (192, 192, 255).
    void selectorShowsItsGround() {
        FormulaSheet sheet;
        sheet.show();
        auto* type = testing::child<QComboBox>(&sheet, "combotype");
        const QImage face = type->grab().toImage();
        // Left of the text, inside the border: the ground as the style paints it.
        QVERIFY2(near(face.pixel(2, face.height() / 2), QColor(192, 192, 255)),
                 qPrintable(QColor(face.pixel(2, face.height() / 2)).name()));
        QVERIFY(near(face.pixel(face.width() / 2, 3), QColor(192, 192, 255)));
    }

    // Only the globe picture exists, written in lower case with ".JPG". The triangle sheet at the
    // start has no picture, so (20, 20) is not red; after choosing Globe it is red.
    void missingSheetKeepsThePreviousPicture() {
        QTemporaryDir root;
        QVERIFY(writePicture(root.path(), "Data/Image/Formula for/formula for globe.JPG", Qt::red,
                             QSize(px(14325), px(2700))));
        setResourceRoot(root.path());
        FormulaSheet sheet;
        sheet.show();
        const QColor ground = sheet.grab().toImage().pixel(20, 20);
        QVERIFY(!near(ground.rgb(), Qt::red));

        auto* type = testing::child<QComboBox>(&sheet, "combotype");
        type->setCurrentIndex(7);
        QVERIFY(near(sheet.grab().toImage().pixel(20, 20), Qt::red));
        // Circle has no file here: the height changes to 4200 twips while the red globe picture
        // stays.
        type->setCurrentIndex(2); // no circle sheet here: the globe stays, the height changes
        QCOMPARE(sheet.height(), px(4200));
        QVERIFY(near(sheet.grab().toImage().pixel(20, 20), Qt::red));
    }

    void clickOnThePictureCloses() {
        FormulaSheet sheet;
        sheet.show();
        // A click on the picture area, away from the selector, closes the sheet.
        QTest::mouseClick(&sheet, Qt::LeftButton, {}, QPoint(100, 300));
        QVERIFY(!sheet.isVisible());
    }

    // None of these keys may close the sheet, whether the sheet itself or the selector receives
    // them.
    void keysDoNotClose_data() {
        QTest::addColumn<bool>("onSelector");
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << false << int(Qt::Key_Escape);
        QTest::newRow("Enter") << false << int(Qt::Key_Return);
        QTest::newRow("letter") << false << int(Qt::Key_A);
        QTest::newRow("Esc on selector") << true << int(Qt::Key_Escape);
        QTest::newRow("Enter on selector") << true << int(Qt::Key_Return);
    }
    void keysDoNotClose() {
        QFETCH(bool, onSelector);
        QFETCH(int, key);
        FormulaSheet sheet;
        sheet.show();
        QWidget* target =
            onSelector ? testing::child(&sheet, "combotype") : static_cast<QWidget*>(&sheet);
        QTest::keyClick(target, Qt::Key(key));
        QVERIFY(sheet.isVisible());
    }

    // The window manager's close key (Alt+F4) closes the sheet as a click on it does; the
    // sheet answers it itself where no window manager takes it.
    void closeKeyClosesLikeAClick() {
        FormulaSheet sheet;
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        QTest::keyClick(&sheet, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!sheet.isVisible());
        QCOMPARE(sheet.result(), int(QDialog::Rejected));
        FormulaSheet again;
        again.show();
        QVERIFY(again.close()); // a window manager's close request
        QVERIFY(!again.isVisible());
    }

    // Without a title bar the sheet is still called by its figure's family, as the main
    // window names it: its window title (for the task switcher) and its accessible name.
    void titledByTheFamilyShown() {
        FormulaSheet sheet;
        QVERIFY(sheet.windowFlags() & Qt::FramelessWindowHint);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&sheet);
        auto* type = testing::child<QComboBox>(&sheet, "combotype");
        const char* titles[] = {
            "Triangle",      "Quadrilateral",     "Circle", "Cuboid", "Circular Cylinder",
            "Circular Cone", "Frustum of a Cone", "Globe"};
        QCOMPARE(type->count(), int(std::size(titles)));
        // Entries are visited out of order, and back to 0, so each title comes from the chosen
        // entry and not from counting steps; the description stays "Formula sheet" throughout.
        for (int entry : {0, 7, 6, 1, 0}) {
            type->setCurrentIndex(entry);
            QCOMPARE(sheet.windowTitle(), QLatin1String(titles[entry]));
            QCOMPARE(iface->text(QAccessible::Name), QLatin1String(titles[entry]));
            QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Formula sheet"));
        }
    }

    // The formulas are text too: a screen reader reads them from an element that Tab
    // reaches after the selector; each family shows its own.
    void formulasAsText() {
        QDir root(m_empty.path());
        QVERIFY(root.mkpath(QStringLiteral("Data/Image/Formula for")));
        QFile text(root.filePath(QStringLiteral("Data/Image/Formula for/Formula for Globe.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        // UTF-8 bytes for pi and superscript three; the expected name below is the same text
        // without the final newline.
        text.write("Globe\nSide r: V = 4/3 \xcf\x80 r\xc2\xb3\n");
        text.close();
        FormulaSheet sheet;
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        const auto nameOf = [](QObject* o) {
            return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
        };
        auto* type = testing::child<QComboBox>(&sheet, "combotype");
        QCOMPARE(nameOf(type), QStringLiteral("Type"));
        type->setCurrentIndex(7);
        type->setFocus();
        // Tab from the selector must move focus to the formulas element, a static text that holds
        // the file's text.
        QTest::keyClick(type, Qt::Key_Tab);
        QWidget* formulas = QApplication::focusWidget();
        QVERIFY(formulas && formulas != type);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(formulas);
        QCOMPARE(read->role(), QAccessible::StaticText);
        QCOMPARE(read->text(QAccessible::Name),
                 QStringLiteral("Globe\nSide r: V = 4/3 \u03c0 r\u00b3"));
        // Without its text file a sheet is still named by its entry.
        type->setCurrentIndex(2);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Circle(Circle;Sector)"));
        // A key on it does not close the sheet.
        QTest::keyClick(formulas, Qt::Key_Escape);
        QVERIFY(sheet.isVisible());
    }

    // Two rounds. The handler switches to Globe before closing with a click at (10, 150), yet each
    // opening must show entry 0 at 8385 twips.
    void opensModallyAfresh() {
        for (int round = 0; round < 2; ++round) {
            int entry = -1;
            int height = 0;
            bool modal = false;
            const QStringList seen = testing::answerModals(
                [] { openFormulaSheet(nullptr); },
                [&](QWidget* shown) {
                    modal = shown->isModal();
                    height = shown->height();
                    auto* type = testing::child<QComboBox>(shown, "combotype");
                    entry = type->currentIndex();
                    type->setCurrentIndex(7); // the next opening starts over at the triangle
                    QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(10, 150));
                });
            QCOMPARE(seen, QStringList{"frmFF"});
            QVERIFY(modal);
            QCOMPARE(entry, 0);
            QCOMPARE(height, px(8385));
        }
    }
};

QTEST_MAIN(TestFormulaSheet)
#include "test_formulasheet.moc"
