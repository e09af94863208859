/*
 * Checks that a calculated workspace saved as a card picture comes back exactly when the picture
 * is dropped on the window or opened through openCardFile, and that a picture without a valid card
 * record is refused with one message while the workspace stays as it was. Every test gets a fresh,
 * exposed main window from init, but the temporary folder lives as long as the test object, so
 * earlier tests' files stay beside later ones. Workspace state is compared as a whole by
 * snapshotting it through state() before and after each open. Helpers that save a card first run
 * calculateByHand, so the saved record is the example just calculated.
 */
#include "app/cardopener.h"
#include "app/mainwindow.h"
#include "focus/cardfile.h"
#include "focus/focuscard.h"
#include "tests/shared/cardexamples.h"
#include "workspace/catalogue.h"
#include "workspace/ui/workspace.h"

#include "tests/shared/windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace geo;

namespace {

// Everything of the workspace a card can change.
struct WorkspaceState {
    // Filled by state() in a fixed order: one entry per family's variant selector, then one per
    // method selector as methodSelectors() lists them. selected follows the same order, so lists
    // built at different times compare item by item.
    QList<bool> visibleSelectors; // 8 variant, then 15 method selectors
    QList<int> selected;
    QStringList inputs;
    QList<bool> inputShown;
    QStringList captions; // the 15 result fields
    QList<bool> fieldShown;
    QString title;
    bool focusEnabled = false;
    // The defaulted comparison compares each member in turn, so a change to any selector, slot,
    // caption, visibility, title or the focus action makes two snapshots unequal.
    bool operator==(const WorkspaceState&) const = default;
};

// Answers every refusal message as soon as it is shown, remembering what it said.
class MessageAnswerer : public QObject {
public:
    // An interval of 0 makes the timer fire on every pass of the event loop, including the nested
    // loop a modal box runs. Each box is therefore closed from inside its own exec, and a refusal
    // cannot block the test. The timer is a member, so it stops when the answerer goes out of
    // scope.
    MessageAnswerer() {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // Only message boxes are closed, and only those named "cardRefused" have their text
            // recorded; a null or non-box modal widget is left alone.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (box->objectName() == u"cardRefused") messages << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start();
    }
    QStringList messages;

private:
    QTimer timer_;
};

} // namespace

class TestCards : public QObject {
    Q_OBJECT

    MainWindow* window = nullptr;
    QTemporaryDir folder;

    Workspace& workspace() { return *window->workspace(); }

    // Reads every part of the workspace a card can set, plus whether the "focus" action is
    // enabled. roundTrip expects that action enabled once a calculation is on screen.
    WorkspaceState state() {
        WorkspaceState s;
        for (int f = 0; f < familyCount; ++f) {
            QComboBox* combo = workspace().variantSelector(Family(f));
            s.visibleSelectors << !combo->isHidden();
            s.selected << combo->currentIndex();
        }
        for (const MethodSelectorRef& ref : methodSelectors()) {
            s.visibleSelectors << !workspace().methodSelector(ref.variant)->isHidden();
            s.selected << workspace().methodSelector(ref.variant)->currentIndex();
        }
        for (int slot = 0; slot < slotCount; ++slot) {
            s.inputs << workspace().input(slot)->text();
            s.inputShown << !workspace().input(slot)->isHidden();
        }
        for (int f = 0; f < fieldCount; ++f) {
            s.captions << workspace().field(Field(f))->text();
            s.fieldShown << !workspace().field(Field(f))->isHidden();
        }
        s.title = workspace().titleLabel()->text();
        s.focusEnabled = ::testing::child<QAction>(window, QStringLiteral("focus"))->isEnabled();
        return s;
    }

    // The user's way: the rail, the two lists, typing into the slots, Calculate.
    void calculateByHand(const CardExample& e) {
        // Follows the user's order: the rail entry, the family's variant, the variant's method,
        // the typed inputs, and then Calculate.
        const FamilyInfo& family = familyInfo(Family(e.family));
        QTest::mouseClick(::testing::child(window, QLatin1String(family.railEntry)),
                          Qt::LeftButton);
        ::testing::child<QComboBox>(window, QLatin1String(family.variantSelector))
            ->setCurrentIndex(e.variant);
        ::testing::child<QComboBox>(
            window, QLatin1String(variantInfo(Family(e.family), e.variant).methodSelector))
            ->setCurrentIndex(e.method);
        for (int slot = 0; slot < slotCount; ++slot) {
            const QString text = QString::fromUtf8(e.typed[std::size_t(slot)]);
            // Empty entries get no keystrokes, so those slots keep whatever text they already
            // held.
            if (!text.isEmpty()) QTest::keyClicks(workspace().input(slot), text);
        }
        QTest::mouseClick(::testing::child(window, QStringLiteral("calc")), Qt::LeftButton);
    }

    // A click on the card's logo, answering the save dialog with `path`.
    void saveCard(const QString& path) {
        // The file chooser ignores the request and always answers path. capture() saves the card
        // there, and the card is destroyed when this function returns.
        FocusCard card(workspace().calculation(), window,
                       [path](QWidget*, FileRequest&) { return path; });
        card.capture();
    }

    // Sends the drag-enter and drop events directly to the target rather than simulating a drag.
    // When the enter is expected to be refused, it stops after checking that and sends no drop.
    void drop(const QStringList& paths, bool expectAccepted = true, QWidget* target = nullptr) {
        if (!target) target = window;
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QCOMPARE(enter.isAccepted(), expectAccepted);
        if (!expectAccepted) return;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        QVERIFY(dropped.isAccepted());
        QCoreApplication::processEvents(); // the card is opened once the drop has ended
    }

    // A state unlike any example: a globe of diameter 9, calculated.
    void somethingElse() { calculateByHand({7, 0, 1, {"9", "", "", ""}}); }

    // Leaves the calculated example on the workspace, so a state() taken right after is what the
    // saved card should restore.
    QString savedCard(const CardExample& e, const QString& name) {
        calculateByHand(e);
        const QString path = folder.filePath(name);
        saveCard(path);
        return path;
    }

    // Replaces the record stored under cardRecordKey and writes the picture back in place, giving
    // a picture whose record no longer matches what was saved.
    void rewriteRecord(const QString& path, const QString& record) {
        QImage image(path);
        image.setText(QLatin1String(cardRecordKey), record);
        QVERIFY(image.save(path));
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

    void roundTrip_data() {
        QTest::addColumn<int>("example");
        QTest::addColumn<QString>("suffix");
        // Two rows per example, one PNG and one JPEG. For example, example 0 with family 5,
        // variant 0 and method 0 gives the rows "0 5.0.0 png" and "0 5.0.0 jpg".
        for (int i = 0; i < int(std::size(cardExamples)); ++i) {
            const CardExample& e = cardExamples[i];
            for (const char* suffix : {"png", "jpg"})
                QTest::addRow("%d %d.%d.%d %s", i, e.family, e.variant, e.method, suffix)
                    << i << QString::fromLatin1(suffix);
        }
    }
    void roundTrip() {
        QFETCH(int, example);
        QFETCH(QString, suffix);
        const QString path = savedCard(cardExamples[example], "card." + suffix);
        const WorkspaceState saved = state();
        QVERIFY(saved.focusEnabled);

        QImageReader reader(path);
        // QImageReader judges the format from the file's contents and reports a .jpg as "jpeg", so
        // this checks that the card was encoded in the format its suffix asks for.
        QCOMPARE(reader.format(), suffix == u"png" ? QByteArray("png") : QByteArray("jpeg"));
        QVERIFY(!reader.read().isNull());

        // Created before anything can show a refusal, so an unexpected box is closed and recorded
        // rather than left waiting.
        MessageAnswerer answerer; // a refusal must not hang the test
        somethingElse();
        // The restore proves something only if the workspace first differs from the saved state.
        QVERIFY(state() != saved);
        drop({path});
        QCOMPARE(answerer.messages, QStringList());
        QCOMPARE(state(), saved);

        // The same through the function the command line uses, from a different figure.
        somethingElse();
        // openCardFile returns true when the card was taken, and here it must show no refusal
        // either.
        QVERIFY(openCardFile(window, workspace(), path));
        QCOMPARE(state(), saved);
        QVERIFY(answerer.messages.isEmpty());
    }

    // A BMP has no room for the record: it is refused like any picture without one.
    void refused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString none = QStringLiteral("This file holds no saved card.");
        const QString damaged = QStringLiteral("The card saved in this picture is damaged.");
        QTest::newRow("plain picture") << "plain" << none;
        QTest::newRow("bmp card") << "bmp" << none;
        QTest::newRow("not a picture") << "text" << none;
        QTest::newRow("missing file")
            << "missing" << QStringLiteral("This file cannot be read: No such file or directory.");
        QTest::newRow("cut record") << "cut" << damaged;
        QTest::newRow("edited number") << "number" << damaged;
        QTest::newRow("edited input") << "input" << damaged;
        QTest::newRow("wrong figure name") << "figure" << damaged;
    }
    void refused() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const CardExample cone{5, 0, 0, {"3", "4", "", ""}};
        QString path = folder.filePath(QStringLiteral("refused.png"));
        if (kind == u"plain") {
            QImage plain(40, 30, QImage::Format_RGB32);
            plain.fill(Qt::white);
            QVERIFY(plain.save(path));
        } else if (kind == u"bmp") {
            path = savedCard(cone, QStringLiteral("refused.bmp"));
            QCOMPARE(QImageReader(path).format(), QByteArray("bmp"));
        } else if (kind == u"text") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("tessaly-card=1\nfamily=Circular Cone\n");
        } else if (kind == u"missing") {
            path = folder.filePath(QStringLiteral("nothing here.png"));
        } else {
            path = savedCard(cone, QStringLiteral("refused.png"));
            QString record = QImage(path).text(QLatin1String(cardRecordKey));
            // Confirms that the untouched saved card does hold a record, so the refusal that
            // follows comes from the edit alone.
            QVERIFY(readCardFile(path).record);
            // Dropping the last 20 characters leaves a truncated record.
            if (kind == u"cut") record.chop(20);
            if (kind == u"number") record.replace("V=37.6991118430775", "V=37.6991118430778");
            if (kind == u"input") record.replace("Text2=4", "Text2=5");
            if (kind == u"figure") record.replace("family=Circular Cone", "family=Circular Cane");
            rewriteRecord(path, record);
        }
        // Whatever was on the workspace stays, down to an uncalculated input.
        calculateByHand({0, 1, 0, {"3", "4", "5", ""}});
        // Typing after Calculate leaves an input that no result reflects, so the check also covers
        // text not yet calculated.
        QTest::keyClicks(workspace().input(2), "1");
        const WorkspaceState before = state();

        MessageAnswerer answerer;
        // A refused file makes openCardFile return false and shows exactly one message.
        QVERIFY(!openCardFile(window, workspace(), path));
        QCOMPARE(answerer.messages, QStringList{message});
        QCOMPARE(state(), before);

        drop({path});
        // The answerer keeps every message, so after the drop the same text appears twice.
        QCOMPARE(answerer.messages, (QStringList{message, message}));
        QCOMPARE(state(), before);
    }

    // Only a single local picture file is taken; dropped on an input slot it opens as a
    // card rather than being typed in as a file name.
    void dropTargets() {
        const QString card = savedCard({7, 0, 0, {"2", "", "", ""}}, QStringLiteral("globe.png"));
        const WorkspaceState saved = state();
        somethingElse();
        // Dropped on the first slot, the card restores the globe's input "2" rather than putting
        // the file's path into the slot.
        drop({card}, true, workspace().input(0));
        QCOMPARE(state(), saved);
        QCOMPARE(workspace().input(0)->text(), QStringLiteral("2"));

        drop({card, card}, false);
        const QString text = folder.filePath(QStringLiteral("notes.txt"));
        // The copy has a valid card's bytes under a .txt name, so its refusal at drag enter cannot
        // come from its contents.
        QVERIFY(QFile::copy(card, text));
        drop({text}, false);
        // Refused drags do not switch drops off for the window.
        QVERIFY(window->acceptDrops());
    }
};

QTEST_MAIN(TestCards)
#include "test_cards.moc"
