/*
 * Qt Test suite for the working sheet that the main window opens from its Tools menu. It drives a
 * real MainWindow by object names, typing into the numbered input slots, choosing figures and
 * triggering actions, and checks that the sheet follows each Calculate and reset. Other tests
 * cover the clipboard, the accessible text, the drawing's pixels and each export and print path,
 * including failures. Several tests build their own WorkingWindow, passing a callback that answers
 * the file request, and fill it with the main window's current working. A fresh MainWindow is
 * created before every test function and deleted after it.
 */
#include "evaluator.h"
#include "pdfstrokes.h"

#include "app/mainwindow.h"
#include "common/art/painting.h"
#include "tests/shared/diskfault.h"
#include "tests/shared/faketranslator.h"
#include "tests/shared/windowtesting.h"
#include "tools/working/ui/sheetrender.h"
#include "tools/working/ui/workingwindow.h"
#include "workspace/calculation.h"
#include "workspace/catalogue.h"
#include "workspace/ui/workspace.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>
#include <optional>

#include <sys/stat.h>

using namespace geo;

// Registers Method with Qt's meta-type system so it can be a QTest data column read back with
// QFETCH.
Q_DECLARE_METATYPE(geo::Method)

namespace {

// Text the sheet shows when there is no result; comparing against it is how the tests detect an
// emptied sheet.
const QString sample = QStringLiteral("Calculate to see the working.");

// A step line NAME = [FORMULA =] NUMBERS = VALUE of `text` for NAME and VALUE whose
// NUMBERS part evaluates to VALUE.
bool hasStep(const QString& text, const QString& name, const QString& value) {
    // Each line is split on " = ", so "C = a + b + c = 3 + 4 + 5 = 12" gives four parts; a line
    // without the optional formula gives three.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QStringLiteral(" = "));
        // Fewer than three parts cannot hold NAME, NUMBERS and VALUE, so such lines are passed
        // over, as are lines whose first or last part does not match.
        if (parts.size() < 3 || parts.first() != name || parts.last() != value) continue;
        // The second-to-last part is the numeric expression; in the example above "3 + 4 + 5"
        // evaluates to 12.
        const auto read = Evaluator::evaluate(parts[parts.size() - 2]);
        // closeTo tolerates the rounding of the shown value, which is compared as a double.
        if (read && closeTo(*read, value.toDouble())) return true;
    }
    // Reached only when no line names this step with a matching evaluated value.
    return false;
}

} // namespace

// Qt Test object whose private slots are the test functions; `window` is replaced in init and
// cleared in cleanup for each one.
class TestWorkingWindow : public QObject {
    Q_OBJECT

    MainWindow* window = nullptr;

    // Finds a child of the main window by object name; T defaults to QWidget for lookups that only
    // need to click.
    template <class T = QWidget> T* find(const QString& name) const {
        return testing::child<T>(window, name);
    }
    // Input slots are named Text1, Text2 and so on, counting from 1.
    QLineEdit* input(int slot) const { return find<QLineEdit>(QStringLiteral("Text%1").arg(slot)); }
    void trigger(const char* name) { find<QAction>(QLatin1String(name))->trigger(); }
    // Clicks the field to focus it, then sends the keys; tests clear a field first whenever they
    // need to replace its text.
    void type(int slot, const QString& text) {
        QTest::mouseClick(input(slot), Qt::LeftButton);
        QTest::keyClicks(input(slot), text);
    }
    // Order matters: the family's rail entry is clicked first, then the variant is chosen, and
    // only then is the method selector looked up, because its name comes from the chosen variant.
    void reach(Selection s) {
        const FamilyInfo& family = familyInfo(s.family());
        QTest::mouseClick(find(QLatin1String(family.railEntry)), Qt::LeftButton);
        find<QComboBox>(QLatin1String(family.variantSelector))
            ->setCurrentIndex(variantEntry(s.variant));
        find<QComboBox>(QLatin1String(variantInfo(s.variant).methodSelector))
            ->setCurrentIndex(methodEntry(s.method));
    }
    // The sheet is a child of the main window with object name frmWorking.
    WorkingWindow* sheetWindow() const { return find<WorkingWindow>(QStringLiteral("frmWorking")); }
    // Plain text of the sheet's read-only text browser, newlines included.
    QString working() const {
        return testing::child<QTextBrowser>(sheetWindow(), "workingtext")->toPlainText();
    }
    // Opens the sheet and calculates the default triangle from sides 3, 4 and 5; later checks
    // expect perimeter 12 and half-perimeter 6 from it.
    void calculate345() {
        trigger("working");
        type(1, QStringLiteral("3"));
        type(2, QStringLiteral("4"));
        type(3, QStringLiteral("5"));
        trigger("calculate");
    }

private slots:
    // Showing the window and waiting until it is active lets the simulated clicks and keys reach
    // its widgets.
    void init() {
        window = new MainWindow;
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // Deleting the window ends each test with no MainWindow left for the next.
    void cleanup() {
        delete window;
        window = nullptr;
    }

    // Checks the menu action's caption with its mnemonic and its Ctrl+K shortcut, then what the
    // opened sheet shows before any Calculate.
    void opensFromTheToolsMenu() {
        QAction* action = find<QAction>(QStringLiteral("working"));
        QCOMPARE(action->text(), QStringLiteral("Working Sheet(&K)"));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        trigger("working");
        WorkingWindow* w = sheetWindow();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Tessaly Geometry Calculator - Working Sheet"));
        QCOMPARE(working(), sample);
        QVERIFY(testing::child<QTextBrowser>(w, "workingtext")->isReadOnly());
        // Called only for its lookup of the child named drawing; its result is not used.
        testing::child(w, "drawing");
        // Caption and shortcut expected for each of the sheet's three own actions.
        const struct {
            const char* name;
            const char* caption;
            QKeySequence keys;
        } actions[] = {{"exportsheet", "Export(&S)...", QKeySequence(Qt::CTRL | Qt::Key_S)},
                       {"copysheet", "Copy All", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                       {"printsheet", "Print(&P)...", QKeySequence(Qt::CTRL | Qt::Key_P)}};
        for (const auto& a : actions) {
            QAction* found = testing::child<QAction>(w, a.name);
            QCOMPARE(found->text(), QLatin1String(a.caption));
            QCOMPARE(found->shortcut(), a.keys);
        }
    }

    // One method per figure family, each with the inputs typed into slots 1, 2, ... in order.
    void followsCalculateAndReset_data() {
        QTest::addColumn<Method>("method");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("triangle") << Method::TriangleByAngleB << QStringList{"4", "120", "5"};
        QTest::newRow("right triangle")
            << Method::RightTriangleBySideAndAngle << QStringList{"3", "30"};
        QTest::newRow("quadrilateral")
            << Method::TrapeziumBySides << QStringList{"10", "5", "4", "5"};
        QTest::newRow("rhombus") << Method::RhombusByDiagonals << QStringList{"6", "8"};
        QTest::newRow("circle") << Method::SectorByRadiusAndAngle << QStringList{"2", "75"};
        QTest::newRow("cuboid") << Method::CuboidBySides << QStringList{"2", "3", "4"};
        QTest::newRow("cylinder") << Method::CylinderByDiameter << QStringList{"2", "3"};
        QTest::newRow("cone") << Method::ConeByHeightAndGeneratrix << QStringList{"4", "5"};
        QTest::newRow("frustum") << Method::FrustumByGeneratrix << QStringList{"1", "4", "5"};
        QTest::newRow("globe") << Method::GlobeByDiameter << QStringList{"6"};
    }
    // Before Calculate the sheet still shows the sample; after it, the working must give a step
    // for every result the main window shows.
    void followsCalculateAndReset() {
        QFETCH(Method, method);
        QFETCH(QStringList, typed);
        trigger("working");
        reach(method);
        for (int i = 0; i < typed.size(); ++i)
            type(i + 1, typed[i]);
        QCOMPARE(working(), sample);
        trigger("calculate");
        const QString text = working();
        // The working begins with the text of the main window's labelv label.
        QVERIFY(text.startsWith(find<QLabel>(QStringLiteral("labelv"))->text()));
        int shown = 0;
        // Each result field entry gives the label's object name, the prefix before its value and
        // the text it shows when idle.
        for (const FieldInfo& f : fields()) {
            const QLabel* field = find<QLabel>(QLatin1String(f.name));
            const QString prefix = QLatin1String(f.prefix);
            // Hidden fields, fields without a prefix and fields still showing their idle text have
            // no value to look for.
            if (field->isHidden() || prefix.isEmpty() || field->text() == QLatin1String(f.idle))
                continue;
            ++shown;
            // The value is the label text after the prefix; the step's NAME is the prefix without
            // its last character.
            const QString value = field->text().mid(prefix.size());
            QVERIFY2(hasStep(text, prefix.chopped(1), value),
                     qPrintable(field->text() + QLatin1String(" in\n") + text));
        }
        // At least two results must have been checked, so the loop cannot pass without looking at
        // any.
        QVERIFY(shown >= 2);
        // A successful Calculate also gives the drawing a figure.
        QVERIFY(
            !sheetWindow()->findChild<SheetDrawing*>(QStringLiteral("drawing"))->figure().empty());

        // Any result reset empties the sheet: an input change, Clear, another figure.
        type(1, QStringLiteral("1"));
        // Typing "1" into slot 1 changes its text, which is enough to reset the result and empty
        // the sheet.
        QCOMPARE(working(), sample);
        QVERIFY(
            sheetWindow()->findChild<SheetDrawing*>(QStringLiteral("drawing"))->figure().empty());
        // A fresh result is needed before Clear, so that Clear has something to empty.
        trigger("calculate");
        QVERIFY(working() != sample);
        trigger("clear");
        QCOMPARE(working(), sample);
        // Calculates again so that switching to another figure with the Striangle rail entry has a
        // result to reset.
        trigger("calculate");
        QTest::mouseClick(find(QStringLiteral("Striangle")), Qt::LeftButton);
        QCOMPARE(working(), sample);
    }

    // Sides 1, 2 and 3 fail the triangle inequality because 1 + 2 equals 3 rather than exceeding
    // it; the sheet must state the failed condition with its numbers and keep the drawing empty.
    void failureSaysWhyAndDrawsNothing() {
        trigger("working");
        type(1, QStringLiteral("1"));
        type(2, QStringLiteral("2"));
        type(3, QStringLiteral("3"));
        trigger("calculate");
        QVERIFY2(working().contains(QStringLiteral("a + b > c: 1 + 2 > 3 does not hold")),
                 qPrintable(working()));
        QVERIFY(
            sheetWindow()->findChild<SheetDrawing*>(QStringLiteral("drawing"))->figure().empty());
    }

    // The result is calculated before the sheet is opened; opening it must show that working, here
    // the perimeter step C = 12.
    void opensWithTheLastWorking() {
        type(1, QStringLiteral("3"));
        type(2, QStringLiteral("4"));
        type(3, QStringLiteral("5"));
        trigger("calculate");
        trigger("working");
        QVERIFY(hasStep(working(), QStringLiteral("C"), QStringLiteral("12")));
    }

    // The clipboard gets the plain working with one trailing newline, and an image alongside it.
    void copyAllPutsTextAndPicture() {
        calculate345();
        testing::child<QAction>(sheetWindow(), "copysheet")->trigger();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), working() + QLatin1Char('\n'));
        QVERIFY(data->hasImage());
    }

    // A screen reader meets the window by its title, and the working as one read-only
    // document it reads whole, line by line and from the caret.
    void readAsOneDocument() {
        // The window's accessible name is its title; the text browser must report itself as
        // read-only, multi-line editable text named Working.
        calculate345();
        WorkingWindow* w = sheetWindow();
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(frame->text(QAccessible::Name), w->windowTitle());
        auto* view = testing::child<QTextBrowser>(w, "workingtext");
        QAccessibleInterface* doc = QAccessible::queryAccessibleInterface(view);
        QCOMPARE(doc->role(), QAccessible::EditableText);
        QVERIFY(doc->state().readOnly);
        QVERIFY(doc->state().multiLine);
        QCOMPARE(doc->text(QAccessible::Name), QStringLiteral("Working"));
        QAccessibleTextInterface* text = doc->textInterface();
        QVERIFY(text);
        // The accessible text must match the plain working character for character.
        QCOMPARE(text->characterCount(), int(working().size()));
        QCOMPARE(text->text(0, text->characterCount()), working());
        const QStringList lines = working().split(u'\n');
        QVERIFY(lines.size() > 2);
        int start = -1, end = -1;
        // Offset of the first character of the second line: the first line's length plus one for
        // its newline, so a 10-character first line gives 11.
        const int secondLine = int(lines[0].size()) + 1;
        // Asking at an offset inside the second line returns that line; trimmed because the line
        // text can carry its newline, and start must be the line's first offset.
        QCOMPARE(
            text->textAtOffset(secondLine + 1, QAccessible::LineBoundary, &start, &end).trimmed(),
            lines[1]);
        QCOMPARE(start, secondLine);
        // The caret a screen reader moves is the view's own.
        text->setCursorPosition(secondLine);
        QCOMPARE(view->textCursor().position(), secondLine);
        // Selection number 0 from offset 0 to 5 must become the view's own selected text.
        text->setSelection(0, 0, 5);
        QCOMPARE(view->textCursor().selectedText(), working().left(5));
        QCOMPARE(text->selectionCount(), 1);
        // A valid rectangle for the first character means the view reports character geometry.
        QVERIFY(text->characterRect(0).isValid());
    }

    void aRepeatedCalculateLeavesTheTextAsANewFill() {
        // Scrolled down with a selection, then Calculate again: the same working stands at
        // its top with nothing selected, as after any other Calculate.
        calculate345();
        // A small window makes the working overflow so the scroll bar gets a range (checked
        // below); processEvents lets the layout happen first.
        sheetWindow()->resize(400, 300);
        QApplication::processEvents();
        auto* text = testing::child<QTextBrowser>(sheetWindow(), "workingtext");
        const QString before = working();
        // Selects offsets 5 to 40 in the view before scrolling to the bottom.
        QTextCursor selection(text->document());
        selection.setPosition(5);
        selection.setPosition(40, QTextCursor::KeepAnchor);
        text->setTextCursor(selection);
        QScrollBar* scroll = text->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        scroll->setValue(scroll->maximum());
        trigger("calculate");
        // The same inputs give the same text, yet the caret is back at 0 with no selection and the
        // scroll bar at its top.
        QCOMPARE(working(), before);
        QVERIFY(!text->textCursor().hasSelection());
        QCOMPARE(text->textCursor().position(), 0);
        QCOMPARE(scroll->value(), 0);
    }

    void drawingShowsThePaintedFigure() {
        // What the drawing shows, painted again, kept or laid out anew, is what painting the
        // figure straight onto the same kind of surface gives.
        calculate345();
        auto* drawing = sheetWindow()->findChild<SheetDrawing*>(QStringLiteral("drawing"));
        // Grabs what the widget itself paints at its current size.
        const auto shown = [&] {
            QImage image(drawing->size(), QImage::Format_RGB32);
            drawing->render(&image);
            return image;
        };
        // Paints the same figure straight into an image of the same size, resolution, background,
        // font family and palette colours.
        const auto painted = [&] {
            QImage image(drawing->size(), QImage::Format_RGB32);
            // Dots per metre from logical dpi, at 0.0254 m per inch: 96 dpi gives 3779.5, rounded
            // to 3780.
            image.setDotsPerMeterX(qRound(drawing->logicalDpiX() / 0.0254));
            image.setDotsPerMeterY(qRound(drawing->logicalDpiY() / 0.0254));
            const QPalette pal = drawing->palette();
            QPainter painter(&image);
            painter.fillRect(image.rect(), pal.color(QPalette::Base));
            QFont font = drawing->font();
            font.setFamily(art::sansFamily());
            drawing::paintDrawing(
                painter, drawing->figure(), QRectF(image.rect()), font,
                drawing::colours(pal.color(QPalette::Base), pal.color(QPalette::Text)));
            return image;
        };
        const QImage first = shown();
        // The widget's first paint must equal a direct paint of its figure.
        QCOMPARE(first, painted());
        // A repeated Calculate with unchanged inputs must leave the picture unchanged.
        trigger("calculate");
        QCOMPARE(shown(), first);
        // After a resize and the layout it causes, the widget must still match a direct paint at
        // the new size.
        sheetWindow()->resize(sheetWindow()->size() + QSize(60, 40));
        QApplication::processEvents();
        QCOMPARE(shown(), painted());
        // Sides 3, 4 and 6 give a different triangle, so its picture must differ from the first.
        input(3)->clear();
        type(3, QStringLiteral("6"));
        trigger("calculate");
        const QImage other = shown();
        QCOMPARE(other, painted());
        QVERIFY(other != first);
        // New figures one after another, painted over the same kept pixels: each shows the
        // last figure alone.
        for (const char* side : {"5.5", "6.5", "5", "6", "4.5"}) {
            input(3)->clear();
            type(3, QString::fromUtf8(side));
            trigger("calculate");
            QCOMPARE(shown(), painted());
        }
        input(3)->clear();
        type(3, QStringLiteral("6"));
        // Two Calculates in a row for sides 3, 4 and 6 must give the same picture as the earlier
        // one for those sides.
        trigger("calculate");
        trigger("calculate");
        QCOMPARE(shown(), other);
    }

    // Each row gives the file name returned, the filter reported as selected, and the file
    // expected on disk.
    void exportsEveryType_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        // The rows show that an extension in the name decides the type over the selected filter,
        // and that a bare name takes the filter's extension.
        QTest::newRow("pdf") << "sheet.pdf"
                             << "SVG (*.svg)"
                             << "sheet.pdf";
        QTest::newRow("svg") << "sheet.svg"
                             << "PDF (*.pdf)"
                             << "sheet.svg";
        QTest::newRow("png") << "sheet.png"
                             << "PDF (*.pdf)"
                             << "sheet.png";
        QTest::newRow("text") << "sheet.txt"
                              << "PDF (*.pdf)"
                              << "sheet.txt";
        QTest::newRow("no extension takes the type") << "sheet"
                                                     << "SVG (*.svg)"
                                                     << "sheet.svg";
    }
    void exportsEveryType() {
        QFETCH(QString, file);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        calculate345();
        QTemporaryDir dir;
        // The callback stands in the file dialog's place: it sets the selected filter and returns
        // a path inside the temporary directory.
        WorkingWindow sheet(nullptr, [&](QWidget*, FileRequest& request) {
            request.selectedFilter = filter;
            return dir.filePath(file);
        });
        // Fills this separate sheet with the working the main window just calculated.
        sheet.showWorking(window->workspace()->calculation().working());
        // An empty list means the export showed no modal window, so no error message appeared.
        QCOMPARE(testing::answerModals(
                     [&] { testing::child<QAction>(&sheet, "exportsheet")->trigger(); }),
                 QStringList());
        QFile out(dir.filePath(written));
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray bytes = out.readAll();
        const QString suffix = QFileInfo(written).suffix();
        if (suffix == QLatin1String("txt")) {
            // The text export is the plain working plus one trailing newline, as Copy All puts it.
            QCOMPARE(QString::fromUtf8(bytes), working() + QLatin1Char('\n'));
        } else if (suffix == QLatin1String("png")) {
            QVERIFY(!QImage::fromData(bytes, "PNG").isNull());
        } else if (suffix == QLatin1String("svg")) {
            // The triangle is one closed path (back to its start) whose sides are 3 : 4 : 5.
            const QRegularExpression path(QStringLiteral("<path[^>]* d=\"([^\"]*)\""));
            // Captures the x,y pair after each M or L command in a path's data.
            const QRegularExpression point(QStringLiteral("[ML]\\s*([-0-9.e]+),([-0-9.e]+)"));
            std::vector<double> sides;
            for (const auto& m : path.globalMatch(QString::fromUtf8(bytes))) {
                std::vector<QPointF> p;
                for (const auto& q : point.globalMatch(m.captured(1)))
                    p.emplace_back(q.captured(1).toDouble(), q.captured(2).toDouble());
                // A closed triangle has four points with the last equal to the first; other paths
                // are skipped.
                if (p.size() != 4 || p.front() != p.back()) continue;
                for (int i = 0; i < 3; ++i)
                    sides.push_back(QLineF(p[i], p[i + 1]).length());
            }
            // Exactly one closed triangle must be found, giving three sides.
            QCOMPARE(sides.size(), std::size_t(3));
            std::sort(sides.begin(), sides.end());
            // Sorted side ratios are compared, so the check holds at any drawing scale: 3/5 = 0.6
            // and 4/5 = 0.8.
            QVERIFY(std::abs(sides[0] / sides[2] - 0.6) < 1e-3);
            QVERIFY(std::abs(sides[1] / sides[2] - 0.8) < 1e-3);
        } else {
            // A PDF starts with %PDF; its text is checked only where pdftotext can be found,
            // otherwise the row is skipped.
            QVERIFY(bytes.startsWith("%PDF"));
            const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
            if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
            QProcess p;
            p.start(pdftotext, {dir.filePath(written), QStringLiteral("-")});
            // pdftotext is given 20 seconds to write the page text to standard output.
            QVERIFY(p.waitForFinished(20000));
            const QString text = QString::fromUtf8(p.readAllStandardOutput());
            QVERIFY2(text.contains(QStringLiteral("C = a + b + c = 3 + 4 + 5 = 12")),
                     qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("p = 0.5 × (a + b + c) = 0.5 × (3 + 4 + 5) = 6")),
                     qPrintable(text));
        }
    }

    // On paper the lines are as wide as the screen shows them (2 and 1.2 pixels of a
    // 96-dpi screen: 1.5 and 0.9 points) and the angles' arcs as large (22 pixels, 5.8 mm),
    // whatever the resolution: printed to a PDF file (1200 dpi) and exported (300 dpi).
    void paperKeepsTheScreensSizes_data() {
        // The same PDF must come out of the print dialog and out of the export.
        QTest::addColumn<bool>("print");
        QTest::newRow("print to a PDF file") << true;
        QTest::newRow("export as PDF") << false;
    }
    void paperKeepsTheScreensSizes() {
        QFETCH(bool, print);
        calculate345();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
        // This callback ignores the request and always answers with the same file.
        WorkingWindow sheet(nullptr, [&](QWidget*, FileRequest&) { return file; });
        sheet.showWorking(window->workspace()->calculation().working());
        QStringList seen;
        if (print) {
            seen = testing::answerModals(
                [&] { testing::child<QAction>(&sheet, "printsheet")->trigger(); },
                [&](QWidget* shown) {
                    // The dialog's destination "Print to File (PDF)" and its file name.
                    auto* destination = testing::child<QComboBox>(shown, "printers");
                    // The last entry of the printers box is taken as the print-to-file
                    // destination.
                    destination->setCurrentIndex(destination->count() - 1);
                    testing::child<QLineEdit>(shown, "filename")->setText(file);
                    static_cast<QDialog*>(shown)->accept();
                });
            // The print dialog must be the only modal window met.
            QCOMPARE(seen, QStringList{QStringLiteral("printdialog")});
        } else {
            seen = testing::answerModals(
                [&] { testing::child<QAction>(&sheet, "exportsheet")->trigger(); });
            QCOMPARE(seen, QStringList());
        }
        QFile out(file);
        QVERIFY(out.open(QIODevice::ReadOnly));
        // The strokes parsed from the PDF, each with its width, points and whether it is closed.
        const std::vector<testing::PdfStroke> strokes = testing::pdfStrokes(out.readAll());
        QVERIFY(!strokes.empty());
        // thinnest starts at 1e9 so that the first stroke's width replaces it.
        double widest = 0, thinnest = 1e9;
        int arcs = 0;
        for (const testing::PdfStroke& stroke : strokes) {
            widest = std::max(widest, stroke.width);
            thinnest = std::min(thinnest, stroke.width);
            // An arc is an open line of many points: its radius through three of them.
            if (stroke.closed || stroke.points.size() < 5) continue;
            ++arcs;
            // The circle through the first, middle and last points has radius abc / (4K) for area
            // K, which with twiceArea = 2K is abc / (2 × twiceArea).
            const QPointF a = stroke.points.front(), b = stroke.points[stroke.points.size() / 2],
                          c = stroke.points.back();
            const double twiceArea =
                std::abs((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y()));
            const double radius = QLineF(a, b).length() * QLineF(b, c).length() *
                                  QLineF(a, c).length() / (2 * twiceArea);
            // 22 screen pixels at 0.75 point per pixel (72 / 96) is 16.5 points, within 0.3.
            QVERIFY2(std::abs(radius - 22 * 0.75) < 0.3, qPrintable(QString::number(radius)));
        }
        QCOMPARE(arcs, 3); // the triangle's angles
        // 2 pixels × 0.75 gives 1.5 points for the widest line, and 1.2 × 0.75 gives 0.9 for the
        // thinnest.
        QVERIFY2(std::abs(widest - 1.5) < 0.01, qPrintable(QString::number(widest)));
        QVERIFY2(std::abs(thinnest - 0.9) < 0.01, qPrintable(QString::number(thinnest)));
    }

    // A path under folders that do not exist makes the export fail: one exporterror message is
    // shown and no file is made.
    void exportFailureSaysSoAndCancelIsSilent() {
        calculate345();
        QTemporaryDir dir;
        QString answer = dir.filePath(QStringLiteral("missing/folder/sheet.pdf"));
        WorkingWindow sheet(nullptr, [&](QWidget*, FileRequest&) { return answer; });
        sheet.showWorking(window->workspace()->calculation().working());
        QAction* exportAction = testing::child<QAction>(&sheet, "exportsheet");
        QCOMPARE(testing::answerModals([&] { exportAction->trigger(); }),
                 QStringList{QStringLiteral("exporterror")});
        QVERIFY(!QFile::exists(answer));
        // An empty answer counts as a cancelled dialog, and then nothing at all is shown.
        answer.clear();
        QCOMPARE(testing::answerModals([&] { exportAction->trigger(); }), QStringList());
    }

    // Printed to a file, the sheet is saved as an export is: a full disk or a pipe as the
    // output gets the export's message, and nothing is left half-written or waited on.
    void printToFileFailureSaysSo_data() {
        // The two ways writing the printed file can fail: a full disk, or a named pipe at the
        // target path.
        QTest::addColumn<bool>("pipe");
        QTest::newRow("full disk") << false;
        QTest::newRow("pipe") << true;
    }
    void printToFileFailureSaysSo() {
        QFETCH(bool, pipe);
        calculate345();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
        std::optional<testing::DiskFault> fault;
        // mkfifo returns 0 once the named pipe exists at the target path, readable and writable by
        // the owner only.
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else
            fault.emplace(testing::DiskFault::Kind::Full, dir.path());
        WorkingWindow sheet;
        sheet.showWorking(window->workspace()->calculation().working());
        const QStringList seen =
            testing::answerModals([&] { testing::child<QAction>(&sheet, "printsheet")->trigger(); },
                                  [&](QWidget* shown) {
                                      // Any modal window other than the print dialog, here the
                                      // error message, is closed unanswered.
                                      if (shown->objectName() != QLatin1String("printdialog")) {
                                          shown->close();
                                          return;
                                      }
                                      auto* destination =
                                          testing::child<QComboBox>(shown, "printers");
                                      destination->setCurrentIndex(destination->count() - 1);
                                      testing::child<QLineEdit>(shown, "filename")->setText(file);
                                      static_cast<QDialog*>(shown)->accept();
                                  });
        // The print dialog must come first and the export's error message after it, with nothing
        // else.
        QCOMPARE(seen, (QStringList{QStringLiteral("printdialog"), QStringLiteral("exporterror")}));
        // The pipe must still be there and still not be a regular file.
        if (pipe)
            QVERIFY(QFileInfo(file).exists() && !QFileInfo(file).isFile());
        else
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList());
    }

    // Figures too large or too small to draw to scale still export whole files: the PDF
    // ends in its trailer with no infinite or undefined number on its page and reads as
    // text, the SVG holds none either.
    void extremeFiguresExportWholeFiles_data() {
        // Values near the double range's ends: 1.7e308 is close to the largest double, and 1e-300
        // is nearly zero.
        QTest::addColumn<Method>("method");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("cuboid 1e308")
            << Method::CuboidBySides << QStringList{"1e308", "1e308", "1e308"};
        QTest::newRow("rectangle 1e308")
            << Method::RectangleBySides << QStringList{"1e308", "1e308"};
        QTest::newRow("cylinder 1.7e308")
            << Method::CylinderByDiameter << QStringList{"1.7e308", "1"};
        QTest::newRow("cuboid 1e-300")
            << Method::CuboidBySides << QStringList{"1e-300", "1e-300", "1e-300"};
    }
    void extremeFiguresExportWholeFiles() {
        QFETCH(Method, method);
        QFETCH(QStringList, typed);
        // Builds the calculation directly, without any window; input indexes here count from 0.
        Calculation calculation(method);
        for (int i = 0; i < typed.size(); ++i)
            calculation.setInputText(i, typed[i]);
        calculation.calculate();
        const Working& w = calculation.working();
        const QStringList lines = w.lines();
        const drawing::Figure figure = drawing::buildFigure(w);
        QVERIFY(!figure.empty());
        // Matches inf or nan as whole words in any case, as they would print in the files.
        static const QRegularExpression bad(QStringLiteral("\\b(inf|nan)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);

        // Exports at 96 dpi straight to bytes, with no file or dialog.
        const QByteArray pdf = drawing::exportBytes(drawing::ExportType::Pdf, lines, figure, 96);
        // A trailer and a final %%EOF show the PDF was written to its end.
        QVERIFY(pdf.contains("trailer"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        const QList<QByteArray> pages = testing::pdf::contentStreams(pdf);
        QCOMPARE(pages.size(), 1);
        // Every number on the page is a coordinate, a width or a colour: finite and on paper.
        static const QRegularExpression number(QStringLiteral("(?<![\\w/])[-+]?[0-9.]+\\b"));
        for (const auto& m : number.globalMatch(QString::fromLatin1(pages[0]))) {
            bool read = false;
            const double v = m.captured().toDouble(&read);
            // Each number must parse and stay below 1e5 in size to count as a finite position on
            // the page.
            QVERIFY2(read && std::abs(v) < 1e5, qPrintable(m.captured()));
        }
        QVERIFY(!QString::fromLatin1(pages[0]).contains(bad));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (!pdftotext.isEmpty()) {
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
            QFile out(file);
            // The bytes are written whole to a file because pdftotext reads from a path.
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size());
            out.close();
            QProcess p;
            p.start(pdftotext, {file, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(20000));
            // pdftotext must succeed and find the working's first line in the page text.
            QCOMPARE(p.exitCode(), 0);
            QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).contains(lines[0]));
        }

        // The SVG must end with its closing tag and hold no inf or nan.
        const QByteArray svg = drawing::exportBytes(drawing::ExportType::Svg, lines, figure, 96);
        QVERIFY(svg.trimmed().endsWith("</svg>"));
        QVERIFY2(!QString::fromUtf8(svg).contains(bad), svg.constData());
    }

    // A very large sheet draws its figure no larger than a bounded square in the middle of
    // the drawing, on the screen and in the picture Copy All puts, so that neither the time
    // to paint nor the memory kept grows with the window.
    void aHugeSheetKeepsItsDrawingBounded() {
        calculate345();
        const Working& working = window->workspace()->calculation().working();
        // Upper bound, in device pixels, for each side of the inked region and of the copied
        // picture.
        const int most = 4096; // device pixels a side
        SheetDrawing drawing;
        drawing.setFigure(drawing::buildFigure(working));
        // The widget is never shown; it only gets the size before rendering.
        drawing.resize(6000, 6000);
        QImage shown(drawing.size(), QImage::Format_RGB32);
        // Black is painted first, so any pixel the drawing leaves unpainted counts as ink and
        // would push the inked region past the bound.
        shown.fill(Qt::black);
        drawing.render(&shown);
        const QRgb ground = drawing.palette().color(QPalette::Base).rgb();
        QRect inked;
        // Collects the bounding rectangle of every pixel not in the background colour.
        for (int y = 0; y < shown.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x)
                if (row[x] != ground) inked |= QRect(x, y, 1, 1);
        }
        QVERIFY(!inked.isEmpty());
        QVERIFY2(inked.width() <= most && inked.height() <= most,
                 qPrintable(QStringLiteral("%1 x %2").arg(inked.width()).arg(inked.height())));
        // The inked centre's x must be more than 2700, the drawing's centre x of 3000 less 300.
        QVERIFY(QRect(0, 0, 6000, 6000).center().x() - inked.center().x() < 300);

        WorkingWindow sheet;
        sheet.showWorking(working);
        // Hidden, the window lays nothing out: the drawing is given the size it would get.
        sheet.resize(6000, 6000);
        // Sizing the hidden sheet alone would leave the drawing at its old size, so the drawing is
        // sized too.
        testing::child<SheetDrawing>(&sheet, "drawing")->resize(6000, 6000);
        testing::child<QAction>(&sheet, "copysheet")->trigger();
        // Copy All's picture must also stay within the bound on each side.
        const QImage copied =
            qvariant_cast<QImage>(QApplication::clipboard()->mimeData()->imageData());
        QVERIFY(!copied.isNull());
        QVERIFY(copied.width() <= most && copied.height() <= most);
    }

    // The dialog offers the types in the user's language, and the type chosen there still
    // gives a name without an extension its own.
    void translatedTypesChooseTheType() {
        // Only the SVG and Text filters are translated; PDF and PNG keep their English text.
        const testing::FakeTranslator german(
            {{QStringLiteral("SVG (*.svg)"), QStringLiteral("SVG-Grafik (*.svg)")},
             {QStringLiteral("Text (*.txt)"), QStringLiteral("Textdatei (*.txt)")}});
        calculate345();
        QTemporaryDir dir;
        QString offered;
        // Records the offered filter and reports the translated text filter as chosen, returning a
        // name with no extension.
        WorkingWindow sheet(nullptr, [&](QWidget*, FileRequest& request) {
            offered = request.filter;
            request.selectedFilter = QStringLiteral("Textdatei (*.txt)");
            return dir.filePath(QStringLiteral("sheet"));
        });
        sheet.showWorking(window->workspace()->calculation().working());
        QCOMPARE(testing::answerModals(
                     [&] { testing::child<QAction>(&sheet, "exportsheet")->trigger(); }),
                 QStringList());
        // Filters are offered in the order PDF, SVG, PNG, Text, joined by ";;", each in its
        // translated form where one exists.
        QCOMPARE(offered, QStringLiteral("PDF (*.pdf);;SVG-Grafik (*.svg);;PNG (*.png);;"
                                         "Textdatei (*.txt)"));
        // The translated filter still adds .txt to the bare name and writes the plain working.
        QFile out(dir.filePath(QStringLiteral("sheet.txt")));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(out.readAll()), working() + QLatin1Char('\n'));
    }
};

// QTEST_MAIN supplies main, creates the application and runs every test slot; the moc include is
// needed because the Q_OBJECT class sits in this file.
QTEST_MAIN(TestWorkingWindow)
#include "test_working_window.moc"
