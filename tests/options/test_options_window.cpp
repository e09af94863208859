/*
 * Tests the Options window against a SettingsStore and a FakeLook. It covers which group boxes
 * each tab shows, tab changes by click and by keys, the clamping of the colour and draw-width
 * boxes, and when settings reach the store and the main window. It also covers the background
 * picture's choice and reset, and the limits readBackgroundImage keeps on large, forged or
 * unsupported pictures. init builds a fresh store, signal spy, look and window for each test, with
 * the window holding references to the store and look. initTestCase puts a 40 × 30 white start-up
 * picture under the resource root for the reset tests.
 */
#include "common/resources.h"
#include "common/ui/pictures.h"
#include "options/mainwindowlook.h"
#include "options/optionswindow.h"
#include "options/sharedsettings.h"
#include "tests/shared/windowtesting.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

using namespace geo;
using namespace geo::options;

namespace {

// Records what the Options window does to the main window.
struct FakeLook : MainWindowLook {
    // Every call is appended, so tests can tell "not applied" (empty) from "applied once" and
    // compare the values passed.
    QList<Qt::Alignment> alignments;
    QList<QPixmap> backgrounds;
    void applyInputAlignment(Qt::Alignment a) override { alignments << a; }
    void applyBackground(const QPixmap& p) override { backgrounds << p; }
    // A fixed area, so the expected scaled sizes such as 624 × 416 follow from it.
    QSize backgroundArea() const override { return {624, 393}; }
};

QString writePicture(const QString& path, QColor colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // Returns an empty string when saving fails, so callers can check the result before use.
    return image.save(path, "JPG") ? path : QString();
}

} // namespace

class TestOptionsWindow : public QObject {
    Q_OBJECT

    QTemporaryDir data;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<FakeLook> look;
    std::unique_ptr<OptionsWindow> window;
    std::unique_ptr<QSignalSpy> pushed;
    QString answer; // what the file dialog answers
    QString askedFolder, askedFilter;

    FileChooser chooser() {
        // Records where the dialog would start and its filter; an empty answer stands for a
        // cancelled dialog.
        return [this](QWidget*, FileRequest& request) {
            askedFolder = request.start;
            askedFilter = request.filter;
            return answer;
        };
    }
    template <class T>
    T* child(const char* name, std::source_location where = std::source_location::current()) const {
        return testing::child<T>(window.get(), name, where);
    }
    QGroupBox* frame(const char* caption) const {
        // Finds a group box by its title; when none matches, the failure is recorded and the first
        // group box is returned so the caller's call does not go through a null pointer.
        for (auto* box : window->findChildren<QGroupBox*>())
            if (box->title() == QLatin1String(caption)) return box;
        QTest::qFail(qPrintable(QStringLiteral("no frame %1").arg(QLatin1String(caption))),
                     __FILE__, __LINE__);
        return window->findChild<QGroupBox*>();
    }
    void click(const char* name) { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton); }
    // The sample shows its colour as the Window role of its palette.
    QColor sample() const { return child<QLabel>("excolor")->palette().color(QPalette::Window); }

private slots:
    void initTestCase() {
        QVERIFY(data.isValid());
        // The start-up picture lives at Data/Image/LoadPicture.jpg under the resource root.
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("Data/Image")));
        QVERIFY(!writePicture(data.filePath(QStringLiteral("Data/Image/LoadPicture.jpg")),
                              Qt::white, {40, 30})
                     .isEmpty());
        setResourceRoot(data.path());
    }
    void init() {
        store = std::make_unique<SettingsStore>();
        // The spy is connected before the window exists, so the first width push caused by showing
        // is counted.
        pushed = std::make_unique<QSignalSpy>(store.get(), &SettingsStore::drawWidthPushed);
        look = std::make_unique<FakeLook>();
        answer.clear();
        window = std::make_unique<OptionsWindow>(*store, *look, nullptr, chooser());
    }
    void cleanup() {
        // The window is destroyed first, since it holds a reference to the store; the spy goes
        // before the store it watches.
        window.reset();
        pushed.reset();
        store.reset();
    }

    void framesPerOpener_data() {
        QTest::addColumn<OptionsTab>("tab");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("main menu")
            << OptionsTab::MainMenu << QStringList{"Background Picture", "Alignment"};
        QTest::newRow("calculator")
            << OptionsTab::Calculator << QStringList{"Trigonometric Functions"};
        QTest::newRow("palette") << OptionsTab::Palette
                                 << QStringList{"Color", "Draw Width", "Eraser"};
    }
    void framesPerOpener() {
        QFETCH(OptionsTab, tab);
        QFETCH(QStringList, shown);
        // Open on another tab first, so that the opener has to switch.
        window->showTab(tab == OptionsTab::Palette ? OptionsTab::MainMenu : OptionsTab::Palette);
        window->showTab(tab);
        QVERIFY(window->isVisible());
        QCOMPARE(window->objectName(), QStringLiteral("frmOptions"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Options"));
        QCOMPARE(child<QTabBar>("ts")->currentIndex(), static_cast<int>(tab));
        for (const char* caption :
             {"Background Picture", "Alignment", "Trigonometric Functions", "Color", "Draw Width"})
            QCOMPARE(frame(caption)->isVisible(), shown.contains(QLatin1String(caption)));
        QCOMPARE(child<QCheckBox>("ck_palette_eraser")->isVisible(),
                 shown.contains(QLatin1String("Eraser")));
    }

    void userTabClickSwitchesFrames() {
        window->showTab(OptionsTab::MainMenu);
        auto* ts = child<QTabBar>("ts");
        // A click in the centre of tab 1 switches to the calculator frames without any showTab
        // call.
        QTest::mouseClick(ts, Qt::LeftButton, {}, ts->tabRect(1).center());
        QVERIFY(frame("Trigonometric Functions")->isVisible());
        QVERIFY(!frame("Alignment")->isVisible());
        QCOMPARE(ts->tabData(0).toString(), QStringLiteral("mainmenu"));
    }

    // Ctrl+Tab and Ctrl+PgDown step to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp back, from
    // whichever control has the keyboard, round at either end; the frames follow the tab.
    void keysStepThroughTheTabs_data() {
        QTest::addColumn<OptionsTab>("start");
        QTest::addColumn<QString>("control"); // has the keyboard at the start
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // The expected tab index after each press; three presses from any tab come back to the
        // start, e.g. Ctrl+PgDown from Palette (2) gives 0, 1, 2.
        QTest::addColumn<QList<int>>("tabs"); // after each press
        const int ctrl = int(Qt::ControlModifier);
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Tab on a radio button")
            << OptionsTab::MainMenu << "optalignment(0)" << int(Qt::Key_Tab) << ctrl
            << QList<int>{1, 2, 0};
        QTest::newRow("Ctrl+PgDown on the tab strip")
            << OptionsTab::Calculator << "ts" << int(Qt::Key_PageDown) << ctrl
            << QList<int>{2, 0, 1};
        QTest::newRow("Ctrl+Shift+Tab on Save")
            << OptionsTab::MainMenu << "save" << int(Qt::Key_Backtab) << ctrlShift
            << QList<int>{2, 1, 0};
        // Some platforms send Ctrl+Shift+Tab as Key_Tab with Shift rather than Key_Backtab; both
        // must step back.
        QTest::newRow("Ctrl+Shift+Tab as Tab with Shift")
            << OptionsTab::MainMenu << "save" << int(Qt::Key_Tab) << ctrlShift
            << QList<int>{2, 1, 0};
        QTest::newRow("Ctrl+PgUp on the slider")
            << OptionsTab::Palette << "sddrawwidth" << int(Qt::Key_PageUp) << ctrl
            << QList<int>{1, 0, 2};
        QTest::newRow("Ctrl+PgDown in a colour box")
            << OptionsTab::Palette << "ttr" << int(Qt::Key_PageDown) << ctrl << QList<int>{0, 1, 2};
    }
    void keysStepThroughTheTabs() {
        QFETCH(OptionsTab, start);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, tabs);
        window->showTab(start);
        // Key events go through the focus widget, which needs an active window.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* slider = child<QSlider>("sddrawwidth");
        const int width = slider->value();
        child<QWidget>(qPrintable(control))->setFocus();
        QCOMPARE(QApplication::focusWidget()->objectName(), control);
        auto* ts = child<QTabBar>("ts");
        for (int tab : tabs) {
            QWidget* focus = QApplication::focusWidget();
            // The key goes to whichever widget has focus after the last press, or to the window if
            // none does.
            QTest::keyClick(focus ? focus : window.get(), Qt::Key(key),
                            Qt::KeyboardModifiers(modifiers));
            QCOMPARE(ts->currentIndex(), tab);
            QCOMPARE(frame("Alignment")->isVisible(), tab == 0);
            QCOMPARE(frame("Trigonometric Functions")->isVisible(), tab == 1);
            QCOMPARE(frame("Draw Width")->isVisible(), tab == 2);
        }
        // The slider's value is unchanged, so Ctrl+PgUp and Ctrl+PgDown were taken by the window
        // and not by the slider's page step.
        QCOMPARE(slider->value(), width); // the keys are no page step of the slider
    }

    void colourBoxesClampAndColourTheSample() {
        window->showTab(OptionsTab::Palette);
        QCOMPARE(sample(), QColor(Qt::black));
        auto* red = child<QLineEdit>("ttr");
        red->selectAll();
        // Typing "300" over the selection clamps to 255 as it is typed, and the store gets the
        // clamped text.
        QTest::keyClicks(red, QStringLiteral("300"));
        QCOMPARE(red->text(), QStringLiteral("255"));
        QCOMPARE(sample(), QColor(255, 0, 0));
        QCOMPARE(store->current().colourText(Channel::Red), QStringLiteral("255"));

        auto* green = child<QLineEdit>("ttg");
        // A negative text clamps to 0, and an emptied box shows 0.
        green->setText(QStringLiteral("-5"));
        QCOMPARE(green->text(), QStringLiteral("0"));
        green->clear();
        QCOMPARE(green->text(), QStringLiteral("0"));

        auto* blue = child<QLineEdit>("ttb");
        // A text that is no number stays in the box and in the store, while the sample keeps its
        // last colour.
        blue->setText(QStringLiteral("abc")); // no number: stays, the sample keeps its colour
        QCOMPARE(blue->text(), QStringLiteral("abc"));
        QCOMPARE(sample(), QColor(255, 0, 0));
        QCOMPARE(store->current().colourText(Channel::Blue), QStringLiteral("abc"));
        QCOMPARE(red->maxLength(), 3);
    }

    void drawWidthBoxAndSliderInStep_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("width");
        QTest::newRow("whole") << "6"
                               << "6" << 6;
        // Widths below 1 and an empty box fall back to 1, and widths above 50 clamp to 50; the
        // box, slider, store and pushed signal all agree.
        QTest::newRow("zero") << "0"
                              << "1" << 1;
        QTest::newRow("empty") << ""
                               << "1" << 1;
        QTest::newRow("above") << "75"
                               << "50" << 50;
    }
    void drawWidthBoxAndSliderInStep() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, width);
        window->showTab(OptionsTab::Palette);
        child<QLineEdit>("txtdrawwidth")->setText(typed);
        QCOMPARE(child<QLineEdit>("txtdrawwidth")->text(), kept);
        QCOMPARE(child<QSlider>("sddrawwidth")->value(), width);
        QCOMPARE(store->current().drawWidth, width);
        QCOMPARE(pushed->last().at(0).toInt(), width);
    }

    void sliderPushesItsWidth() {
        window->showTab(OptionsTab::Palette);
        QCOMPARE(pushed->count(), 1); // showing created the settings: the default 3
        // Moving the slider writes the box, the store's text and a pushed width.
        child<QSlider>("sddrawwidth")->setValue(20);
        QCOMPARE(child<QLineEdit>("txtdrawwidth")->text(), QStringLiteral("20"));
        QCOMPARE(pushed->last().at(0).toInt(), 20);
        QCOMPARE(store->current().drawWidthText, QStringLiteral("20"));
    }

    void settingsApplyAtOnceButAlignmentOnlyOnSave() {
        window->showTab(OptionsTab::Calculator);
        // The angle unit reaches the store on the click itself, without saving.
        click("opttrigonometricfunctions(2)");
        QCOMPARE(store->current().angleUnit, AngleUnit::Gradient);

        window->showTab(OptionsTab::MainMenu);
        // The alignment is held back until save; index 1 stands for right alignment.
        click("optalignment(1)");
        QVERIFY(look->alignments.isEmpty());
        click("save");
        QCOMPARE(look->alignments, QList<Qt::Alignment>{Qt::AlignRight});
        QVERIFY(look->backgrounds.isEmpty()); // no picture chosen
        QVERIFY(!window->isVisible());
        // Saving only hides the window; the store keeps the settings.
        QCOMPARE(store->current().angleUnit, AngleUnit::Gradient); // hidden, not discarded

        window->showTab(OptionsTab::MainMenu);
        // Opening again shows the saved alignment.
        QVERIFY(child<QRadioButton>("optalignment(1)")->isChecked());
    }

    void backgroundPictureThroughTheChooser() {
        const QString picture =
            writePicture(data.filePath(QStringLiteral("mine.jpg")), Qt::blue, {7, 5});
        answer = picture;
        window->showTab(OptionsTab::MainMenu);
        click("gotobackgroundpicture");
        // The chosen path is shown in the box at once, but the picture is not applied yet.
        QCOMPARE(child<QLineEdit>("txt")->text(), picture);
        QVERIFY(askedFilter.contains(QLatin1String("*.jpg")));
        QVERIFY(!askedFolder.isEmpty());
        // An empty answer is a cancel: the earlier choice in the box stays.
        answer.clear(); // cancelled: the previous choice stays
        click("gotobackgroundpicture");
        QCOMPARE(child<QLineEdit>("txt")->text(), picture);
        QVERIFY(look->backgrounds.isEmpty()); // only on "Save and Quit"
        click("save");
        QCOMPARE(look->backgrounds.size(), 1);
        // Save applies the picture at its own 7 × 5 size, along with the default left alignment.
        QCOMPARE(look->backgrounds.first().size(), QSize(7, 5));
        QCOMPARE(look->alignments, QList<Qt::Alignment>{Qt::AlignLeft});
    }

    void unreadablePictureLeavesBackground() {
        answer = data.filePath(QStringLiteral("missing.jpg"));
        window->showTab(OptionsTab::MainMenu);
        click("gotobackgroundpicture");
        click("save");
        // A picture that cannot be read leaves the background alone, while save still applies the
        // alignment.
        QVERIFY(look->backgrounds.isEmpty());
        QCOMPARE(look->alignments.size(), 1);
    }

    void resetRestoresDefaultsAndStartupBackground() {
        window->showTab(OptionsTab::MainMenu);
        click("optalignment(2)");
        click("save");
        // Index 2 stands for centred alignment, applied once on save.
        QCOMPARE(look->alignments, QList<Qt::Alignment>{Qt::AlignHCenter});

        window->showTab(OptionsTab::Palette);
        child<QLineEdit>("ttg")->setText(QStringLiteral("99"));
        child<QSlider>("sddrawwidth")->setValue(20);
        click("ck_palette_eraser");
        window->showTab(OptionsTab::Calculator);
        click("opttrigonometricfunctions(1)");

        // Cancel resets everything changed since the last save: the store no longer exists, and
        // the background goes back to the 40 × 30 start-up picture.
        click("cancel");
        QVERIFY(!window->isVisible());
        QVERIFY(!store->exists());
        QCOMPARE(look->backgrounds.size(), 1);
        QCOMPARE(look->backgrounds.first().size(), QSize(40, 30)); // the start-up picture
        // The main window keeps its saved alignment; reset sends no new one.
        QCOMPARE(look->alignments.size(), 1); // the main window keeps its alignment

        // A read elsewhere brings the defaults back and pushes the default width.
        QCOMPARE(store->current().angleUnit, AngleUnit::Degree);
        // Reading the store again creates the defaults and pushes the default width of 3.
        QCOMPARE(pushed->last().at(0).toInt(), 3);

        window->showTab(OptionsTab::MainMenu);
        QVERIFY(child<QRadioButton>("optalignment(0)")->isChecked());
        QVERIFY(child<QRadioButton>("opttrigonometricfunctions(0)")->isChecked());
        QCOMPARE(child<QLineEdit>("txt")->text(), QString());
        QCOMPARE(child<QLineEdit>("ttg")->text(), QStringLiteral("0"));
        QCOMPARE(sample(), QColor(Qt::black));
        QCOMPARE(child<QSlider>("sddrawwidth")->value(), 3);
        QCOMPARE(child<QLineEdit>("txtdrawwidth")->text(), QStringLiteral("3"));
        // The eraser box is checked again after the click that cleared it and the reset.
        QVERIFY(child<QCheckBox>("ck_palette_eraser")->isChecked());
    }

    void resetWithoutStartupPictureKeepsBackground() {
        // The resource root points at a folder that does not exist, so no start-up picture can be
        // loaded during the reset; the root is restored before the checks.
        setResourceRoot(data.filePath(QStringLiteral("nowhere")));
        QSignalSpy discarded(window.get(), &OptionsWindow::discarded);
        window->showTab(OptionsTab::MainMenu);
        click("cancel");
        setResourceRoot(data.path());
        QVERIFY(look->backgrounds.isEmpty()); // a picture that cannot be loaded changes nothing
        // discarded is sent once on cancel, even when no background changes.
        QCOMPARE(discarded.count(), 1);       // the owner lets the window go
        QVERIFY(!store->exists());
    }

    void largePictureIsReadAtTheWindowSize() {
        // Far above the reader's allocation limit at its own size, not at the window's.
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(4);
        answer = writePicture(data.filePath(QStringLiteral("large.jpg")), Qt::green, {2400, 1600});
        QVERIFY(!answer.isEmpty());
        window->showTab(OptionsTab::MainMenu);
        click("gotobackgroundpicture");
        click("save");
        // The limit is restored before any check can fail, so later tests read with the normal
        // limit.
        QImageReader::setAllocationLimit(limit);
        QCOMPARE(look->backgrounds.size(), 1);
        // Scaled with its proportions to cover the window's 624 x 393 pixels.
        QCOMPARE(look->backgrounds.first().size(), QSize(624, 416));
    }

    void forgedHugePictureIsRefusedUnread() {
        // A 667-byte JPEG whose header claims 65500 x 65500 pixels: decoding it scaled
        // would keep the window busy for many seconds; it is refused and nothing changes.
        QFile forged(
            QStringLiteral(GEOMETRY_SOURCE_DIR "/fuzz/corpus/picture/huge-header-65500.jpg"));
        // The files are read from the source tree given by GEOMETRY_SOURCE_DIR.
        QVERIFY(forged.open(QIODevice::ReadOnly));
        QVERIFY(readBackgroundImage(&forged, QSize(624, 393)).isNull());
        // A picture 8 pixels wide and 36102 high covers the window only at a scale that would
        // need gigabytes: it is read at its own size instead.
        QFile narrow(QStringLiteral(GEOMETRY_SOURCE_DIR "/fuzz/corpus/picture/narrow-tall.bmp"));
        QVERIFY(narrow.open(QIODevice::ReadOnly));
        const QImage tall = readBackgroundImage(&narrow, QSize(624, 393));
        // Read unscaled, the result is no larger than the file's own 8 × 36102.
        QVERIFY(tall.width() <= 8 && tall.height() <= 36102);
        // Files far shorter than the pixels they claim (8 x 16485382 pixels in 81 bytes,
        // 2048 x 36102 in 62) would cost half a gigabyte or seconds of scaling: refused.
        for (const char* forgedName : {"narrow-very-tall.bmp", "forged-height-2048.bmp"}) {
            QFile claim(QStringLiteral(GEOMETRY_SOURCE_DIR "/fuzz/corpus/picture/") +
                        QLatin1String(forgedName));
            QVERIFY(claim.open(QIODevice::ReadOnly));
            QVERIFY(readBackgroundImage(&claim, QSize(624, 393)).isNull());
        }
        // A whole narrow picture far taller than the window keeps only what the window shows.
        QImage strip(8, 20000, QImage::Format_RGB32);
        strip.fill(Qt::blue);
        // A red pixel on each of the first 393 rows, in column y % 8, makes the kept rows
        // recognisable.
        for (int y = 0; y < 393; ++y)
            strip.setPixel(y % 8, y, qRgb(255, 0, 0));
        QByteArray stripBytes;
        QBuffer stripData(&stripBytes);
        QVERIFY(stripData.open(QIODevice::WriteOnly) && strip.save(&stripData, "BMP"));
        // The buffer is closed and reopened read-only so reading starts at its first byte.
        stripData.close();
        QVERIFY(stripData.open(QIODevice::ReadOnly));
        const QImage top = readBackgroundImage(&stripData, QSize(624, 393));
        // Only the top 393 rows, the window's height, are kept at the picture's own width of 8.
        QCOMPARE(top.size(), QSize(8, 393));
        QCOMPARE(top.convertToFormat(QImage::Format_RGB32), strip.copy(0, 0, 8, 393));
        // A GIF whose screen claims 4213 x 12435 pixels would be decoded whole before it is
        // scaled; pictures of the types the dialogs do not offer are not read at all.
        QByteArray gif = QByteArray::fromHex("47494638396175109330f0010000ff00ffffff21f904000000"
                                             "00002c01000047ff003647493075f00001");
        QBuffer gifData(&gif);
        QVERIFY(gifData.open(QIODevice::ReadOnly));
        QVERIFY(readBackgroundImage(&gifData, QSize(624, 393)).isNull());
        // A whole, valid 1 x 1 GIF is not read either.
        QByteArray pixel = QByteArray::fromHex("47494638396101000100800000ffffff00000021f904010000"
                                               "00002c00000000010001000002024401003b");
        // QImage::fromData reads this GIF, so the refusal below comes from its type and not from
        // damage.
        QVERIFY(!QImage::fromData(pixel, "gif").isNull());
        QBuffer pixelData(&pixel);
        QVERIFY(pixelData.open(QIODevice::ReadOnly));
        QVERIFY(readBackgroundImage(&pixelData, QSize(624, 393)).isNull());
        // Chosen through the dialog, the refused file changes nothing on save.
        answer = forged.fileName();
        window->showTab(OptionsTab::MainMenu);
        click("gotobackgroundpicture");
        click("save");
        QVERIFY(look->backgrounds.isEmpty());
    }

    // A BMP whose rows run from the top down states a negative height, and the reader a size
    // that is no valid size: its picture is held to the pixel limit and read at the window's
    // size all the same. Forged ones of 51 to 96 bytes claiming millions of pixels that way
    // would be decoded whole (8966 x 9472 pixels, 340 MB): refused.
    void topDownPictureKeepsTheLimits() {
        QImage picture(1248, 786, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QByteArray bytes;
        QBuffer bottomUp(&bytes);
        QVERIFY(bottomUp.open(QIODevice::WriteOnly) && picture.save(&bottomUp, "BMP"));
        // Turned top-down: the rows of the file in reverse order under a negative height.
        const qint32 height = picture.height();
        // A BMP stores the offset of its pixel data at byte 10 and its height as a signed 32-bit
        // value at byte 22, both little-endian.
        const qsizetype offset = qFromLittleEndian<quint32>(bytes.constData() + 10);
        // 1248 pixels of 4 bytes make rows of 4992 bytes with no padding, so dividing the pixel
        // bytes by the height gives exactly one row.
        const qsizetype row = (bytes.size() - offset) / height;
        QByteArray topDown = bytes.left(offset);
        // The rows are written last to first under a negative height, giving the same picture
        // stored top down.
        for (qint32 y = height - 1; y >= 0; --y)
            topDown += bytes.mid(offset + y * row, row);
        qToLittleEndian<qint32>(-height, topDown.data() + 22);
        QBuffer topDownData(&topDown);
        QVERIFY(topDownData.open(QIODevice::ReadOnly));
        const QImage read = readBackgroundImage(&topDownData, QSize(624, 393));
        // 1248 × 786 is twice the window's 624 × 393, so reading at the window's size halves each
        // side.
        QCOMPARE(read.size(), QSize(624, 393));
        QCOMPARE(read.pixel(300, 200), qRgb(0, 0, 255));

        for (const char* forgedName : {"bmp-negative-height-8966x9472.bmp",
                                       "bmp-negative-height-b.bmp", "bmp-negative-height-c.bmp"}) {
            QFile forged(QStringLiteral(GEOMETRY_SOURCE_DIR "/fuzz/corpus/picture/") +
                         QLatin1String(forgedName));
            QVERIFY(forged.open(QIODevice::ReadOnly));
            QVERIFY2(readBackgroundImage(&forged, QSize(624, 393)).isNull(), forgedName);
        }
    }

    void typingReplacesAnAutomaticText_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Each box's typed digits must replace the automatic text, so "200" gives "200" and not
        // "0200".
        QTest::newRow("red") << "ttr"
                             << "200"
                             << "200";
        QTest::newRow("blue") << "ttb"
                              << "17"
                              << "17";
        QTest::newRow("draw width") << "txtdrawwidth"
                                    << "25"
                                    << "25";
    }
    void typingReplacesAnAutomaticText() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        window->showTab(OptionsTab::Palette);
        auto* edit = child<QLineEdit>(box.toLatin1().constData());
        edit->setFocus();
        edit->selectAll();
        // Emptying the box makes it write its fallback: 0 for the colour boxes, 1 for the draw
        // width.
        QTest::keyClick(edit, Qt::Key_Backspace); // emptied: the box writes "0" (or "1")
        QVERIFY(edit->text() == QLatin1String("0") || edit->text() == QLatin1String("1"));
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
    }

    void colourButtonFillsTheBoxes() {
        window->showTab(OptionsTab::Palette);
        auto* button = child<QPushButton>("choosecolor");
        QVERIFY(button->isVisible());
        QCOMPARE(button->parentWidget(), frame("Color"));
        child<QLineEdit>("ttr")->setText(QStringLiteral("10"));
        // "abc" in the blue box is no number, so the sample stays (10, 0, 0), and that is the
        // colour the dialog is offered.
        child<QLineEdit>("ttb")->setText(QStringLiteral("abc"));
        // The dialog starts at the sample's colour; what it gives goes through the boxes.
        QColor offered;
        const QStringList shown =
            testing::answerModals([&] { click("choosecolor"); },
                                  [&](QWidget* modal) {
                                      auto* dialog = qobject_cast<QColorDialog*>(modal);
                                      QVERIFY(dialog);
                                      offered = dialog->currentColor();
                                      dialog->setCurrentColor(QColor(12, 200, 255));
                                      dialog->accept();
                                  });
        // Exactly one modal window, the colour dialog, appears.
        QCOMPARE(shown, QStringList{QStringLiteral("colordialog")});
        QCOMPARE(offered, QColor(10, 0, 0));
        QCOMPARE(child<QLineEdit>("ttr")->text(), QStringLiteral("12"));
        QCOMPARE(child<QLineEdit>("ttg")->text(), QStringLiteral("200"));
        QCOMPARE(child<QLineEdit>("ttb")->text(), QStringLiteral("255"));
        QCOMPARE(sample(), QColor(12, 200, 255));
        QCOMPARE(store->current().colourText(Channel::Blue), QStringLiteral("255"));
        // Cancel leaves the boxes as they are.
        testing::answerModals([&] { click("choosecolor"); },
                              [](QWidget* modal) {
                                  auto* dialog = qobject_cast<QColorDialog*>(modal);
                                  QVERIFY(dialog);
                                  // The colour is changed before reject, so an unchanged box
                                  // proves the cancel was ignored.
                                  dialog->setCurrentColor(Qt::black);
                                  dialog->reject();
                              });
        QCOMPARE(child<QLineEdit>("ttr")->text(), QStringLiteral("12"));
        QCOMPARE(sample(), QColor(12, 200, 255));
    }

    void colourCaptionsStayClearOfTheirBoxes() {
        // "Red", "Green" and "Blue" each end a clear gap before the box to their right.
        window->showTab(OptionsTab::Palette);
        const auto boxes = frame("Color")->findChildren<QLineEdit*>();
        for (auto* label : frame("Color")->findChildren<QLabel*>()) {
            if (label->objectName() == QLatin1String("excolor")) continue;
            // The text ends at the label's x, plus its left contents margin, plus the drawn width
            // of its text in its own font.
            const int textEnd = label->x() + label->contentsRect().left() +
                                QFontMetrics(label->font()).horizontalAdvance(label->text());
            QVERIFY2(textEnd <= label->geometry().right() + 1, qPrintable(label->text()));
            int nextBox = frame("Color")->width();
            // The nearest box is the one with the smallest x at or right of the label; without
            // any, the frame's width is the limit.
            for (auto* box : boxes)
                if (box->x() >= label->x()) nextBox = std::min(nextBox, box->x());
            // At least 4 pixels must separate the end of the caption from that box.
            QVERIFY2(textEnd + 4 <= nextBox, qPrintable(label->text()));
        }
    }
};

QTEST_MAIN(TestOptionsWindow)
#include "test_options_window.moc"
