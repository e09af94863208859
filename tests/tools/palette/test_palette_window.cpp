/*
 * Widget tests of the palette window, driven through its board, actions and the options window.
 * Each test gets a fresh settings store, options window, last-position record, temporary folder
 * and PaletteWindow, built in init and destroyed in cleanup. File dialogs are replaced by hooks:
 * they answer with answerPath and answerFilter, record the folder and filter asked for, and
 * collect messages in notices. The tests send synthetic mouse movements straight to the board,
 * trigger actions by object name and change settings through the options window's named controls.
 * They then compare the board image pixel by pixel, for drawing, erasing, the overlay, undo and
 * redo, and saving and opening files.
 */
#include "common/ui/pictures.h"
#include "common/wholefile.h"
#include "options/mainwindowlook.h"
#include "options/optionswindow.h"
#include "options/sharedsettings.h"
#include "tests/shared/diskfault.h"
#include "tests/shared/files.h"
#include "tests/shared/nolook.h"
#include "tests/shared/windowtesting.h"
#include "tools/palette/board.h"
#include "tools/palette/palettewindow.h"
#include "tools/palette/picturefile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace geo;
using namespace geo::palette;

namespace {

using testing::NoLook;

// Colours the tests look for among the board's pixels; the board starts white and the pen starts
// black.
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor red(255, 0, 0);

using testing::DiskFault;
using testing::writeAll;

// A picture in which every pixel differs from its neighbours.
QImage noisePicture(QSize size, quint32 seed) {
    // A fixed seed gives the same picture on every run. Each pixel takes a random value with its
    // alpha bits set to full.
    QImage noise(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | 0xFF000000u);
    return noise;
}

// The parts of a widget its paint events have covered since `area` was last emptied.
class PaintedArea : public QObject {
public:
    // Watches the widget's events through this object's eventFilter.
    explicit PaintedArea(QWidget* widget) { widget->installEventFilter(this); }
    QRegion area;

protected:
    // Adds each paint event's region to area, and returns false so the widget still handles the
    // event and paints.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) area += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

class TestPaletteWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<options::SettingsStore> store;
    // The look handed to the options window.
    NoLook look;
    std::unique_ptr<options::OptionsWindow> optionsWindow;
    // The window writes the board position of each movement here, so tests read positions from it
    // directly.
    LastPosition last;
    std::unique_ptr<PaletteWindow> window;
    // Owned by window; set again in each init.
    Board* board = nullptr;
    // Holds the files a test saves and opens; it is deleted with its contents in cleanup.
    std::unique_ptr<QTemporaryDir> dir;

    // What the injected file dialog answers, and what it was asked.
    QString answerPath;
    // Copied into the request's selectedFilter, as if the user had picked that filter.
    QString answerFilter;
    // The start folder and filter list of the last dialog request.
    QString askedFolder;
    QString askedFilter;
    // How many times the choose hook was called.
    int dialogs = 0;
    // Messages that reached the tell hook.
    QStringList notices;

    // Finds a control in the options window by object name. The caller's source location is passed
    // on to testing::child.
    template <class T = QWidget>
    T* option(const char* name,
              std::source_location where = std::source_location::current()) const {
        return testing::child<T>(optionsWindow.get(), name, where);
    }
    void trigger(const char* name, std::source_location where = std::source_location::current()) {
        // Runs an action of the palette window, found by object name, as a menu or shortcut would.
        testing::child<QAction>(window.get(), name, where)->trigger();
    }
    // Sends a MouseMove straight to the board with the given buttons held. No press event is ever
    // sent, so a stroke begins with a movement that has buttons.
    void move(QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), board->mapToGlobal(QPointF(at)),
                          Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(board, &event);
    }
    // A stroke as the user makes one: the pointer rests at `from`, then moves to `to`
    // with the buttons held.
    void stroke(QPoint from, QPoint to, Qt::MouseButtons buttons) {
        // Resting at `from` without buttons lets the board record it as the last position. The
        // four steps then reach `to` in quarters: from (40, 40) to (300, 40) the pointer passes x
        // = 105, 170, 235 and 300.
        move(from);
        for (int i = 1; i <= 4; ++i)
            move(from + (to - from) * i / 4, buttons);
    }
    // Counts matching pixels over the whole board image; count(white) == pixels() means the board
    // is blank.
    int count(const QColor& colour) const {
        const QImage image = board->image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    }
    int pixels() const { return board->width() * board->height(); }
    // The pixels of a colour in one column of the board: a horizontal line's width.
    int thickness(int x, const QColor& colour) const {
        // Counts matching pixels in column x.
        const QImage image = board->image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += image.pixelColor(x, y) == colour;
        return n;
    }
    QColor at(int x, int y) const { return board->image().pixelColor(x, y); }
    // Whether the colour is within a pixel of the point (lines at fractional positions).
    bool near(QPointF p, const QColor& colour) const {
        // Looks in the 3 x 3 pixels around the point, with the point truncated to whole pixels.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (at(int(p.x()) + dx, int(p.y()) + dy) == colour) return true;
        return false;
    }
    // A black stroke at the default width 3. Then blue is set to 200 and the width to 9 for a
    // diagonal stroke; later strokes in the same test keep that colour.
    void drawSomething() {
        stroke({40, 40}, {300, 40}, Qt::LeftButton);
        option<QLineEdit>("ttb")->setText(QStringLiteral("200"));
        option<QSlider>("sddrawwidth")->setValue(9);
        stroke({60, 300}, {420, 90}, Qt::LeftButton);
    }
    QString file(const char* name) const { return dir->filePath(QLatin1String(name)); }
    QByteArray contents(const QString& path) const {
        QFile f(path);
        // An unreadable or missing file gives an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // The store comes first because the options window and the palette window both take it by
    // reference. The choose hook returns answerPath, so leaving it empty acts as a cancelled
    // dialog.
    void init() {
        store = std::make_unique<options::SettingsStore>();
        optionsWindow = std::make_unique<options::OptionsWindow>(*store, look);
        last = {};
        answerPath.clear();
        answerFilter.clear();
        dialogs = 0;
        notices.clear();
        dir = std::make_unique<QTemporaryDir>();
        FileDialogs dialogsHooks;
        dialogsHooks.choose = [this](QWidget*, FileRequest& request) {
            ++dialogs;
            askedFolder = request.start;
            askedFilter = request.filter;
            request.selectedFilter = answerFilter;
            return answerPath;
        };
        dialogsHooks.tell = [this](QWidget*, const QString&, const QString& message) {
            notices << message;
        };
        window = std::make_unique<PaletteWindow>(
            *store, last, [this] { optionsWindow->showTab(options::OptionsTab::Palette); },
            dialogsHooks);
        // The test waits until the window is on screen before it takes the board and sends events.
        window->present();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        board = window->board();
    }
    // The window goes first, then the options window and store it refers to; the temporary folder
    // and its files go last.
    void cleanup() {
        window.reset();
        optionsWindow.reset();
        store.reset();
        dir.reset();
    }

    void windowAndMenus() {
        QCOMPARE(window->objectName(), QStringLiteral("frmPalette"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Palette"));
        QCOMPARE(board->objectName(), QStringLiteral("board"));
        QCOMPARE(board->cursor().shape(), Qt::CrossCursor);
        // 479 x 362 pixels at 15 twips per pixel.
        QCOMPARE(board->size(), QSize(479, 362)); // 7185 x 5430 twips
        QCOMPARE(board->drawWidth(), 3);
        QCOMPARE(count(white), pixels());
        // icon tells whether the action must carry an icon.
        struct Entry {
            const char* name;
            const char* caption;
            QKeySequence shortcut;
            bool icon;
        };
        // clang-format off
        const Entry entries[] = {
            {"new",         "New(&N)",        QKeySequence(Qt::CTRL | Qt::Key_N),       true},
            {"undo",        "Undo(&U)",       QKeySequence(Qt::CTRL | Qt::Key_Z),       true},
            {"redo",        "Redo(&R)",       QKeySequence(Qt::CTRL | Qt::Key_Y),       false},
            {"open",        "Open(&O)",       QKeySequence(Qt::CTRL | Qt::Key_O),       true},
            {"save",        "Save As(&E)",    QKeySequence(Qt::CTRL | Qt::Key_E),       true},
            {"quit",        "Exit(&X)",       QKeySequence(Qt::CTRL | Qt::Key_Q),       false},
            {"coordinates", "Coordinate(&C)", QKeySequence(),                           false},
            {"clear",       "Clear(&L)",      QKeySequence(Qt::SHIFT | Qt::Key_Delete), false},
            {"options",     "Options(&O)...", QKeySequence(),                           false},
        };
        // clang-format on
        for (const Entry& e : entries) {
            auto* action = testing::child<QAction>(window.get(), e.name);
            QCOMPARE(action->text(), QLatin1String(e.caption));
            QCOMPARE(action->shortcut(), e.shortcut);
            QCOMPARE(!action->icon().isNull(), e.icon);
        }
        // The board follows the window.
        window->resize(window->width() + 40, window->height() + 30);
        QTRY_COMPARE(board->size(), QSize(519, 392));
        QCOMPARE(count(white), pixels());
    }

    void undoAndRedoStrokes() {
        QCOMPARE(testing::child<QAction>(window.get(), "redo")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
        QStringList order;
        for (QAction* entry : testing::child<QMenu>(window.get(), "edit")->actions())
            order << (entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
        QCOMPARE(order.join(u' '), QStringLiteral("undo redo - coordinates - clear"));
        // Undo starts disabled because nothing has been recorded yet.
        QVERIFY(!testing::child<QAction>(window.get(), "undo")->isEnabled());

        drawSomething();
        const QImage drawn = board->image();
        stroke({30, 200}, {450, 260}, Qt::LeftButton);
        // The release ends the stroke, so it becomes one undo step.
        QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(450, 260));
        const QImage stroked = board->image();
        QVERIFY(stroked != drawn);
        // Key shortcuts reach the actions only while the window is active.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(board->image(), drawn); // pixel for pixel
        QTest::keyClick(board, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(board->image(), stroked);
        QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Shift+Z is the second Redo shortcut, so the undone stroke comes back.
        QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(board->image(), stroked);
        // A new stroke after Undo leaves nothing to redo.
        trigger("undo");
        stroke({30, 330}, {450, 330}, Qt::RightButton);
        const QImage erased = board->image();
        QVERIFY(!testing::child<QAction>(window.get(), "redo")->isEnabled());
        trigger("redo");
        QCOMPARE(board->image(), erased);
        trigger("undo");
        QCOMPARE(board->image(), drawn);
        // A stroke back over the one before, in another colour, is taken back on its own.
        stroke({100, 100}, {300, 200}, Qt::LeftButton);
        QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(300, 200));
        const QImage there = board->image();
        // Only the green channel changes, so the pen now draws a new colour back over the earlier
        // path.
        option<QLineEdit>("ttg")->setText(QStringLiteral("160"));
        stroke({300, 200}, {100, 100}, Qt::LeftButton);
        QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(board->image() != there);
        trigger("undo");
        QCOMPARE(board->image(), there);
    }

    void undoNewOpenClearAndTheOverlay() {
        drawSomething();
        const QImage drawn = board->image();
        // New, Open, Coordinates and Clear are each one undo step. Undo walks back through them in
        // reverse order, and Redo walks forward again.
        trigger("new");
        trigger("undo");
        QCOMPARE(board->image(), drawn);
        QImage photo(600, 500, QImage::Format_RGB32);
        photo.fill(Qt::green);
        answerPath = file("photo.png");
        QVERIFY(photo.save(answerPath));
        trigger("open");
        const QImage opened = board->image();
        QCOMPARE(at(10, 10), QColor(Qt::green));
        trigger("coordinates");
        const QImage overlaid = board->image();
        trigger("clear");
        trigger("undo");
        QCOMPARE(board->image(), overlaid);
        trigger("undo"); // the overlay was one step
        QCOMPARE(board->image(), opened);
        trigger("undo");
        QCOMPARE(board->image(), drawn);
        // Opening recorded a new change after New was undone, so the two redos reach the overlay
        // rather than New.
        trigger("redo");
        trigger("redo");
        QCOMPARE(board->image(), overlaid);
        // The scale stays centred whatever Undo takes back.
        QVERIFY(board->scale().centred());
    }

    // A stroke after New is taken back to white; after Undo brings back what New replaced,
    // or after a picture is opened, a stroke is taken back to that instead.
    void strokesAfterNewAreTakenBackExactly() {
        drawSomething();
        const QImage drawn = board->image();
        trigger("new");
        const QImage blank = board->image();
        stroke({30, 200}, {450, 260}, Qt::LeftButton);
        QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(450, 260));
        const QImage stroked = board->image();
        trigger("undo");
        QCOMPARE(board->image(), blank);
        trigger("redo");
        QCOMPARE(board->image(), stroked);
        // The first Undo removes the stroke and the second removes New, bringing back `drawn`.
        trigger("undo");
        trigger("undo");
        QCOMPARE(board->image(), drawn);
        // This stroke goes over the drawing that Undo brought back, so it is taken back to that
        // drawing, not to white.
        stroke({40, 60}, {420, 100}, Qt::LeftButton);
        QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(420, 100));
        QVERIFY(board->image() != drawn);
        trigger("undo");
        QCOMPARE(board->image(), drawn);

        trigger("new");
        const QImage noise = noisePicture(board->size(), 3);
        answerPath = file("noise.png");
        QVERIFY(noise.save(answerPath));
        // The stroke goes over noise, so only an exact copy of the pixels it covered restores the
        // picture.
        trigger("open");
        QCOMPARE(board->image(), noise);
        stroke({30, 200}, {450, 260}, Qt::LeftButton);
        QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(450, 260));
        trigger("undo");
        QCOMPARE(board->image(), noise);
    }

    // New after a picture larger than the board: white wherever the board grows to, strokes
    // there are taken back to white, and Undo of New brings back the whole picture.
    void newAfterALargerPicture() {
        // The picture is larger than the board; the red pixel at (700, 550) lies beyond the
        // board's first size.
        QImage photo(760, 600, QImage::Format_RGB32);
        photo.fill(Qt::green);
        photo.setPixel(700, 550, qRgb(255, 0, 0));
        answerPath = file("large.png");
        QVERIFY(photo.save(answerPath));
        trigger("open");
        QCOMPARE(at(10, 10), QColor(Qt::green));
        trigger("new");
        QCOMPARE(count(white), pixels());
        // The board grows by the same 260 x 220 to 739 x 582. The area it grows into is white
        // after New, not the old picture.
        window->resize(window->width() + 260, window->height() + 220);
        QTRY_COMPARE(board->size(), QSize(739, 582));
        QCOMPARE(count(white), pixels());
        const QImage blank = board->image();
        stroke({600, 500}, {720, 560}, Qt::LeftButton);
        QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(720, 560));
        QCOMPARE(at(720, 560), black);
        trigger("undo");
        QCOMPARE(board->image(), blank);
        // Undo of New restores the whole picture as far as the board now reaches, including the
        // red pixel.
        trigger("undo");
        QCOMPARE(board->image(), photo.copy(board->rect()));
    }

    // Undo keeps what a stroke found wherever it went: over a picture in which every pixel
    // differs, back over its own path in all four directions, with repaints between the
    // movements, and when the board grew in the middle of it.
    void aWanderingStrokeIsTakenBackExactly() {
        const QImage noise = noisePicture({479, 362}, 7);
        answerPath = file("noise.png");
        QVERIFY(noise.save(answerPath));
        trigger("open");
        const QImage opened = board->image();
        QCOMPARE(opened, noise);
        // A width of 20 makes each movement cover many noise pixels.
        option<QSlider>("sddrawwidth")->setValue(20);
        const QPoint path[] = {{240, 180}, {400, 190}, {410, 330}, {60, 320},
                               {30, 20},   {250, 40},  {240, 350}, {470, 5}};
        move(path[0]);
        // Letting the event loop run between movements allows repaints in the middle of the
        // stroke.
        for (const QPoint& to : path) {
            move(to, Qt::LeftButton);
            QApplication::processEvents();
        }
        QTest::mouseRelease(board, Qt::LeftButton, {}, path[7]);
        const QImage stroked = board->image();
        QVERIFY(stroked != opened);
        trigger("undo");
        QCOMPARE(board->image(), opened);
        trigger("redo");
        QCOMPARE(board->image(), stroked);

        // The second stroke starts before the resize and ends in the area the board grew by: 479 +
        // 60 by 362 + 40.
        move({100, 100});
        move({200, 120}, Qt::LeftButton);
        window->resize(window->width() + 60, window->height() + 40);
        QApplication::processEvents();
        QCOMPARE(board->size(), QSize(539, 402));
        move({520, 390}, Qt::LeftButton);
        QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(520, 390));
        QVERIFY(board->image().pixelColor(520, 390) == black);
        trigger("undo");
        const QImage undone = board->image();
        // After Undo the board keeps its new size. The old area equals the first stroke's result,
        // and the grown area is white again.
        QCOMPARE(undone.copy(stroked.rect()), stroked);
        QCOMPARE(undone.pixelColor(520, 390), white);
    }

    // What a stroke draws shows at each turn of the event loop, not only once it ends.
    void aStrokeShowsWhileItIsDrawn() {
        // Pending paints are flushed before area is emptied, so only the paints caused by each
        // stroke movement are counted.
        PaintedArea painted(board);
        move({100, 100});
        QApplication::processEvents();
        painted.area = {};
        move({300, 200}, Qt::LeftButton);
        // No release is sent; the segment's bounding rectangle must be repainted within the event
        // loop's turns.
        QTRY_VERIFY((QRegion(QRect(QPoint(100, 100), QPoint(300, 200))) - painted.area).isEmpty());
        painted.area = {};
        move({60, 300}, Qt::LeftButton);
        // The second segment runs from (300, 200) back to (60, 300), so its rectangle spans those
        // corners.
        QTRY_VERIFY((QRegion(QRect(QPoint(60, 200), QPoint(300, 300))) - painted.area).isEmpty());
        QCOMPARE(at(60, 300), black);
    }

    void fiftyStepsBack() {
        std::vector<QImage> after;
        after.push_back(board->image());
        // after[i] holds the board after i strokes. The movement to (5, 5) carries no buttons.
        for (int i = 0; i < 60; ++i) {
            stroke({20 + 7 * i, 20}, {20 + 7 * i, 340}, Qt::LeftButton);
            move({5, 5});
            after.push_back(board->image());
        }
        for (int i = 0; i < 50; ++i)
            trigger("undo");
        // Fifty undos from 60 strokes reach after[10], so at least fifty steps are kept.
        QCOMPARE(board->image(), after[10]);
        for (int i = 0; i < 50; ++i)
            trigger("redo");
        QCOMPARE(board->image(), after[60]);
        // 1 << 20 is one mebibyte.
        QVERIFY(board->history().bytes() < 1 << 20); // strokes on white keep little
    }

    void leftDragDrawsThePenAtTheWidth() {
        // The first movement after the start comes from (0, 0): it draws nothing.
        move({100, 100}, Qt::LeftButton);
        QCOMPARE(count(white), pixels());
        QCOMPARE(last.x, 1500);
        QCOMPARE(last.y, 1500);
        stroke({100, 100}, {300, 100}, Qt::LeftButton);
        QCOMPARE(thickness(200, black), 3);
        // Only pure black and white pixels exist, so the line's edges are not blended.
        QCOMPARE(count(black) + count(white), pixels()); // copy mode, no antialiasing
        QCOMPARE(at(200, 100), black);
        // A movement from the left edge (x = 0) draws nothing either.
        move({0, 200});
        move({150, 200}, Qt::LeftButton);
        // Column 75 is halfway along the movement that started at x = 0.
        QCOMPARE(thickness(75, black), 0);
    }

    void rightDragErasesOnlyWithTheEraser() {
        // Width 20, so the black line is 20 pixels thick and the eraser stroke is 20 pixels wide.
        option<QSlider>("sddrawwidth")->setValue(20);
        stroke({50, 100}, {400, 100}, Qt::LeftButton);
        QCOMPARE(thickness(200, black), 20);
        // The eraser option starts on, so a right drag paints white and clears column 200
        // completely while x = 150 stays black.
        stroke({200, 40}, {200, 160}, Qt::RightButton);
        QCOMPARE(at(200, 100), white);
        QCOMPARE(thickness(200, black), 0);
        QCOMPARE(at(150, 100), black);
        // With the eraser off, a right drag draws nothing and column 300 keeps its 20 black
        // pixels.
        option<QCheckBox>("ck_palette_eraser")->setChecked(false);
        stroke({300, 40}, {300, 160}, Qt::RightButton);
        QCOMPARE(thickness(300, black), 20);
    }

    void otherButtonsDrawNothing() {
        // Two buttons together, or the middle button alone, give Stroke::None, so the board stays
        // white.
        stroke({50, 100}, {400, 100}, Qt::LeftButton | Qt::RightButton);
        stroke({50, 150}, {400, 150}, Qt::LeftButton | Qt::MiddleButton);
        stroke({50, 200}, {400, 200}, Qt::MiddleButton);
        QCOMPARE(count(white), pixels());
    }

    void overlayCrossesAtTheCentre() {
        trigger("coordinates");
        QVERIFY(board->scale().centred());
        QCOMPARE(board->drawWidth(), 3); // back to the settings' width
        // The centre is 479 / 2 = 239.5 and 362 / 2 = 181; an arrowhead stroke reaches 100 twips,
        // which is 100 / 15 pixels.
        const qreal cx = 239.5, cy = 181, arrow = 100.0 / 15;
        for (QPointF p : {QPointF(2, cy), QPointF(100, cy), QPointF(476, cy), QPointF(cx, 2),
                          QPointF(cx, 300), QPointF(cx, 359), QPointF(cx, cy)})
            QVERIFY2(near(p, black), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // Arrowheads on the positive ends: right on the x axis, top on the y axis.
        QVERIFY(near({479 - arrow, cy - arrow}, black));
        // The x arrowhead sits at the right edge, and the y arrowhead at the top (pixel row 0).
        QVERIFY(near({479 - arrow, cy + arrow}, black));
        QVERIFY(near({cx + arrow, arrow}, black));
        QVERIFY(near({cx - arrow, arrow}, black));
        // The negative ends, at the left edge and the bottom, have no arrowhead.
        QVERIFY(!near({arrow, cy - arrow}, black)); // none on the negative ends
        QVERIFY(!near({cx + arrow, 362 - arrow}, black));
        // The axes are 2 wide.
        QCOMPARE(thickness(100, black), 2);
        // Positions now count from the centre, y upward.
        move({300, 100});
        QCOMPARE(last.x, 908); // 300 * 15 - 3592.5, halves to even
        // y = 2715 - 100 * 15 = 1215.
        QCOMPARE(last.y, 1215);
        stroke({300, 100}, {400, 100}, Qt::LeftButton);
        // Column 350 crosses both the new 3-wide stroke at y = 100 and the 2-wide x axis at y =
        // 181.
        QCOMPARE(thickness(350, black), 3 + 2);
        // Clear and New empty the board; the scale stays.
        trigger("clear");
        QCOMPARE(count(white), pixels());
        QVERIFY(board->scale().centred());
        // The stroke gives New something to clear.
        stroke({300, 100}, {400, 100}, Qt::LeftButton);
        trigger("new");
        QCOMPARE(count(white), pixels());
        move({240, 181});
        QCOMPARE(last.x, 8); // 15 twips right of the centre, rounded half to even
        QCOMPARE(last.y, 0);
    }

    void optionsColourAppliesToTheNextStroke() {
        // Setting the red text alone is enough; the next stroke uses it.
        option<QLineEdit>("ttr")->setText(QStringLiteral("255"));
        stroke({50, 100}, {400, 100}, Qt::LeftButton);
        QCOMPARE(at(200, 100), red);
        // A colour text that is no number keeps the previous pen colour.
        option<QLineEdit>("ttg")->setText(QStringLiteral("abc"));
        // The store keeps the text as typed; only the pen ignores it.
        QCOMPARE(store->current().colourText(options::Channel::Green), QStringLiteral("abc"));
        stroke({50, 200}, {400, 200}, Qt::LeftButton);
        QCOMPARE(at(200, 200), red);
        option<QLineEdit>("ttg")->setText(QStringLiteral("128"));
        stroke({50, 300}, {400, 300}, Qt::LeftButton);
        QCOMPARE(at(200, 300), QColor(255, 128, 0));
        // Settings reach the board while the options window stays hidden and nothing is saved.
        QVERIFY(!optionsWindow->isVisible()); // without "Save and Quit"
    }

    void sliderWidthReachesTheNextStroke() {
        option<QSlider>("sddrawwidth")->setValue(20);
        // The slider updates the width text and the board together.
        QCOMPARE(option<QLineEdit>("txtdrawwidth")->text(), QStringLiteral("20"));
        QCOMPARE(board->drawWidth(), 20);
        stroke({50, 100}, {400, 100}, Qt::LeftButton);
        QCOMPARE(thickness(200, black), 20);
        // Reset discards the settings; the next movement creates them with width 3.
        option<QLineEdit>("ttr")->setText(QStringLiteral("255"));
        option<QPushButton>("cancel")->click();
        QCOMPARE(board->drawWidth(), 20);
        stroke({50, 250}, {400, 250}, Qt::LeftButton);
        QCOMPARE(board->drawWidth(), 3);
        // Column 300 now holds the 3-wide new line plus the 20-wide first one.
        QCOMPARE(thickness(300, black), 3 + 20);
    }

    void optionsMenuShowsThePaletteTab() {
        // The "options" action runs the callback given in init, which opens the Palette tab. Only
        // the palette's controls are visible then.
        trigger("options");
        QVERIFY(optionsWindow->isVisible());
        QVERIFY(option("ttr")->isVisible());
        QVERIFY(option("sddrawwidth")->isVisible());
        QVERIFY(option("ck_palette_eraser")->isVisible());
        QVERIFY(!option("opttrigonometricfunctions(0)")->isVisible());
        QVERIFY(!option("txt")->isVisible());
    }

    void saveThenOpen_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("lossy");
        // clang-format off
        QTest::newRow("png")            << "PNG (*.png)"  << "a.png" << "a.png"  << QByteArray("png")  << false;
        QTest::newRow("bmp")            << "BMP (*.bmp)"  << "a.bmp" << "a.bmp"  << QByteArray("bmp")  << false;
        QTest::newRow("jpeg")           << "JPEG (*.jpg)" << "a.jpg" << "a.jpg"  << QByteArray("jpeg") << true;
        QTest::newRow("extension wins") << "JPEG (*.jpg)" << "b.PNG" << "b.PNG"  << QByteArray("png")  << false;
        QTest::newRow("no extension")   << "BMP (*.bmp)"  << "c"     << "c.bmp"  << QByteArray("bmp")  << false;
        // clang-format on
    }
    void saveThenOpen() {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        QFETCH(bool, lossy);
        drawSomething();
        const QImage drawn = board->image();
        answerPath = dir->filePath(name);
        answerFilter = filter;
        trigger("save");
        // The dialog starts in the pictures folder and offers JPEG, BMP and PNG in that order.
        QCOMPARE(askedFolder, dialogStartFolder(UserFolder::Pictures));
        QCOMPARE(askedFilter, QStringLiteral("JPEG (*.jpg);;BMP (*.bmp);;PNG (*.png)"));
        QVERIFY(notices.isEmpty());
        const QString path = dir->filePath(written);
        QImageReader reader(path);
        // QImageReader detects the format from the file contents, so this checks the bytes written
        // rather than the name.
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), board->size());

        trigger("new");
        QCOMPARE(count(white), pixels());
        answerPath = path;
        trigger("open");
        const QImage opened = board->image();
        QCOMPARE(opened.size(), drawn.size());
        // PNG and BMP give the drawing back exactly, JPEG what its codec makes of it.
        QImage expected = drawn;
        // For JPEG the expected picture is the saved file decoded again, converted to the board's
        // RGB32 format.
        if (lossy)
            expected = QImage::fromData(contents(path)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(opened, expected);
        qint64 error = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor a = drawn.pixelColor(x, y), b = opened.pixelColor(x, y);
                error += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                         std::abs(a.blue() - b.blue());
            }
        // Lossy files may differ by up to 2 per channel on average; the others must not differ at
        // all.
        QVERIFY2(error <= (lossy ? 2 : 0) * 3 * qint64(pixels()),
                 qPrintable(QString::number(error)));
        // Drawing goes on over the opened picture, and Clear removes the picture.
        stroke({100, 330}, {400, 330}, Qt::LeftButton);
        // The pen still draws in the blue 200 that drawSomething set.
        QCOMPARE(at(200, 330), QColor(0, 0, 200));
        trigger("clear");
        QCOMPARE(count(white), pixels());
    }

    void largePictureShowsFromItsCorner() {
        QImage photo(2400, 1800, QImage::Format_RGB32);
        photo.fill(Qt::green);
        // Marks at the picture's top-left and at (478, 361), the board's last pixel.
        photo.setPixelColor(10, 10, Qt::blue);
        photo.setPixelColor(478, 361, Qt::red);
        answerPath = file("photo.png");
        QVERIFY(photo.save(answerPath));
        trigger("open");
        QCOMPARE(at(10, 10), QColor(Qt::blue));
        QCOMPARE(at(478, 361), red);
        QCOMPARE(at(200, 200), QColor(Qt::green));
        // A small picture leaves white around it.
        answerPath = file("small.bmp");
        // Only the 50 x 40 top-left corner is saved, as BMP.
        QVERIFY(photo.copy(0, 0, 50, 40).save(answerPath));
        trigger("open");
        QCOMPARE(at(10, 10), QColor(Qt::blue));
        QCOMPARE(at(60, 60), white);
        QCOMPARE(at(478, 361), white);
    }

    void cancelTouchesNothing() {
        drawSomething();
        const QImage drawn = board->image();
        // An empty answer acts as a cancelled dialog for both Save and Open.
        answerPath.clear();
        trigger("save");
        trigger("open");
        // Both dialogs were asked, yet the board, the folder and the notices are unchanged.
        QCOMPARE(dialogs, 2);
        QCOMPARE(board->image(), drawn);
        QVERIFY(QDir(dir->path()).isEmpty());
        QVERIFY(notices.isEmpty());
    }

    void unreadableFilesLeaveTheBoard_data() {
        QTest::addColumn<QString>("name");
        // Rows with empty data write no file, so Open finds nothing at that path.
        QTest::addColumn<QByteArray>("data"); // empty: no such file
        QImage image(200, 150, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        const QByteArray png = encodePicture(image, PictureType::Png);
        const QByteArray jpeg = encodePicture(image, PictureType::Jpeg);
        QTest::newRow("missing") << "missing.png" << QByteArray();
        // Half a PNG and nine tenths of a JPEG.
        QTest::newRow("cut png") << "cut.png" << png.left(png.size() / 2);
        QTest::newRow("cut jpeg") << "cut.jpg" << jpeg.left(jpeg.size() * 9 / 10);
        QTest::newRow("text") << "text.bmp" << QByteArray("no picture at all");
        QByteArray broken = png;
        broken[20] = char(broken[20] ^ 0x7F); // the header's checksum no longer matches
        QTest::newRow("corrupt png") << "broken.png" << broken;
    }
    // Every row must leave the board unchanged without showing a message.
    void unreadableFilesLeaveTheBoard() {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        answerPath = dir->filePath(name);
        if (!data.isEmpty()) QVERIFY(writeAll(answerPath, data));
        drawSomething();
        const QImage drawn = board->image();
        trigger("open");
        QCOMPARE(board->image(), drawn);
        QVERIFY(notices.isEmpty());
    }

    void failedSaveKeepsTheExistingFile() {
        const QString path = file("kept.png");
        QVERIFY(writeAll(path, "the old picture"));
        drawSomething();
        answerPath = path;
        answerFilter = QStringLiteral("PNG (*.png)");
        {
            // The folder is read-only only while this scope lasts, that is, during the save.
            DiskFault readOnly(DiskFault::Kind::ReadOnly, dir->path());
            trigger("save");
        }
        QCOMPARE(contents(path), QByteArray("the old picture"));
        // The save leaves no other file behind in the folder.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.png")});
        QCOMPARE(notices.size(), 1);
        // The single message names the path with the platform's separators.
        QVERIFY(notices[0].contains(QDir::toNativeSeparators(path)));
    }

    void saveIntoAMissingFolderTellsTheUser() {
        answerPath = file("gone/a.png");
        trigger("save");
        QCOMPARE(notices.size(), 1);
        // The save reports the missing folder and does not create it.
        QVERIFY(!QFileInfo::exists(file("gone")));
    }

    void exitKeepsTheDrawing() {
        QSignalSpy closed(window.get(), &ToolWindow::closed);
        drawSomething();
        const QImage drawn = board->image();
        // Exit only hides the window: closed is not emitted, and presenting the window again shows
        // the same drawing.
        trigger("quit");
        QVERIFY(!window->isVisible());
        QCOMPARE(closed.size(), 0);
        window->present();
        QVERIFY(window->isVisible());
        QCOMPARE(board->image(), drawn);
        // The close box tells its owner, which destroys the window.
        window->close();
        QCOMPARE(closed.size(), 1);
    }
};

// The window tests need widgets, so this main creates a full application.
QTEST_MAIN(TestPaletteWindow)
#include "test_palette_window.moc"
