#include "app/help/aboutbox.h"
#include "app/help/formulasheet.h"
#include "app/mainwindow.h"
#include "common/art/artwork.h"
#include "common/ui/toolwindow.h"
#include "focus/focuscard.h"
#include "tests/shared/accessibilitywalk.h"
#include "workspace/catalogue.h"
#include "workspace/ui/workspace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTest>

// Run by CTest at QT_SCALE_FACTOR 1, 1.5 and 2: the controls of every window keep clear of
// one another and inside their window, and the pictures drawn in code are drawn for the
// screen's pixels.

using namespace geo;

namespace {

qreal requestedFactor() {
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

// Controls a user operates. Labels, frames and drawn shapes may lie over one another by
// design (a logo over a header band); controls may not.
bool isControl(QWidget* w, QWidget* root) {
    return w->isVisibleTo(root) && !w->isWindow() && testing::isInteractive(w) &&
           !testing::isInnerPart(w, root);
}

// Pairs of sibling controls that overlap, and controls that reach beyond their parent,
// among those shown in `root`. A control may share its border line with a neighbour or
// the window's edge: the keypads and the calculator's display are laid out so.
QStringList misplaced(QWidget* root) {
    QStringList found;
    QList<QWidget*> parents = root->findChildren<QWidget*>();
    parents.prepend(root);
    for (QWidget* parent : parents) {
        if (parent != root && !parent->isVisibleTo(root)) continue;
        QList<QWidget*> controls;
        for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (isControl(w, root)) controls << w;
        for (qsizetype i = 0; i < controls.size(); ++i) {
            if (!parent->rect().adjusted(-1, -1, 1, 1).contains(controls[i]->geometry()))
                found << controls[i]->objectName() + QLatin1String(" outside its parent");
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                if (const QRect common = controls[i]->geometry() & controls[j]->geometry();
                    common.width() > 1 && common.height() > 1)
                    found << controls[i]->objectName() + QLatin1String(" / ") +
                                 controls[j]->objectName();
        }
    }
    return found;
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

    MainWindow* window = nullptr;

    template <class T = QWidget> T* find(QObject* root, const QString& name) const {
        T* w = root->findChild<T*>(name);
        if (!w) qFatal("no control named %s", qPrintable(name));
        return w;
    }
    static void expectWhole(QWidget* root, const QString& state) {
        const QStringList wrong = misplaced(root);
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(root->objectName() + QLatin1Char(' ') + state + QLatin1String(": ") +
                            wrong.join(QLatin1String(", "))));
    }

private slots:
    void init() {
        window = new MainWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup() {
        delete window;
        window = nullptr;
    }

    void runsAtTheRequestedFactor() { QCOMPARE(window->devicePixelRatio(), requestedFactor()); }

    // Each picture drawn in code has as many pixels as the screen shows for it, and keeps
    // its size in the window's own units.
    void picturesAreDrawnForTheScreen_data() {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("logo") << art::startupLogo() << QSize(427, 335);
        QTest::newRow("menu icon") << art::menuIcon(3) << QSize(14, 14);
        QTest::newRow("calculate") << art::calculateFace() << QSize(98, 79);
        QTest::newRow("clear") << art::clearFace() << QSize(98, 26);
        QTest::newRow("small logo") << art::smallLogo(QSize(34, 27)) << QSize(34, 27);
        QTest::newRow("brand") << art::brandWord(QSize(81, 18)) << QSize(81, 18);
        QTest::newRow("plot") << art::buttonFace(art::Face::Plot, QSize(98, 26)) << QSize(98, 26);
    }
    void picturesAreDrawnForTheScreen() {
        QFETCH(QPixmap, picture);
        QFETCH(QSize, size);
        QCOMPARE(picture.devicePixelRatio(), requestedFactor());
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
        QVERIFY(picture.width() >= qFloor(size.width() * requestedFactor()));
    }

    void windowPicturesMatchTheirWindow() {
        for (const char* name : {"calc", "cleara"}) {
            const QPixmap face = find<QLabel>(window, QLatin1String(name))->pixmap();
            QCOMPARE(face.devicePixelRatio(), window->devicePixelRatio());
        }
        window->openTool(Tool::RegularPolygon);
        ToolWindow* polygon = window->existingToolWindow(ToolWindowId::RegularPolygon);
        auto* calc = find<QAbstractButton>(polygon, QStringLiteral("calc"));
        const QPixmap face = calc->icon().pixmap(calc->iconSize(), polygon->devicePixelRatio());
        QCOMPARE(face.devicePixelRatio(), polygon->devicePixelRatio());
        QCOMPARE(face.width(), qRound(calc->iconSize().width() * polygon->devicePixelRatio()));
    }

    void mainWindowIsWholeInEveryConfiguration() {
        for (const FamilyInfo& info : families()) {
            QTest::mouseClick(find(window, QLatin1String(info.railEntry)), Qt::LeftButton);
            auto* variants = find<QComboBox>(window, QLatin1String(info.variantSelector));
            for (int v = 0; v < variants->count(); ++v) {
                variants->setCurrentIndex(v);
                auto* methods = find<QComboBox>(
                    window, QLatin1String(variantInfo(info.family, v).methodSelector));
                for (int m = 0; m < methods->count(); ++m) {
                    methods->setCurrentIndex(m);
                    expectWhole(window, QStringLiteral("%1 %2 %3")
                                            .arg(QLatin1String(info.railEntry))
                                            .arg(v)
                                            .arg(m));
                }
            }
        }
    }

    void toolWindowsAreWhole() {
        const std::pair<Tool, ToolWindowId> tools[] = {
            {Tool::Calculator, ToolWindowId::Calculator},
            {Tool::RegularPolygon, ToolWindowId::RegularPolygon},
            {Tool::FunctionGraph, ToolWindowId::FunctionGraph},
        };
        for (auto [tool, id] : tools) {
            window->openTool(tool);
            ToolWindow* w = window->existingToolWindow(id);
            QVERIFY(w);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            expectWhole(w, QString());
        }
        ToolWindow* graph = window->existingToolWindow(ToolWindowId::FunctionGraph);
        auto* families = find<QComboBox>(graph, QStringLiteral("combotype"));
        for (int i = 0; i < families->count(); ++i) {
            families->setCurrentIndex(i);
            expectWhole(graph, families->currentText());
        }
        window->openTool(Tool::Options);
        QWidget* options = find(window, QStringLiteral("frmOptions"));
        auto* pages = find<QTabBar>(options, QStringLiteral("ts"));
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            expectWhole(options, pages->tabText(i));
        }
    }

    void modalWindowsAreWhole() {
        FormulaSheet sheet(window);
        sheet.show();
        expectWhole(&sheet, QString());
        AboutBox about(window);
        about.show();
        expectWhole(&about, QString());
        CardSource source = CardSource::idle(window->workspace()->selection());
        source.inputTexts = {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), {}};
        FocusCard card(source, window);
        card.show();
        expectWhole(&card, QString());
    }
};

QTEST_MAIN(TestHighDpi)
#include "test_highdpi.moc"
