#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/startupwindow.h"
#include "common/art/artwork.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace geo;

Q_DECLARE_METATYPE(geo::Tool)

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void logoWindowIsShapedToTheLogo() {
        // Without a compositing window manager a translucent ground shows black; the window
        // is cut to the logo's outline instead, and where that is not possible the ground
        // is white.
        StartupWindow logo({});
        const QImage picture = art::startupLogo().toImage();
        const QPoint offset((logo.width() - picture.width()) / 2,
                            (logo.height() - picture.height()) / 2);
        QPoint inked(-1, -1);
        for (int y = 0; y < picture.height() && inked.x() < 0; ++y)
            for (int x = 0; x < picture.width() && inked.x() < 0; ++x)
                if ((picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) inked = QPoint(x, y);
        QVERIFY(inked.x() >= 0);
        const QRegion shape = logo.mask();
        // Exactly the pixels that are not pure white: the same outline as the logo keyed on
        // white and cut to its opaque part.
        QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < keyed.height(); ++y)
            for (int x = 0; x < keyed.width(); ++x)
                if ((keyed.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) keyed.setPixel(x, y, 0);
        const QRegion keyedOutline = QRegion(QPixmap::fromImage(keyed).mask()).translated(offset);
        QVERIFY(!keyedOutline.isEmpty());
        QVERIFY((shape ^ keyedOutline).isEmpty());
        QVERIFY(shape.contains(inked + offset));
        QVERIFY(!shape.contains(QPoint(0, 0)));
        QVERIFY(!shape.contains(offset)); // the logo's white corner
        const QImage shown = logo.grab().toImage();
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(shown.pixelColor(inked + offset), picture.pixelColor(inked));
    }

    // The installed icon is read from the theme folder's files of every size there; other
    // names and a missing folder give nothing, so the drawn logo serves.
    void iconIsReadFromTheInstalledFiles() {
        QTemporaryDir theme;
        QVERIFY(theme.isValid());
        QVERIFY(iconFromFolder(theme.filePath(QStringLiteral("missing"))).isNull());
        const auto put = [&theme](const QString& file, int size, QColor colour) {
            QVERIFY(QDir(theme.path()).mkpath(QFileInfo(theme.filePath(file)).path()));
            QImage image(size, size, QImage::Format_ARGB32);
            image.fill(colour);
            QVERIFY(image.save(theme.filePath(file)));
        };
        put(QStringLiteral("16x16/apps/other-program.png"), 16, Qt::red);
        QVERIFY(iconFromFolder(theme.path()).isNull());
        put(QStringLiteral("16x16/apps/tessaly-geometry.png"), 16, Qt::blue);
        put(QStringLiteral("48x48/apps/tessaly-geometry.png"), 48, Qt::green);
        const QIcon icon = iconFromFolder(theme.path());
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(48, 48)}));
        QCOMPARE(icon.pixmap(QSize(48, 48)).toImage().pixelColor(5, 5), QColor(Qt::green));
        QCOMPARE(icon.pixmap(QSize(16, 16)).toImage().pixelColor(5, 5), QColor(Qt::blue));
    }

    void logoThenMainWindow() {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        MainWindow* shown = nullptr;
        bool logoWasShown = false;
        QTimer::singleShot(200, app, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("loadanimation") && w->isVisible())
                    logoWasShown = true;
        });
        QTimer neverHang; // stopped when the test ends, so it cannot end a later one
        neverHang.callOnTimeout(app, [] { QCoreApplication::exit(1); });
        neverHang.start(5000);
        const int code = runApplication(*app, [&](MainWindow* w) {
            shown = w;
            QVERIFY(w->isVisible());
            QCOMPARE(w->findChild<QLabel*>("labelv")->text(), QStringLiteral("Triangle(Triangle)"));
            QCOMPARE(w->findChild<QComboBox*>("combomethodtriangle")->currentText(),
                     QStringLiteral("Side a;Side b;Side c"));
            QCOMPARE(w->findChild<QAction*>("cut")->text(), QStringLiteral("Cut_Text1(&T)"));
            for (QWidget* top : QApplication::topLevelWidgets())
                QVERIFY(top->objectName() != QLatin1String("loadanimation") || !top->isVisible());
            w->close(); // closing the main window ends the program
        });
        QVERIFY(logoWasShown);
        QVERIFY(shown != nullptr);
        QCOMPARE(code, 0);
    }

    // Closing the main window ends the program at once, whichever tool windows are open.
    void closingTheMainWindowEndsTheProgram_data() {
        QTest::addColumn<Tool>("tool");
        for (const ToolRow& row : toolRows())
            if (row.opening != Opening::Modal) QTest::newRow(row.action) << row.tool;
    }
    void closingTheMainWindowEndsTheProgram() {
        QFETCH(Tool, tool);
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        QTimer neverHang; // stopped when the test ends, so it cannot end a later one
        neverHang.callOnTimeout(app, [] { QCoreApplication::exit(1); });
        neverHang.start(5000);
        const int code = runApplication(*app, [&](MainWindow* w) {
            w->openTool(tool);
            QTimer::singleShot(100, w, [w] { w->close(); });
        });
        QCOMPARE(code, 0);
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
