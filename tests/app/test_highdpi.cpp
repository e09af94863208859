#include "app/help/aboutbox.h"
#include "app/help/formulasheet.h"
#include "app/mainwindow.h"
#include "common/art/artwork.h"
#include "common/resources.h"
#include "common/ui/pictures.h"
#include "common/ui/toolwindow.h"
#include "focus/focuscard.h"
#include "tests/shared/accessibilitywalk.h"
#include "tools/graph/planepicture.h"
#include "tools/graph/sampling.h"
#include "workspace/catalogue.h"
#include "workspace/ui/workspace.h"

#include "tests/shared/windowtesting.h"

#include <QApplication>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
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

// The Data folder has its pictures at 1x and 2x: a dense screen shows the 2x ones.
qreal dataDensity() {
    return requestedFactor() > 1 ? 2.0 : 1.0;
}

// The size of a Data picture's plain file: what the window shows it at.
QSize plainSize(const QString& relativePath) {
    return QImageReader(resourcePath(relativePath)).size();
}

// A Data picture shown in a window has the screen's pixels and the plain file's size in
// the window's units.
void expectDataPicture(const QPixmap& shown, const QString& relativePath) {
    const QSize logical = plainSize(relativePath);
    QVERIFY2(logical.isValid(), qPrintable(relativePath));
    QCOMPARE(shown.devicePixelRatio(), dataDensity());
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(logical));
    QCOMPARE(shown.size(), logical * dataDensity());
}

// Controls a user operates. Labels, frames and drawn shapes may lie over one another by
// design (a logo over a header band); controls may not.
bool isControl(QWidget* w, QWidget* root) {
    return w->isVisibleTo(root) && !w->isWindow() && geo::testing::isInteractive(w) &&
           !geo::testing::isInnerPart(w, root);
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
            const QPixmap face = ::testing::child<QLabel>(window, QLatin1String(name))->pixmap();
            QCOMPARE(face.devicePixelRatio(), window->devicePixelRatio());
        }
        window->openTool(Tool::RegularPolygon);
        QWidget* polygon = window->existingWindow(Tool::RegularPolygon);
        auto* calc = ::testing::child<QPushButton>(polygon, QStringLiteral("calc"));
        const QPixmap face = calc->icon().pixmap(calc->iconSize(), polygon->devicePixelRatio());
        QCOMPARE(face.devicePixelRatio(), polygon->devicePixelRatio());
        QCOMPARE(face.width(), qRound(calc->iconSize().width() * polygon->devicePixelRatio()));
    }

    void dataPicturesMatchTheirWindow() {
        expectDataPicture(::testing::child<QLabel>(window, QStringLiteral("pic"))->pixmap(),
                          QStringLiteral("\\Data\\Image\\Shape\\Triangle-Triangle.jpg"));
        const auto* surface = window->findChild<Surface*>(QStringLiteral("surface"));
        QVERIFY(surface);
        expectDataPicture(surface->background(), QStringLiteral("\\Data\\Image\\LoadPicture.jpg"));
        AboutBox about(window);
        about.show();
        expectDataPicture(::testing::child<QLabel>(&about, QStringLiteral("imgstaffcmd"))->pixmap(),
                          QStringLiteral("\\Data\\Image\\cmd_staff_01.jpg"));
        const Calculation source(
            window->workspace()->selection(),
            {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), {}});
        FocusCard card(source, window);
        card.show();
        expectDataPicture(::testing::child<QLabel>(&card, QStringLiteral("pic"))->pixmap(),
                          QStringLiteral("\\Data\\Image\\Shape\\Triangle-Triangle.jpg"));
    }

    // Where the screen's pixels match the file's one for one, the sheet shows the file's
    // own pixels: nothing is scaled on the way.
    void formulaSheetShowsItsFileUnscaled() {
        if (requestedFactor() != dataDensity())
            QSKIP("a 2x picture is drawn at 0.75 on a 1.5 screen: no pixels to compare");
        FormulaSheet sheet(window);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        const QString name = QString::fromLatin1(FormulaSheet::entries[0].picture);
        const QImage file(dataPictureFor(name, dataDensity()).path);
        const QImage shown = sheet.grab().toImage();
        QCOMPARE(shown.size(), file.size());
        // The title bar, left of the family selector over the top-right corner.
        const QRect title(0, 0, int(300 * dataDensity()), int(32 * dataDensity()));
        for (int y = title.top(); y <= title.bottom(); ++y)
            for (int x = title.left(); x <= title.right(); ++x)
                QCOMPARE(shown.pixel(x, y), file.pixel(x, y));
    }

    // The saved card is what it always was: the card with its plain picture, however dense
    // the screen and whichever picture the card shows.
    void savedCardKeepsThePlainPicture() {
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("card.png"));
        const Calculation source(
            window->workspace()->selection(),
            {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), {}});
        FocusCard card(source, window, [&](QWidget*, FileRequest&) { return saved; });
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        auto* pic = ::testing::child<QLabel>(&card, QStringLiteral("pic"));
        const QPixmap shown = pic->pixmap();
        QTest::mouseClick(::testing::child(&card, QStringLiteral("catch")), Qt::LeftButton);
        const QImage written(saved);
        QVERIFY(!written.isNull());
        QCOMPARE(pic->pixmap().devicePixelRatio(), shown.devicePixelRatio()); // shown again

        const QString picture = QStringLiteral("\\Data\\Image\\Shape\\Triangle-Triangle.jpg");
        pic->setPixmap(QPixmap(resourcePath(picture)));
        QImage plainCard = card.grab().toImage().convertToFormat(QImage::Format_RGB32);
        plainCard.setDevicePixelRatio(1); // a file keeps no ratio
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32), plainCard);
    }

    // The function grapher's plane is drawn for the screen's pixels, unit for unit where the
    // plain plane has its pixels: a graph point is a block of device pixels in its place.
    void graphPlaneIsDrawnForTheScreen() {
        window->openTool(Tool::FunctionGraph);
        QWidget* graph = window->existingWindow(Tool::FunctionGraph);
        QVERIFY(graph);
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        auto* plane = graph->findChild<graph::PlaneWidget*>(QStringLiteral("pic"));
        QVERIFY(plane);
        ::testing::child<QLineEdit>(graph, QStringLiteral("tx(0)"))->setText(QStringLiteral("2"));
        ::testing::child<QLineEdit>(graph, QStringLiteral("tx(1)"))->setText(QStringLiteral("4"));
        QTest::mouseClick(::testing::child(graph, QStringLiteral("prt")), Qt::LeftButton);

        const qreal ratio = graph->devicePixelRatio();
        const QSize units = plane->size();
        const QImage& drawn = plane->picture().image();
        QCOMPARE(drawn.devicePixelRatio(), ratio);
        QCOMPARE(drawn.deviceIndependentSize(), QSizeF(units));
        QCOMPARE(units, QSize(404, 404)); // 6060 twips, as at 1x

        // The same plot on a plain plane: every unit of the window's plane has its colour.
        graph::PlanePicture plain(units);
        plain.drawAxes();
        const long samples = plain.plot(graph::Family::Linear, {2, 4, 0, 0});
        QVERIFY(samples > 20000);
        int mismatches = 0;
        for (int y = 0; y < units.height(); ++y)
            for (int x = 0; x < units.width(); ++x)
                mismatches += drawn.pixel(qFloor((x + 0.5) * ratio), qFloor((y + 0.5) * ratio)) !=
                              plain.image().pixel(x, y);
        QCOMPARE(mismatches, 0);

        // On screen: the points of (1, 6) and (-4, -4) are whole blocks of the graph colour.
        const QImage grabbed = plane->grab().toImage();
        QCOMPARE(grabbed.size(), units * ratio);
        const graph::PlaneScale scale(10, units.width(), units.height());
        for (auto [x, y] : {std::pair{1.0, 6.0}, std::pair{-4.0, -4.0}}) {
            int column = 0, row = 0;
            QVERIFY(scale.pixel(x, y, column, row));
            QCOMPARE(plain.image().pixelColor(column, row), graph::graphColour);
            for (int py = qFloor(row * ratio); py < qFloor((row + 1) * ratio); ++py)
                for (int px = qFloor(column * ratio); px < qFloor((column + 1) * ratio); ++px)
                    QCOMPARE(grabbed.pixelColor(px, py), graph::graphColour);
        }
    }

    void mainWindowIsWholeInEveryConfiguration() {
        for (const FamilyInfo& info : families()) {
            QTest::mouseClick(::testing::child(window, QLatin1String(info.railEntry)),
                              Qt::LeftButton);
            auto* variants =
                ::testing::child<QComboBox>(window, QLatin1String(info.variantSelector));
            for (int v = 0; v < variants->count(); ++v) {
                variants->setCurrentIndex(v);
                auto* methods = ::testing::child<QComboBox>(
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
        for (Tool tool : {Tool::Calculator, Tool::RegularPolygon, Tool::FunctionGraph}) {
            window->openTool(tool);
            QWidget* w = window->existingWindow(tool);
            QVERIFY(w);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            expectWhole(w, QString());
        }
        QWidget* graph = window->existingWindow(Tool::FunctionGraph);
        auto* families = ::testing::child<QComboBox>(graph, QStringLiteral("combotype"));
        for (int i = 0; i < families->count(); ++i) {
            families->setCurrentIndex(i);
            expectWhole(graph, families->currentText());
        }
        window->openTool(Tool::Options);
        QWidget* options = ::testing::child(window, QStringLiteral("frmOptions"));
        auto* pages = ::testing::child<QTabBar>(options, QStringLiteral("ts"));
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
        const Calculation source(
            window->workspace()->selection(),
            {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), {}});
        FocusCard card(source, window);
        card.show();
        expectWhole(&card, QString());
    }
};

QTEST_MAIN(TestHighDpi)
#include "test_highdpi.moc"
