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
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

// Run by CTest at QT_SCALE_FACTOR 1, 1.5 and 2: the windows keep their layout whole and
// the pictures drawn in code are drawn for the screen's pixels.

using namespace geo;

namespace {

qreal requestedFactor() {
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

// What a user sees as a separate element of a window: a control, or a label showing a
// text or a picture. Frames, rules and drawn shapes lie under them on purpose.
bool isElement(QWidget* w) {
    if (testing::isInteractive(w)) return true;
    if (const auto* label = qobject_cast<QLabel*>(w))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    return false;
}

// Pairs of sibling elements that overlap, among those shown in `root`.
QStringList overlaps(QWidget* root) {
    QStringList found;
    QList<QWidget*> parents = root->findChildren<QWidget*>();
    parents.prepend(root);
    for (QWidget* parent : parents) {
        if (!parent->isVisibleTo(root) && parent != root) continue;
        QList<QWidget*> elements;
        for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(root) && !w->isWindow() && isElement(w) &&
                !testing::isInnerPart(w, root))
                elements << w;
        for (qsizetype i = 0; i < elements.size(); ++i)
            for (qsizetype j = i + 1; j < elements.size(); ++j)
                if (elements[i]->geometry().intersects(elements[j]->geometry()))
                    found << elements[i]->objectName() + QLatin1String(" / ") +
                                 elements[j]->objectName();
    }
    return found;
}

// Labels whose text does not fit the label: wider than a one-line label, or taller than
// a label that wraps.
QStringList cutTexts(QWidget* root) {
    QStringList found;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty()) continue;
        QString text = label->text();
        text.remove(QLatin1Char('&'));
        const QRect box = label->contentsRect();
        const QFontMetrics metrics(label->font());
        const bool cut = label->wordWrap() ? label->heightForWidth(box.width()) > box.height() + 1
                                           : metrics.horizontalAdvance(text) > box.width();
        if (cut) found << label->objectName() + QLatin1String(": ") + label->text();
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty()) continue;
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        if (QFontMetrics(button->font()).horizontalAdvance(text) > button->width())
            found << button->objectName() + QLatin1String(": ") + button->text();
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
        const QStringList overlapping = overlaps(root);
        QVERIFY2(overlapping.isEmpty(), qPrintable(root->objectName() + QLatin1Char(' ') + state +
                                                   QLatin1String(": overlapping ") +
                                                   overlapping.join(QLatin1String(", "))));
        const QStringList cut = cutTexts(root);
        QVERIFY2(cut.isEmpty(),
                 qPrintable(root->objectName() + QLatin1Char(' ') + state +
                            QLatin1String(": text cut in ") + cut.join(QLatin1String(", "))));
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
