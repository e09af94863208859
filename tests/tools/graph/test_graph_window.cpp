/*
 * Drives a real GraphWindow through its child widgets, found by object name, and checks what a
 * user sees: the opening layout, switching families, the scale box and scroll bar following each
 * other, plotting and redrawing, evaluation, the pointer coordinates line, the mouse wheel, saving
 * and copying the picture, and the close signal. init builds a fresh window and temporary folder
 * for each test, and cleanup destroys them in that order. The window gets a save-dialog callback
 * that answers with answerPath and answerFilter and counts its calls, so saving needs no real
 * dialog. Plots are judged from a grab of the plane widget by looking for the exact ink colour,
 * with plane coordinates mapped to pixels by the same 404-pixel, ±s layout the plane uses.
 */
#include "tests/shared/windowtesting.h"
#include "tools/graph/graphwindow.h"
#include "tools/graph/planefile.h"
#include "tools/graph/planepicture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>

using geo::graph::GraphWindow;

namespace {
// The plane's background and graph colours; pixel checks compare them exactly, so they must match
// what the window paints.
const QColor ground(240, 240, 240);
const QColor ink(146, 138, 249);
constexpr int side = 404; // the plane in pixels

// What the window should show for one family: its list item, its formula title and one caption per
// parameter, stored in list index order.
struct FamilyRow {
    const char* item;
    const char* title;
    QStringList captions;
};
const FamilyRow families[] = {
    {"Linear Function", "y = k x + b", {"k =", "b ="}},
    {"Quadratic Function", "y = a x ^ 2 + b x + c", {"a =", "b =", "c ="}},
    {"Cubics Function", "y = a x ^ 3 + b x ^ 2 + c x + d", {"a =", "b =", "c =", "d ="}},
    {"Sine Function", "y = A Sin ( ω x + φ ) + M", {"A =", "ω =", "φ =", "M ="}},
    {"Cosine Function", "y = A Cos ( ω x + φ ) + M", {"A =", "ω =", "φ =", "M ="}},
    {"Tangent Function", "y = A Tan ( ω x + φ ) + M", {"A =", "ω =", "φ =", "M ="}},
    {"Exponential Function", "y = a ^ x", {"a ="}},
};
} // namespace

class TestGraphWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<GraphWindow> window;
    // Holds saved pictures for one test; cleanup deletes it after the window.
    std::unique_ptr<QTemporaryDir> dir;
    // What the injected save dialog answers (empty is Cancel) and how often it was asked.
    QString answerPath;
    QString answerFilter;
    int dialogs = 0;

    // Passes the caller's source location to testing::child along with the object name.
    template <class T = QWidget>
    T* find(const QString& name,
            std::source_location where = std::source_location::current()) const {
        return testing::child<T>(window.get(), name, where);
    }
    QLineEdit* box(const QString& name) const { return find<QLineEdit>(name); }
    QLineEdit* tx(int i) const { return box(QStringLiteral("tx(%1)").arg(i)); }
    QString caption(const QString& name) const { return find<QLabel>(name)->text(); }
    QComboBox* combotype() const { return find<QComboBox>(QStringLiteral("combotype")); }
    QScrollBar* hs() const { return find<QScrollBar>(QStringLiteral("hs")); }
    void click(const QString& name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // selectAll makes the typed text replace the box's content, and keyClicks sends real key
    // events the way a user types, unlike setText.
    void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void parameters(const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i)
            type(tx(i), texts[i]);
    }
    // setCurrentIndex never emits activated, which Qt emits only for user choices, so the signal
    // is emitted by hand.
    void choose(int family) {
        // The way a user picks: open the list, pick the item.
        combotype()->setCurrentIndex(family);
        emit combotype()->activated(family);
    }

    // Grabs the plane widget as it is painted now; every plot check reads this image.
    QImage plane() const { return find(QStringLiteral("pic"))->grab().toImage(); }
    // The wheel over the middle of the plane: `eighths` of a degree, positive away from
    // the user.
    void wheel(int eighths, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* pic = find(QStringLiteral("pic"));
        const QPointF at(side / 2.0, side / 2.0);
        // The angle delta is in eighths of a degree, so 120 is one standard wheel notch of 15
        // degrees.
        QWheelEvent event(at, pic->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pic, &event);
    }
    void pointAt(QPoint at) {
        QWidget* pic = find(QStringLiteral("pic"));
        // A plain move with no button held, as when the pointer just passes over the plane.
        QMouseEvent event(QEvent::MouseMove, QPointF(at), pic->mapToGlobal(QPointF(at)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pic, &event);
    }
    // Paints the SVG onto a white RGB32 image of the given size so it can be compared pixel by
    // pixel with the grabbed plane.
    static QImage rendered(const QString& svgPath, QSize size) {
        QSvgRenderer renderer(svgPath);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    static QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
    // Graph points within `radius` pixels of the plane position of (x, y) at scale s.
    static int inkNear(const QImage& image, double x, double y, double s, int radius = 1) {
        // Column (x + s)·404 / 2s and row (s - y)·404 / 2s, truncated: (0, 4) at s = 10 gives
        // (202, 121); the search covers the (2·radius + 1)² square around it, clipped to the
        // image.
        const int cx = int((x + s) * side / (2 * s)), cy = int((s - y) * side / (2 * s));
        int found = 0;
        for (int row = cy - radius; row <= cy + radius; ++row)
            for (int column = cx - radius; column <= cx + radius; ++column)
                if (image.rect().contains(column, row) && at(image, column, row) == ink) ++found;
        return found;
    }
    static int inkCount(const QImage& image) {
        int count = 0;
        for (int row = 0; row < image.height(); ++row)
            for (int column = 0; column < image.width(); ++column)
                if (at(image, column, row) == ink) ++count;
        return count;
    }
    // Every graph point lies within `tolerance` pixels (vertically) of y = f(x) at scale s.
    static bool inkOnlyAlong(const QImage& image, const std::function<double(double)>& f, double s,
                             double tolerance = 2) {
        for (int row = 0; row < image.height(); ++row)
            for (int column = 0; column < image.width(); ++column) {
                if (at(image, column, row) != ink) continue;
                const double x = (column + 0.5) * 2 * s / side - s;
                const double expected = (s - f(x)) * side / (2 * s);
                if (std::abs(row + 0.5 - expected) >
                    tolerance + std::abs(f(x + s / side) - f(x)) * side / s)
                    return false;
            }
        return true;
    }
    // An empty plane: no ink, background in its corners and away from the axes, and both axes one
    // pixel wide and black along row and column 202.
    void expectAxesOnly(const QImage& image) {
        QCOMPARE(image.size(), QSize(side, side));
        QCOMPARE(inkCount(image), 0);
        QCOMPARE(at(image, 0, 0), ground);
        QCOMPARE(at(image, 100, 300), ground);
        for (int i : {0, 50, 201, 403}) {
            QCOMPARE(at(image, i, 202), QColor(Qt::black));
            QCOMPARE(at(image, 202, i), QColor(Qt::black));
        }
        QCOMPARE(at(image, 10, 201), ground);
        QCOMPARE(at(image, 10, 203), ground);
        QCOMPARE(at(image, 203, 10), ground);
    }

private slots:
    // Each test gets a new window, so no plot, scale or text carries over. The callback replaces
    // the save dialog: it counts each request, hands back answerFilter as the chosen type and
    // returns answerPath, where empty means Cancel.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        answerPath.clear();
        answerFilter.clear();
        dialogs = 0;
        window =
            std::make_unique<GraphWindow>(nullptr, [this](QWidget*, geo::FileRequest& request) {
                ++dialogs;
                request.selectedFilter = answerFilter;
                return answerPath;
            });
        window->present();
        // Waits until the window is on screen so grabs and sent events reach painted widgets.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        // The window goes first, then the folder its saves may have written into.
        window.reset();
        dir.reset();
    }

    void openingState() {
        QCOMPARE(window->objectName(), QStringLiteral("frmFGC"));
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Tessaly Geometry Calculator - Function Graphing Calculator"));
        QCOMPARE(window->centralWidget()->size(), QSize(521, 512));
        QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(192, 207, 255));
        QCOMPARE(combotype()->count(), 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(combotype()->itemText(i), QString::fromUtf8(families[i].item));
        QCOMPARE(combotype()->currentText(), QStringLiteral("Linear Function"));
        QCOMPARE(caption("Label1"), QStringLiteral("Type*"));
        QCOMPARE(caption("labelv"), QStringLiteral("y = k x + b"));
        QCOMPARE(caption("lb0"), QStringLiteral("k ="));
        QCOMPARE(caption("lb1"), QStringLiteral("b ="));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tx(i)->maxLength(), 5);
            QCOMPARE(tx(i)->text(), QString());
            // Linear has two parameters, so only the k and b boxes and their captions start
            // visible.
            QCOMPARE(tx(i)->isVisible(), i < 2);
            QCOMPARE(find(QStringLiteral("lb%1").arg(i))->isVisible(), i < 2);
        }
        QCOMPARE(box("setdata")->text(), QStringLiteral("10"));
        QCOMPARE(box("setdata")->maxLength(), 5);
        QCOMPARE(box("setx")->maxLength(), 10);
        QCOMPARE(box("setx")->parentWidget()->objectName(), QStringLiteral("Frame1"));
        QCOMPARE(find<QGroupBox>("Frame1")->title(), QStringLiteral(" x = "));
        QCOMPARE(caption("Label2"), QStringLiteral("x"));
        // The scroll bar starts at the scale box's 10 and covers 1 to 30000 in steps of one.
        QCOMPARE(hs()->value(), 10);
        QCOMPARE(hs()->minimum(), 1);
        QCOMPARE(hs()->maximum(), 30000);
        QCOMPARE(hs()->singleStep(), 1);
        QCOMPARE(hs()->pageStep(), 1);
        QCOMPARE(caption("pf"), QString());
        QCOMPARE(find("pic")->geometry(), QRect(8, 72, side, side));
        for (const char* name : {"prt", "rprt", "cleara", "calc"})
            QVERIFY(find<QPushButton>(name)->isVisible());
        QCOMPARE(find("Line1")->isVisible(), true);
        const QFont title = find("labelv")->font();
        QVERIFY(title.bold());
        QCOMPARE(title.pointSizeF(), 12.0);
        QCOMPARE(find("pf")->font().pointSizeF(), 10.5);
        expectAxesOnly(plane());
    }

    // The family order covers switching into and out of every family; before each switch a
    // parameter box and the intercept label are filled so the switch can be seen emptying them.
    void familySwitching() {
        parameters({"2", "4"});
        click("prt");
        const int drawn = inkCount(plane());
        QVERIFY(drawn > 300);
        for (int f : {6, 5, 1, 2, 3, 4, 0}) {
            type(tx(0), "7");
            find<QLabel>(QStringLiteral("pf"))->setText(QStringLiteral("y = 1"));
            choose(f);
            QCOMPARE(caption("labelv"), QString::fromUtf8(families[f].title));
            QCOMPARE(caption("pf"), QString());
            for (int i = 0; i < 4; ++i) {
                const bool shown = i < families[f].captions.size();
                QCOMPARE(tx(i)->isVisible(), shown);
                QCOMPARE(tx(i)->text(), QString());
                QCOMPARE(find(QStringLiteral("lb%1").arg(i))->isVisible(), shown);
                if (shown)
                    QCOMPARE(caption(QStringLiteral("lb%1").arg(i)), families[f].captions[i]);
            }
        }
        QCOMPARE(inkCount(plane()), drawn); // the graph stays
    }

    // Typing past the range clamps and writes the clamped value back into the box; moving the
    // scroll bar writes its value into the box as well.
    void scaleTextAndScrollBar() {
        QLineEdit* setdata = box("setdata");
        type(setdata, "99999");
        QCOMPARE(setdata->text(), QStringLiteral("30000"));
        QCOMPARE(hs()->value(), 30000);
        hs()->setValue(25);
        QCOMPARE(setdata->text(), QStringLiteral("25"));
        type(setdata, "0");
        QCOMPARE(setdata->text(), QStringLiteral("1"));
        QCOMPARE(hs()->value(), 1);
        // While the scroll bar stands at 1, nothing is written back.
        for (const char* kept : {"0", "0.3", "-5", "abc"}) {
            type(setdata, kept);
            QCOMPARE(setdata->text(), QString::fromLatin1(kept));
            QCOMPARE(hs()->value(), 1);
        }
        type(setdata, "7");
        QCOMPARE(hs()->value(), 7);
        setdata->setText(QStringLiteral("0.3")); // a value that rounds to 0 is refused
        QCOMPARE(setdata->text(), QStringLiteral("0.3"));
        QCOMPARE(hs()->value(), 7);
        // 2.5 rounds half to even, so the scroll bar moves to 2 and the box is rewritten as "2".
        setdata->setText(QStringLiteral("2.5"));
        QCOMPARE(hs()->value(), 2);
        QCOMPARE(setdata->text(), QStringLiteral("2"));
    }

    void plotsALine() {
        parameters({"2", "4"});
        click("prt");
        QCOMPARE(caption("pf"), QStringLiteral("[ x = 0 ] y = 4 ; [ y = 0 ] x = -2"));
        QCOMPARE(caption("labelv"), QStringLiteral("y = k x + b"));
        const QImage image = plane();
        QVERIFY(inkNear(image, 0, 4, 10) > 0);
        QVERIFY(inkNear(image, -2, 0, 10) > 0);
        QVERIFY(inkNear(image, 2, 8, 10) > 0);
        // (0, -4) lies below the line's y-intercept and far from it, so no ink may be near it.
        QCOMPARE(inkNear(image, 0, -4, 10, 5), 0);
        QVERIFY(inkOnlyAlong(
            image, [](double x) { return 2 * x + 4; }, 10));
        // The line leaves the plane at y = 10 (x = 3) and y = -10 (x = -7).
        QCOMPARE(inkNear(image, 5, 9, 10, 5), 0);
        QVERIFY(inkCount(image) > 150);
        QCOMPARE(at(image, 0, 202), QColor(Qt::black)); // the axes stay beneath
    }

    void plotsAParabolaAndKeepsBoth() {
        parameters({"2", "4"});
        QTest::keyClick(tx(1), Qt::Key_Return); // Enter in a box plots
        choose(1);
        parameters({"1", "0", "-4"});
        click("prt");
        QCOMPARE(caption("pf"), QStringLiteral("[ x = 0 ] y = -4 ; [ y = 0 ] x = 2 , -2"));
        QImage image = plane();
        QVERIFY(inkNear(image, 0, 4, 10) > 0);  // the line
        QVERIFY(inkNear(image, 0, -4, 10) > 0); // the parabola's vertex
        QVERIFY(inkNear(image, 3, 5, 10) > 0);
        click("rprt"); // only the current graph
        image = plane();
        QCOMPARE(inkNear(image, -1, 2, 10, 2), 0);
        QVERIFY(inkNear(image, 0, -4, 10) > 0);
        QVERIFY(inkOnlyAlong(
            image, [](double x) { return x * x - 4; }, 10));
    }

    void newScaleAppliesToWhatIsDrawnNext() {
        parameters({"2", "4"});
        click("prt");
        // Puts the scale at 20 while the line drawn at scale 10 remains on the plane.
        type(box("setdata"), "20");
        QVERIFY(inkNear(plane(), 0, 4, 10) > 0); // nothing redrawn by the scale itself
        click("prt");
        QImage image = plane();
        QVERIFY(inkNear(image, 0, 4, 10) > 0);
        QVERIFY(inkNear(image, 0, 4, 20) > 0);
        // At s = 20, (6, 16) lies on 2x + 4, so this ink comes from the new plot.
        QVERIFY(inkNear(image, 6, 16, 20) > 0);
        click("rprt");
        image = plane();
        QCOMPARE(inkNear(image, 0, 4, 10, 1), 0);
        QVERIFY(inkOnlyAlong(
            image, [](double x) { return 2 * x + 4; }, 20));
    }

    void scaleOfZeroPlotsAtOne() {
        // With the scroll bar already at 1, typing "0" leaves the box showing "0" instead of
        // rewriting it as "1".
        hs()->setValue(1);
        type(box("setdata"), "0");
        QCOMPARE(box("setdata")->text(), QStringLiteral("0"));
        parameters({"1", "0"});
        click("rprt");
        QCOMPARE(caption("pf"), QStringLiteral("[ x = 0 ] y = 0 ; [ y = 0 ] x = 0"));
        const QImage image = plane();
        // The line y = x plotted at scale 1 passes through (0.5, 0.5).
        QVERIFY(inkNear(image, 0.5, 0.5, 1) > 0);
        QVERIFY(inkOnlyAlong(
            image, [](double x) { return x; }, 1));
        type(box("setdata"), "-5");
        click("cleara");
        expectAxesOnly(plane());
    }

    void notAFunction() {
        parameters({"2", "4"});
        click("prt");
        type(tx(0), "0");
        // Key_Enter, the keypad key, plots as well as Return; with k = 0 the earlier line is gone
        // too and only the axes remain.
        QTest::keyClick(tx(0), Qt::Key_Enter);
        QCOMPARE(caption("labelv"), QStringLiteral("Not a Function"));
        QCOMPARE(caption("pf"), QString());
        expectAxesOnly(plane());
        type(tx(1), "5"); // any change of a box brings the formula back
        QCOMPARE(caption("labelv"), QStringLiteral("y = k x + b"));

        choose(6);
        // Bases 1, 0 and -2 are each refused as exponential functions.
        for (const char* base : {"1", "0", "-2"}) {
            type(tx(0), base);
            click("prt");
            QCOMPARE(caption("labelv"), QStringLiteral("Not a Function"));
        }
        choose(3);
        QCOMPARE(caption("labelv"), QString::fromUtf8("y = A Sin ( ω x + φ ) + M"));
        // ω = 0 with A = 1 is not a function.
        parameters({"1", "0"});
        click("prt");
        QCOMPARE(caption("labelv"), QStringLiteral("Not a Function"));
        click("cleara");
        QCOMPARE(caption("labelv"), QString::fromUtf8("y = A Sin ( ω x + φ ) + M"));
    }

    void exponentialAndTrigonometricPlots() {
        choose(6);
        type(tx(0), "2");
        click("prt");
        QCOMPARE(caption("pf"), QStringLiteral("[ x = 0 ] y = 1"));
        QVERIFY(inkNear(plane(), 0, 1, 10) > 0);
        // 2³ = 8, so the curve passes through (3, 8).
        QVERIFY(inkNear(plane(), 3, 8, 10) > 0);
        choose(3);
        parameters({"2", "1", "0", "1"});
        click("rprt");
        // Switching family emptied the intercept label, and a sine plot leaves that label as it
        // is.
        QCOMPARE(caption("pf"), QString());
        const QImage image = plane();
        // Radians: sin(pi / 2) = 1 at x = 1.5708.
        QVERIFY(inkNear(image, 1.5708, 3, 10) > 0);
        QVERIFY(inkOnlyAlong(
            image, [](double x) { return 2 * std::sin(x) + 1; }, 10));
    }

    void evaluate() {
        parameters({"2", "4"});
        type(box("setx"), "3");
        click("calc");
        QCOMPARE(caption("pf"), QStringLiteral("y = 10"));
        // An empty x reads as 0, so Return gives y = b = 4.
        box("setx")->clear();
        QTest::keyClick(box("setx"), Qt::Key_Return);
        QCOMPARE(caption("pf"), QStringLiteral("y = 4"));
        choose(1);
        parameters({"", "2", "1"}); // a = 0 is evaluated as written
        type(box("setx"), "3");
        click("calc");
        QCOMPARE(caption("pf"), QStringLiteral("y = 7"));
        choose(6);
        type(tx(0), "0");
        type(box("setx"), "2");
        click("calc");
        // 0² = 0.
        QCOMPARE(caption("pf"), QStringLiteral("y = 0"));
        type(box("setx"), "-1"); // 0 to a negative power fails: pf keeps its text
        click("calc");
        QCOMPARE(caption("pf"), QStringLiteral("y = 0"));
        choose(3);
        parameters({"1", "1"});
        find<QLabel>("pf")->setText(QStringLiteral("kept"));
        click("calc");
        QCOMPARE(caption("pf"), QStringLiteral("kept"));
    }

    void longInterceptLineFits() {
        choose(1);
        // D = 2.41² + 4·0.007·0.07 = 5.81006, so one root is (2.41 + 2.4104) / 0.014 ≈ 344.3, and
        // its full digits make the intercept line longer than 60 characters.
        parameters({"0.007", "-2.41", "-0.07"});
        click("prt");
        auto* pf = find<QLabel>(QStringLiteral("pf"));
        QVERIFY(pf->text().startsWith(QStringLiteral("[ x = 0 ] y = -0.07 ; [ y = 0 ] x = 344.")));
        QVERIFY(pf->text().size() > 60);
        QVERIFY(QFontMetrics(pf->font()).horizontalAdvance(pf->text()) <=
                pf->contentsRect().width());
    }

    void clearEmptiesAll() {
        parameters({"2", "4"});
        click("prt");
        type(box("setx"), "3");
        click("calc");
        click("cleara");
        for (int i = 0; i < 4; ++i)
            QCOMPARE(tx(i)->text(), QString());
        QCOMPARE(box("setx")->text(), QString());
        QCOMPARE(caption("pf"), QString());
        QCOMPARE(caption("labelv"), QStringLiteral("y = k x + b"));
        expectAxesOnly(plane());
        QCOMPARE(box("setdata")->text(), QStringLiteral("10")); // the scale stays
    }

    void pointerCoordinatesBelowThePlane() {
        auto* xy = find<QLabel>(QStringLiteral("xy"));
        const QWidget* pic = find(QStringLiteral("pic"));
        // The coordinates line must start at or below the bottom edge of the plane.
        QVERIFY(xy->mapTo(window.get(), QPoint()).y() >=
                pic->mapTo(window.get(), QPoint(0, side)).y());
        QCOMPARE(xy->text(), QString());
        pointAt({202, 101});
        // (202, 101) at s = 10: x = 202·20 / 404 - 10 = 0 and y = 10 - 101·20 / 404 = 5.
        QCOMPARE(xy->text(), QStringLiteral("x = 0 ; y = 5"));
        pointAt({0, 403});
        // 10 - 403·20 / 404 = -9.9505, written to four significant digits as -9.95 once the
        // trailing zero is dropped.
        QCOMPARE(xy->text(), QStringLiteral("x = -10 ; y = -9.95"));
        pointAt({300, 7}); // four significant digits: 4.85148..., 9.65346...
        QCOMPARE(xy->text(), QStringLiteral("x = 4.851 ; y = 9.653"));
        QVERIFY(QFontMetrics(xy->font()).horizontalAdvance(xy->text()) <=
                xy->contentsRect().width());
        QEvent leave(QEvent::Leave);
        // Leaving the plane empties the line.
        QApplication::sendEvent(find(QStringLiteral("pic")), &leave);
        QCOMPARE(xy->text(), QString());
        // The line reads the scale the plane is drawn at.
        type(box("setdata"), "30000");
        click("rprt");
        pointAt({0, 0});
        QCOMPARE(xy->text(), QStringLiteral("x = -30000 ; y = 30000"));
        QVERIFY(QFontMetrics(xy->font()).horizontalAdvance(xy->text()) <=
                xy->contentsRect().width());
    }

    // At the smallest scales the coordinates run to some fifty digits each: the line is set
    // narrower and smaller to be read whole, and takes its own font again for a short line.
    void pointerLineFitsAtAnyScale() {
        auto* xy = find<QLabel>(QStringLiteral("xy"));
        // Points once at scale 10 so the line's usual font can be saved before the scale shrinks.
        pointAt({300, 7});
        const QFont own = xy->font();
        // A half range this small yields coordinates with dozens of digits each.
        type(box("setdata"), "1e-45");
        click("rprt");
        pointAt({3, 401});
        QVERIFY2(xy->text().size() > 80, qPrintable(xy->text()));
        QVERIFY2(QFontMetrics(xy->font()).horizontalAdvance(xy->text()) <=
                     xy->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 px in %2")
                                .arg(QFontMetrics(xy->font()).horizontalAdvance(xy->text()))
                                .arg(xy->contentsRect().width())));
        type(box("setdata"), "10");
        click("rprt");
        pointAt({300, 7});
        QCOMPARE(xy->text(), QStringLiteral("x = 4.851 ; y = 9.653"));
        // Back at a short text the line takes its saved font again.
        QCOMPARE(xy->font(), own);
    }

    void wheelMovesTheScrollBarAndThePlotFollows() {
        parameters({"2", "4"});
        click("prt");
        choose(1);
        parameters({"1", "0", "-4"});
        click("prt");
        const QString intercepts = caption("pf");
        wheel(120); // one step away from the user: a closer look
        QCOMPARE(hs()->value(), 9);
        QCOMPARE(box("setdata")->text(), QStringLiteral("9"));
        QImage image = plane();
        // Both graphs again, at the new scale only.
        QVERIFY(inkNear(image, 0, 4, 9) > 0);
        QVERIFY(inkNear(image, -2, 0, 9) > 0);
        QVERIFY(inkNear(image, 0, -4, 9) > 0);
        QVERIFY(inkNear(image, 3, 5, 9) > 0);
        // The parabola's vertex where scale 10 would put it has no ink left, so the wheel redraws
        // at the new scale only.
        QCOMPARE(inkNear(image, 0, -4, 10, 1), 0);
        QCOMPARE(at(image, 202, 10), QColor(Qt::black));
        QCOMPARE(caption("pf"), intercepts);
        // Ctrl makes one notch ten steps; back moves toward the maximum, so 9 + 10 = 19.
        wheel(-120, Qt::ControlModifier); // ten steps back
        QCOMPARE(hs()->value(), 19);
        wheel(-60); // half a step waits for the other half
        QCOMPARE(hs()->value(), 19);
        wheel(-60);
        QCOMPARE(hs()->value(), 20);
        // The plot at 20 is what a redraw at 20 draws for the latest graph alone.
        click("rprt");
        const QImage redrawn = plane();
        // Leaves only the parabola, drawn at 20, then reaches 20 again through the wheel from 21,
        // so the wheel's redraw must match this plain redraw exactly.
        choose(1); // keep only the parabola: wheel to 20 from elsewhere
        parameters({"1", "0", "-4"});
        click("rprt");
        hs()->setValue(21);
        wheel(120);
        QCOMPARE(plane(), redrawn);
        // The scroll bar's range holds: at 1 a closer look changes nothing.
        hs()->setValue(3);
        wheel(120 * 5);
        // 3 - 5 would be -2; the scroll bar holds its minimum of 1.
        QCOMPARE(hs()->value(), 1);
        image = plane();
        wheel(120);
        QCOMPARE(hs()->value(), 1);
        QCOMPARE(plane(), image);
        // A cleared plane stays empty at its new scale.
        click("cleara");
        wheel(-120 * 3, Qt::ControlModifier);
        // Three Ctrl notches back add 3·10 = 30 to 1.
        QCOMPARE(hs()->value(), 31);
        expectAxesOnly(plane());
    }

    // A name that has its own extension keeps it whatever type the dialog chose; a name without
    // one takes the extension from the pattern in the chosen type, even under a translated label,
    // and png when no type is chosen.
    void savedPictureIsThePlane_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("png") << "plane.png"
                             << "PNG (*.png)"
                             << "plane.png";
        QTest::newRow("svg") << "plane.svg"
                             << "PNG (*.png)"
                             << "plane.svg";
        QTest::newRow("type from the dialog") << "plane"
                                              << "SVG (*.svg)"
                                              << "plane.svg";
        // The dialog's types are translated; their patterns are not.
        QTest::newRow("translated type") << "plane"
                                         << "SVG-Grafik (*.svg)"
                                         << "plane.svg";
        QTest::newRow("no type at all") << "plane"
                                        << ""
                                        << "plane.png";
    }
    void savedPictureIsThePlane() {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        parameters({"2", "4"});
        click("prt");
        answerPath = dir->filePath(name);
        answerFilter = filter;
        auto* save = find<QAction>(QStringLiteral("savepicture"));
        QCOMPARE(save->text(), QStringLiteral("Save Picture..."));
        QVERIFY(find(QStringLiteral("pic"))->actions().contains(save)); // its context menu
        QCOMPARE(find(QStringLiteral("pic"))->contextMenuPolicy(), Qt::ActionsContextMenu);
        // The window must be active for the Ctrl+S shortcut to reach it.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Focus stays in a parameter box so the shortcut is shown to work from there without
        // typing into it.
        tx(1)->setFocus();
        QCOMPARE(
            testing::answerModals([&] { QTest::keyClick(tx(1), Qt::Key_S, Qt::ControlModifier); }),
            QStringList());
        // The dialog callback is asked exactly once per save.
        QCOMPARE(dialogs, 1);
        const QString path = dir->filePath(written);
        // Exactly one file appears, under the expected name.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{written});
        const QImage shown = plane();
        if (written.endsWith(QLatin1String(".svg"))) {
            QCOMPARE(QSvgRenderer(path).defaultSize(), QSize(side, side));
            // The SVG keeps the plane's size and renders to the same pixels as the shown plane.
            QCOMPARE(rendered(path, shown.size()), shown);
        } else {
            const QImage saved(path);
            QCOMPARE(saved.convertToFormat(shown.format()), shown);
            QCOMPARE(saved.dotsPerMeterX(), 3780); // 96 dots an inch
        }
        QCOMPARE(tx(1)->text(), QStringLiteral("4")); // nothing typed into the box
    }

    void pictureAtTheScreensDensity() {
        // A picture at device pixel ratio 2, so its image holds 808 × 808 pixels.
        geo::graph::PlanePicture picture(QSize(side, side), 2);
        picture.drawAxes();
        picture.plot(geo::graph::Family::Linear, {2, 4, 0, 0});
        const QImage dense = picture.image();
        QCOMPARE(dense.size(), QSize(2 * side, 2 * side));
        const QString png = dir->filePath(QStringLiteral("dense.png"));
        const QString svg = dir->filePath(QStringLiteral("dense.svg"));
        QString error;
        QVERIFY(geo::graph::savePlanePicture(dense, {png, geo::graph::PlaneFormat::Png}, &error));
        QVERIFY(geo::graph::savePlanePicture(dense, {svg, geo::graph::PlaneFormat::Svg}, &error));
        QImage plain = dense;
        // The comparisons below use this copy at ratio 1 and the same pixels.
        plain.setDevicePixelRatio(1);
        const QImage saved(png);
        QCOMPARE(saved.convertToFormat(plain.format()), plain);
        QCOMPARE(saved.dotsPerMeterX(), 7559); // 192 dots an inch: shown at the plane's size
        // The SVG still states the plane's size in logical pixels while it holds the dense image.
        QCOMPARE(QSvgRenderer(svg).defaultSize(), QSize(side, side));
        QCOMPARE(rendered(svg, plain.size()), plain);
    }

    void failedOrCancelledSaveWritesNothing() {
        // An empty answer is Cancel: the dialog is asked once and nothing is shown or written.
        answerPath.clear();
        QCOMPARE(
            testing::answerModals([&] { find<QAction>(QStringLiteral("savepicture"))->trigger(); }),
            QStringList());
        QCOMPARE(dialogs, 1);
        // A folder that does not exist, so writing fails.
        answerPath = dir->filePath(QStringLiteral("missing/plane.png"));
        QStringList messages;
        testing::answerModals([&] { find<QAction>(QStringLiteral("savepicture"))->trigger(); },
                              [&](QWidget* modal) {
                                  if (auto* box = qobject_cast<QMessageBox*>(modal))
                                      messages << box->text();
                                  modal->close();
                              });
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral("The picture could not be saved to ")),
                 qPrintable(messages[0]));
        // The failed save leaves the folder empty.
        QVERIFY(QDir(dir->path()).isEmpty());
    }

    void copyPutsThePlaneOnTheClipboard() {
        parameters({"2", "4"});
        click("prt");
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QGuiApplication::clipboard()->clear();
        // In a box Ctrl+C copies the box's text.
        tx(0)->setFocus();
        tx(0)->selectAll();
        QTest::keyClick(tx(0), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2"));
        QWidget* pic = find(QStringLiteral("pic"));
        // Clicking the plane gives it focus, which the next Ctrl+C needs to copy the picture.
        QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(QApplication::focusWidget(), pic);
        QTest::keyClick(pic, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(find<QAction>(QStringLiteral("copypicture"))->text(), QStringLiteral("Copy"));
        // The clipboard image is converted to RGB32 so it can be compared with the grab.
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 plane());
    }

    void closeBoxTellsTheMainWindow() {
        // The spy records every emission of closed while the window closes.
        QSignalSpy closed(window.get(), &GraphWindow::closed);
        window->close();
        QCOMPARE(closed.count(), 1);
    }
};

// Widgets need a full QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestGraphWindow)
#include "test_graph_window.moc"
