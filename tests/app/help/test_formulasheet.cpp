#include "app/help/formulasheet.h"
#include "common/ui/twips.h"
#include "common/resources.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace geo;

namespace {

bool writePicture(const QString& root, const QString& relative, QColor colour, QSize size) {
    const QString path = root + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "JPEG", 100);
}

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

    void opensAtTheTriangleSheet() {
        FormulaSheet sheet;
        sheet.show();
        QCOMPARE(sheet.objectName(), QStringLiteral("frmFF"));
        QVERIFY(sheet.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(sheet.size(), QSize(px(14325), px(8385)));
        auto* type = sheet.findChild<QComboBox*>(QStringLiteral("combotype"));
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
    void heightFollowsTheEntryWithTheTopKept() {
        QFETCH(int, entry);
        QFETCH(QString, caption);
        QFETCH(int, height);
        FormulaSheet sheet;
        sheet.show();
        const QPoint topLeft = sheet.pos();
        auto* type = sheet.findChild<QComboBox*>(QStringLiteral("combotype"));
        type->setCurrentIndex(entry);
        QCOMPARE(type->currentText(), caption);
        QCOMPARE(sheet.size(), QSize(px(14325), px(height)));
        QCOMPARE(sheet.pos(), topLeft);
        type->setCurrentIndex(0);
        QCOMPARE(sheet.height(), px(8385));
        QCOMPARE(sheet.pos(), topLeft);
    }

    void missingSheetKeepsThePreviousPicture() {
        QTemporaryDir root;
        QVERIFY(writePicture(root.path(), "Data/Image/Formula for/formula for globe.JPG", Qt::red,
                             QSize(px(14325), px(2700))));
        setResourceRoot(root.path());
        FormulaSheet sheet;
        sheet.show();
        const QColor ground = sheet.grab().toImage().pixel(20, 20);
        QVERIFY(!near(ground.rgb(), Qt::red));

        auto* type = sheet.findChild<QComboBox*>(QStringLiteral("combotype"));
        type->setCurrentIndex(7);
        QVERIFY(near(sheet.grab().toImage().pixel(20, 20), Qt::red));
        type->setCurrentIndex(2); // no circle sheet here: the globe stays, the height changes
        QCOMPARE(sheet.height(), px(4200));
        QVERIFY(near(sheet.grab().toImage().pixel(20, 20), Qt::red));
    }

    void clickOnThePictureCloses() {
        FormulaSheet sheet;
        sheet.show();
        QTest::mouseClick(&sheet, Qt::LeftButton, {}, QPoint(100, 300));
        QVERIFY(!sheet.isVisible());
    }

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
        QWidget* target = onSelector ? sheet.findChild<QWidget*>(QStringLiteral("combotype"))
                                     : static_cast<QWidget*>(&sheet);
        QTest::keyClick(target, Qt::Key(key));
        QVERIFY(sheet.isVisible());
    }

    void opensModallyAfresh() {
        for (int round = 0; round < 2; ++round) {
            int entry = -1;
            int height = 0;
            bool modal = false;
            QTimer::singleShot(0, this, [&] {
                auto* shown = QApplication::activeModalWidget();
                if (!shown || shown->objectName() != QLatin1String("frmFF")) return;
                modal = shown->isModal();
                height = shown->height();
                auto* type = shown->findChild<QComboBox*>(QStringLiteral("combotype"));
                entry = type->currentIndex();
                type->setCurrentIndex(7); // the next opening starts over at the triangle
                QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(10, 150));
            });
            openFormulaSheet(nullptr);
            QVERIFY(modal);
            QCOMPARE(entry, 0);
            QCOMPARE(height, px(8385));
        }
    }
};

QTEST_MAIN(TestFormulaSheet)
#include "test_formulasheet.moc"
