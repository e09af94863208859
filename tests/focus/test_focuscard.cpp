/*
 * Tests FocusCard, the frameless window that shows a calculation as a card. It checks the card's
 * labels and sizes, its accessible description and opening notification, and its figure picture
 * from the resource root. It also checks that clicks and character keys close it and that a click
 * on the logo saves the card as an image. Most tests answer the save dialog through chooser, which
 * records the request in the m_ fields and returns m_answer. init resets those fields and points
 * the resource root at an empty folder, and cleanup clears it. One test drives the real
 * QFileDialog through timers instead.
 */
#include "common/picturefiles.h"
#include "common/resources.h"
#include "common/ui/twips.h"
#include "focus/focuscard.h"
#include "tests/shared/cardsources.h"
#include "tests/shared/windowtesting.h"

#include <QAccessible>
#include <QApplication>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace geo;

namespace {

// A cuboid of sides 2, 2 and 2 after Calculate: the verdict "Cube" adds a fourth row.
std::unique_ptr<Calculation> cubeCuboid() {
    // The second side is typed "2.00" so that the card can be seen writing the value ("Side b=2")
    // rather than the typed text. The shown results follow from the sides: V = 2·2·2 = 8, S = 6·4
    // = 24, s = 2·2 = 4.
    auto source = std::make_unique<Calculation>(
        Method::CuboidBySides,
        std::array<QString, slotCount>{
            QStringLiteral("2"), QStringLiteral("2.00"), QStringLiteral("2"), {}});
    source->showValue(Field::Volume, 8);
    source->showValue(Field::SurfaceArea, 24);
    source->showValue(Field::BasalArea, 4);
    source->showVerdict(Variant::Cube);
    return source;
}

// Compares red, green and blue each within tolerance and ignores alpha. For example, (200, 210,
// 250) is near the header colour (192, 207, 255) at tolerance 24, since the differences are 8, 3
// and 5.
bool near(QRgb a, QColor b, int tolerance) {
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance;
}

// Whether some pixel of the area is close to the colour.
bool anyNear(const QImage& image, const QRect& area, QColor colour, int tolerance) {
    // QRect's right() and bottom() are inclusive, so the <= bounds visit exactly the pixels of the
    // area.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(image.pixel(x, y), colour, tolerance)) return true;
    return false;
}

// Whether some pixel of the area is far from all of the colours.
bool anyOther(const QImage& image, const QRect& area, const QList<QColor>& colours, int tolerance) {
    // Returns at the first pixel that is not near any listed colour; an empty list makes any pixel
    // count.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (std::none_of(colours.begin(), colours.end(), [&](const QColor& c) {
                    return near(image.pixel(x, y), c, tolerance);
                }))
                return true;
    return false;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, so comparisons against expected bytes
    // fail instead of aborting.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only when the whole array was written, not merely when the file opened.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestFocusCard : public QObject {
    Q_OBJECT

    QTemporaryDir m_emptyData;
    // An empty answer is taken as a cancelled dialog.
    QString m_answer;       // what the save dialog answers
    QString m_answerFilter; // the file type it reports chosen
    // Counts the dialog requests, so tests can tell that a click reached the save path even when
    // nothing was written.
    int m_asked = 0;
    QString m_folder, m_filter, m_offeredFilter;

    // The save dialog, answered without showing one.
    FileDialogs chooser() {
        // The first member handles the save request; the second is left empty.
        return {[this](QWidget*, FileRequest& request) {
                    ++m_asked;
                    m_folder = request.start;
                    m_filter = request.filter;
                    m_offeredFilter = request.selectedFilter;
                    // The reported type is changed only when a test set one, so otherwise the card
                    // gets back the type it offered.
                    if (!m_answerFilter.isEmpty()) request.selectedFilter = m_answerFilter;
                    return m_answer;
                },
                {}};
    }
    template <class T = QWidget>
    T* child(QWidget& card, const char* name,
             std::source_location where = std::source_location::current()) {
        // The caller's source location is passed on, so a missing child is reported at the test's
        // line.
        return testing::child<T>(&card, name, where);
    }
    QString text(QWidget& card, const char* name) { return child<QLabel>(card, name)->text(); }

private slots:
    void init() {
        // No figure pictures: the card must work without them.
        setResourceRoot(m_emptyData.path());
        m_answer.clear();
        m_answerFilter.clear();
        m_asked = 0;
    }
    void cleanup() { setResourceRoot({}); }

    void controlsShowTheComposedCard() {
        FocusCard card(*cubeCuboid(), nullptr, chooser());
        card.show();
        QCOMPARE(card.objectName(), QStringLiteral("frmFocus"));
        QVERIFY(card.windowFlags() & Qt::FramelessWindowHint);
        // The Shape1 border below is 370 shorter than the card in the same units passed to px.
        QCOMPARE(card.size(), QSize(385, px(5070)));
        QCOMPARE(child(card, "Shape1")->height(), px(5070 - 370));
        QCOMPARE(text(card, "labelcaption"), QStringLiteral("   Tessaly Geometry Calculator"));
        QCOMPARE(text(card, "lbltitle"), QStringLiteral("Cuboid"));
        QCOMPARE(text(card, "pr(0)"), QStringLiteral("Side a=2"));
        QCOMPARE(text(card, "pr(1)"), QStringLiteral("Side b=2"));
        QCOMPARE(text(card, "pr(2)"), QStringLiteral("Side h=2"));
        // The cuboid has three inputs, so the fourth input row stays hidden.
        QVERIFY(!child(card, "pr(3)")->isVisible());
        const char* names[] = {"Volume", "Surface Area", "Basal Area", "Determine"};
        const char* values[] = {"V=8", "S=24", "s=4", "Cube"};
        for (int k = 0; k < 4; ++k) {
            const QByteArray n = "l(" + QByteArray::number(k) + ")";
            const QByteArray v = "ll(" + QByteArray::number(k) + ")";
            QVERIFY(child(card, n)->isVisible());
            QCOMPARE(text(card, n), QLatin1String(names[k]));
            QCOMPARE(text(card, v), QLatin1String(values[k]));
            // Every shown row lies inside the card.
            QVERIFY(child(card, v)->geometry().bottom() < card.height());
        }
        QVERIFY(child<QLabel>(card, "pic")->pixmap().isNull()); // no Data folder
        QVERIFY(child(card, "Picture1")->isHidden());
        QVERIFY(!child<QLabel>(card, "catch")->pixmap().isNull());

        // Filled afresh: a rectangle drops the fourth rows and copies the idle diagonal.
        card.fill(*rectangleCalculation());
        // 4620 is 450 less than the cube's 5070, because the rectangle has no fourth result row.
        QCOMPARE(card.height(), px(4620));
        QCOMPARE(text(card, "lbltitle"), QStringLiteral("Rectangle"));
        QCOMPARE(text(card, "pr(0)"), QStringLiteral("Side a=3.5"));
        QVERIFY(child(card, "pr(3)")->isVisible());
        QCOMPARE(text(card, "ll(2)"), QStringLiteral("Diagonal*"));
        QVERIFY(!child(card, "l(3)")->isVisible());
        QVERIFY(!child(card, "ll(3)")->isVisible());
    }

    // A screen reader hears the card's rows as it opens, not only its name: they are its
    // description, and a notification says them when it shows.
    void readAloudWhenItOpens() {
        FocusCard card(*cubeCuboid(), nullptr, chooser());
        const QString cube = QStringLiteral("Cuboid. Side a=2, Side b=2, Side h=2. Volume V=8, "
                                            "Surface Area S=24, Basal Area s=4, Determine Cube");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&card);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Focus card"));
        QCOMPARE(iface->text(QAccessible::Description), cube);
        // Gathers the names of visible children whose accessible role is Notification, which is
        // what a screen reader would announce.
        const auto said = [&] {
            QStringList notes;
            for (QWidget* w : card.findChildren<QWidget*>()) {
                QAccessibleInterface* note = QAccessible::queryAccessibleInterface(w);
                if (note->role() == QAccessible::Notification && w->isVisible())
                    notes << note->text(QAccessible::Name);
            }
            return notes;
        };
        // Before show() nothing is announced.
        QVERIFY(said().isEmpty());
        card.show();
        QCOMPARE(said(), QStringList{cube});

        // The card is hidden before fill so that the next show() is a new opening with the new
        // rows.
        card.hide();
        card.fill(*rectangleCalculation());
        QVERIFY2(iface->text(QAccessible::Description)
                     .startsWith(QLatin1String("Rectangle. Side a=3.5, ")),
                 qPrintable(iface->text(QAccessible::Description)));
        QVERIFY(
            iface->text(QAccessible::Description).endsWith(QLatin1String("Diagonal Diagonal*")));
        card.show();
        // The announcement follows the refilled description, not the cube's.
        QCOMPARE(said(), QStringList{iface->text(QAccessible::Description)});
    }

    void pictureComesFromTheDataFolder() {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Data/Image/Shape")));
        QImage cube(20, 10, QImage::Format_RGB32);
        cube.fill(Qt::red);
        // The file name pairs the figure with its verdict; the picture is shown at its own 20 × 10
        // size.
        QVERIFY(cube.save(root.filePath(QStringLiteral("Data/Image/Shape/Cuboid-Cube.jpg"))));
        setResourceRoot(root.path());

        FocusCard card(*cubeCuboid(), nullptr, chooser());
        QCOMPARE(child<QLabel>(card, "pic")->pixmap().size(), QSize(20, 10));
        card.fill(*rectangleCalculation()); // its picture is missing: the area is left empty
        QVERIFY(child<QLabel>(card, "pic")->pixmap().isNull());
    }

    void clickCloses_data() {
        QTest::addColumn<QString>("target");
        // "l(3)" and "ll(3)" are visible only because the cube verdict adds a fourth result row.
        // The window itself is clicked through its own object name.
        for (const char* name : {"frmFocus", "labelcaption", "Shape1", "Frame1", "pic", "lbltitle",
                                 "Line1", "pr(0)", "pr(2)", "l(0)", "l(3)", "ll(1)", "ll(3)"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void clickCloses() {
        QFETCH(QString, target);
        FocusCard card(*cubeCuboid(), nullptr, chooser());
        card.show();
        QWidget* widget = target == card.objectName() ? &card : card.findChild<QWidget*>(target);
        QVERIFY(widget && widget->isVisible());
        // The click lands at (2, 2) in the widget's own coordinates, inside even small labels.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!card.isVisible());
    }

    void clickOnTheLogoCapturesAndStaysOpen() {
        FocusCard card(*cubeCuboid(), nullptr, chooser());
        card.show();
        QTest::mouseClick(child(card, "catch"), Qt::LeftButton);
        // m_answer is empty, so the dialog is cancelled and nothing is written; the card stays
        // open.
        QCOMPARE(m_asked, 1);
        QVERIFY(card.isVisible());
        QCOMPARE(m_folder, QCoreApplication::applicationDirPath());
        // Three types, in this order.
        QStringList patterns;
        // Extracts each "*.ext" pattern from the filter string in the order it appears.
        for (const auto& match :
             QRegularExpression(QStringLiteral("\\*\\.\\w+")).globalMatch(m_filter))
            patterns << match.captured();
        QCOMPARE(patterns, QStringList({"*.jpg", "*.bmp", "*.png"}));
    }

    // A character key closes it, another key does not (the keys of every modal window:
    // tests/common/test_modalcloser.cpp).
    void characterKeysClose() {
        for (auto [key, closes] : {std::pair{Qt::Key_X, true}, std::pair{Qt::Key_F1, false}}) {
            // A fresh card for each key, since the first one may already be closed.
            FocusCard card(*cubeCuboid(), nullptr, chooser());
            card.show();
            QTest::keyClick(&card, key);
            QCOMPARE(card.isVisible(), !closes);
        }
    }

    // The real save dialog: named `cdl`, starting in the program's folder with the three
    // types, and replacing a chosen file without asking.
    void standardDialogReplacesTheChosenFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("card.png"));
        QVERIFY(writeFile(path, "old"));
        // No chooser is passed, so the card opens the real save dialog.
        FocusCard card(*rectangleCalculation());
        card.show();

        QString name, folder;
        QStringList filters;
        bool saveMode = false, asked = false;
        QFileDialog* dialog = nullptr;
        // Anything else that comes up modally (a question about the existing file) is noted
        // and dismissed, so the test cannot hang on it.
        QTimer guard;
        // A zero-interval timer fires on every pass of the event loop, including the dialog's own
        // loop. It closes any other modal window that appears, such as a replace question, and
        // records that one was asked.
        connect(&guard, &QTimer::timeout, this, [&] {
            QWidget* prompt = QApplication::activeModalWidget();
            if (dialog && prompt && prompt != dialog && prompt != &card) {
                asked = true;
                prompt->close();
            }
        });
        guard.start(0);
        // Queued before the click, this runs once inside the dialog's modal loop, when the dialog
        // is already the active modal widget.
        QTimer::singleShot(0, this, [&] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            name = dialog->objectName();
            folder = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            saveMode = dialog->acceptMode() == QFileDialog::AcceptSave;
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();   // QFileDialog hides it as protected
            // If the dismissed question kept accept() from closing the dialog, reject() ends its
            // loop so the test can reach the asked check.
            if (dialog->isVisible()) dialog->reject(); // held back by a dismissed question
        });
        QTest::mouseClick(child(card, "catch"), Qt::LeftButton);
        guard.stop();

        QCOMPARE(name, QStringLiteral("cdl"));
        QCOMPARE(folder, QDir(QCoreApplication::applicationDirPath()).absolutePath());
        QCOMPARE(filters.size(), 3);
        QVERIFY(saveMode);
        // The existing file is replaced without any question.
        QVERIFY(!asked);
        QImage image;
        QVERIFY(image.load(path, "png"));
        // The old three-byte file is now a PNG of the card's size.
        QCOMPARE(image.size(), card.size());
        QVERIFY(card.isVisible());
    }

    void captureWritesTheWholeCard_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("chosenType"); // the file type chosen in the dialog
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("tolerance");
        // Rows give the typed name, the type the dialog reports, the file expected on disk, the
        // format it must load as, and the colour tolerance, which is 24 for lossy JPEG.
        QTest::newRow("png") << "card.png"
                             << ""
                             << "card.png" << QByteArray("png") << 0;
        QTest::newRow("bmp") << "card.bmp"
                             << ""
                             << "card.bmp" << QByteArray("bmp") << 0;
        QTest::newRow("jpg") << "card.jpg"
                             << ""
                             << "card.jpg" << QByteArray("jpeg") << 24;
        // An extension the card knows decides the format over the chosen type, whatever its letter
        // case, and the name is kept as typed.
        QTest::newRow("extension over type") << "card.PNG"
                                             << "BMP (*.bmp)"
                                             << "card.PNG" << QByteArray("png") << 0;
        // With no extension, the chosen type's extension is added, or ".jpg" when no type is
        // reported.
        QTest::newRow("no extension: JPEG by default") << "card"
                                                       << ""
                                                       << "card.jpg" << QByteArray("jpeg") << 24;
        QTest::newRow("no extension: chosen type") << "card"
                                                   << "PNG (*.png)"
                                                   << "card.png" << QByteArray("png") << 0;
        // An extension the card does not write is kept, and the chosen type's extension is
        // appended after it.
        QTest::newRow("unknown extension") << "card.gif"
                                           << "BMP (*.bmp)"
                                           << "card.gif.bmp" << QByteArray("bmp") << 0;
    }
    void captureWritesTheWholeCard() {
        QFETCH(QString, name);
        QFETCH(QString, chosenType);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        QFETCH(int, tolerance);
        QTemporaryDir dir;
        m_answer = dir.filePath(name);
        m_answerFilter = chosenType;
        FocusCard card(*rectangleCalculation(), nullptr, chooser());
        card.show();
        QTest::mouseClick(child(card, "catch"), Qt::LeftButton);

        // Exactly one file, of the expected name, ends up in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        const QString path = dir.filePath(written);
        QImage image;
        QVERIFY(image.load(path, format.constData())); // the content is of that format
        // The size is that of the rectangle card, whose height is 4620 in the units px takes.
        QCOMPARE(image.size(), QSize(385, px(4620)));
        QVERIFY(card.isVisible());

        const QColor header(192, 207, 255);
        // The header band right of the logo, and the border along the left edge.
        QVERIFY(near(image.pixel(380, 10), header, tolerance));
        QVERIFY(near(image.pixel(1, 150), header, tolerance));
        // The white card ground inside the sample frame (no picture here).
        QVERIFY(near(image.pixel(60, 110), Qt::white, tolerance));
        // Lettering: the logo's blue and violet, the black input rows, the blue row names.
        QVERIFY(anyOther(image, child(card, "catch")->geometry(), {header, Qt::white}, 40));
        QVERIFY(anyNear(image, child(card, "pr(0)")->geometry(), Qt::black, 60 + tolerance));
        QVERIFY(
            anyNear(image, child(card, "l(0)")->geometry(), QColor(128, 128, 255), 40 + tolerance));
        // For lossless formats the file must equal a grab of the card pixel for pixel.
        if (tolerance == 0)
            QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
                     card.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void cancelWritesNothing() {
        QTemporaryDir dir;
        FocusCard card(*rectangleCalculation(), nullptr, chooser());
        card.show();
        QTest::mouseClick(child(card, "catch"), Qt::LeftButton);
        // The first click gets an empty answer: a cancel writes nothing.
        QVERIFY(QDir(dir.path()).isEmpty());

        // After a capture to a file, a cancelled dialog leaves that file alone.
        m_answer = dir.filePath(QStringLiteral("first.png"));
        QTest::mouseClick(child(card, "catch"), Qt::LeftButton);
        QVERIFY(QFile::exists(m_answer));
        QVERIFY(writeFile(m_answer, "kept"));
        m_answer.clear();
        // Cancel says nothing.
        QCOMPARE(
            testing::answerModals([&] { QTest::mouseClick(child(card, "catch"), Qt::LeftButton); }),
            QStringList());
        // Three requests: the cancel, the capture and the second cancel.
        QCOMPARE(m_asked, 3);
        QCOMPARE(contents(dir.filePath(QStringLiteral("first.png"))), QByteArray("kept"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"first.png"}));
        QVERIFY(card.isVisible());
    }

    void unwritableTargetIsReported() {
        QTemporaryDir dir;
        // A plain file stands where the folder should be: no write can succeed there.
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        QVERIFY(writeFile(blocker, "plain file"));
        // The path runs through a plain file as if it were a folder, so the write must fail.
        m_answer = blocker + QStringLiteral("/card.png");
        FocusCard card(*rectangleCalculation(), nullptr, chooser());
        card.show();
        QString message;
        const QStringList shown =
            testing::answerModals([&] { QTest::mouseClick(child(card, "catch"), Qt::LeftButton); },
                                  [&](QWidget* modal) {
                                      if (auto* box = qobject_cast<QMessageBox*>(modal))
                                          message = box->text();
                                      modal->close();
                                  });
        QCOMPARE(shown.size(), 1); // one short message
        // The message names the target in native separators.
        QVERIFY2(message.contains(QDir::toNativeSeparators(m_answer)), qPrintable(message));
        QVERIFY(card.isVisible());
        QCOMPARE(contents(blocker), QByteArray("plain file"));
        // No partial or hidden file is left beside the blocker, and the blocker itself is
        // unchanged.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"blocker"}));
    }

    void dialogOffersTheLastChosenName() {
        QTemporaryDir dir;
        FocusCard card(*rectangleCalculation(), nullptr, chooser());
        card.show();
        m_answerFilter = QStringLiteral("BMP (*.bmp)");
        m_answer = dir.filePath(QStringLiteral("first"));
        QTest::mouseClick(child(card, "catch"), Qt::LeftButton);
        // The name "first" had no extension, so the chosen BMP type added ".bmp".
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("first.bmp"))));
        m_answer.clear(); // cancelled: nothing changes what is offered next
        m_answerFilter.clear();
        QTest::mouseClick(child(card, "catch"), Qt::LeftButton);
        QTest::mouseClick(child(card, "catch"), Qt::LeftButton);
        QCOMPARE(m_asked, 3);
        // The next dialogs start at the answer as given, and offer the type chosen with it, even
        // after cancels in between.
        QCOMPARE(m_folder, dir.filePath(QStringLiteral("first")));
        QCOMPARE(m_offeredFilter, QStringLiteral("BMP (*.bmp)"));

        // A new card starts without a name.
        FocusCard next(*rectangleCalculation(), nullptr, chooser());
        next.show();
        QTest::mouseClick(child(next, "catch"), Qt::LeftButton);
        // The last name is kept per card, so a new card starts where dialogStartFolder gives for
        // Pictures.
        QCOMPARE(m_folder, dialogStartFolder(UserFolder::Pictures));
    }

    void existingFileIsReplacedWhole() {
        QTemporaryDir dir;
        m_answer = dir.filePath(QStringLiteral("card.png"));
        // 2,000,000 bytes are more than the PNG of the card, so a write that did not truncate
        // would leave old bytes after the image.
        const QByteArray old(2'000'000, 'x'); // longer than any picture of the card
        QVERIFY(writeFile(m_answer, old));
        FocusCard card(*rectangleCalculation(), nullptr, chooser());
        card.show();
        QTest::mouseClick(child(card, "catch"), Qt::LeftButton);
        const QByteArray now = contents(m_answer);
        QVERIFY(now.size() < old.size());
        QImage image;
        QVERIFY(image.loadFromData(now, "png"));
        QCOMPARE(image.size(), card.size());
        // No leftover or hidden file remains beside the target.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"card.png"}));
    }

    void openingFollowsTheGate() {
        // A calculation that was never calculated opens no card and leaves no modal window behind.
        QVERIFY(!openFocusCard(nullptr, Calculation(Method::CuboidBySides)));
        QVERIFY(!QApplication::activeModalWidget());

        bool modal = false;
        bool opened = false;
        const QStringList seen =
            testing::answerModals([&] { opened = openFocusCard(nullptr, *cubeCuboid()); },
                                  [&](QWidget* shown) {
                                      modal = shown->isModal();
                                      // Escape ends the modal card so that answerModals, and with
                                      // it openFocusCard, can return.
                                      QTest::keyClick(shown, Qt::Key_Escape);
                                  });
        QVERIFY(opened);
        QCOMPARE(seen, QStringList{"frmFocus"});
        QVERIFY(modal);
    }
};

QTEST_MAIN(TestFocusCard)
#include "test_focuscard.moc"
