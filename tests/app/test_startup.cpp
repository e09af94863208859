#include "app/mainwindow.h"
#include "app/startup.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace geo;

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void logoThenMainWindow() {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        MainWindow* shown = nullptr;
        bool logoWasShown = false;
        QTimer::singleShot(200, app, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("loadanimation") && w->isVisible()) logoWasShown = true;
        });
        QTimer::singleShot(5000, app, [] { QCoreApplication::exit(1); }); // never hang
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
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
