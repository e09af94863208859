#include "app/cardopener.h"
#include "app/mainwindow.h"
#include "focus/card.h"
#include "focus/cardfile.h"
#include "focus/cardrecord.h"
#include "focus/focuscard.h"
#include "tests/shared/cardexamples.h"
#include "workspace/catalogue.h"
#include "workspace/ui/workspace.h"

#include "tests/shared/windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace geo;

namespace {

// Stands in for a language: every text asked for comes back marked, so a translated text
// is told from an English one, and one used as a name would no longer match.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("«") + QString::fromUtf8(source) + QStringLiteral("»");
    }
};

// What a user reads of the workspace after a calculation.
struct Shown {
    QString title;
    QStringList inputs;
    QStringList captions; // the result fields shown
    bool focusEnabled = false;
    bool operator==(const Shown&) const = default;
};

} // namespace

// The workspace and the Focus card under a translation: what is shown is translated, what
// is kept or compared stays English, so a card saved in one language opens in any other.
class TestTranslatedWorkspace : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    MarkingTranslator marking;
    QTemporaryDir folder;

    void open(bool translated) {
        window.reset();
        QCoreApplication::removeTranslator(&marking);
        if (translated) QCoreApplication::installTranslator(&marking);
        window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    Workspace& workspace() { return *window->workspace(); }

    void calculateByHand(const CardExample& e) {
        const FamilyInfo& family = familyInfo(Family(e.family));
        QTest::mouseClick(::testing::child(window.get(), QLatin1String(family.railEntry)),
                          Qt::LeftButton);
        workspace().variantSelector(Family(e.family))->setCurrentIndex(e.variant);
        workspace()
            .methodSelector(variantInfo(Family(e.family), e.variant).id)
            ->setCurrentIndex(e.method);
        for (int slot = 0; slot < slotCount; ++slot) {
            const QString text = QString::fromUtf8(e.typed[std::size_t(slot)]);
            if (!text.isEmpty()) QTest::keyClicks(workspace().input(slot), text);
        }
        QTest::mouseClick(::testing::child(window.get(), "calc"), Qt::LeftButton);
    }

    Shown shown() {
        Shown s;
        s.title = workspace().titleLabel()->text();
        for (int slot = 0; slot < slotCount; ++slot)
            s.inputs << workspace().input(slot)->text();
        for (int f = 0; f < fieldCount; ++f)
            if (!workspace().field(Field(f))->isHidden())
                s.captions << workspace().field(Field(f))->text();
        s.focusEnabled =
            ::testing::child<QAction>(window.get(), QStringLiteral("focus"))->isEnabled();
        return s;
    }

    QAction* focusAction() { return ::testing::child<QAction>(window.get(), "focus"); }

private slots:
    void cleanup() {
        window.reset();
        QCoreApplication::removeTranslator(&marking);
    }

    // Saved under a translation and opened under none, and the other way round: the record
    // is the same in both languages, and opening it shows what calculating it by hand shows.
    void cardOpensInAnotherLanguage_data() {
        QTest::addColumn<int>("example");
        QTest::addColumn<bool>("savedTranslated");
        const int examples[] = {26, 35, 36, 37}; // a cone, then a verdict each, a typed unit
        for (int e : examples) {
            QTest::addRow("%d translated to English", e) << e << true;
            QTest::addRow("%d English to translated", e) << e << false;
        }
    }
    void cardOpensInAnotherLanguage() {
        QFETCH(int, example);
        QFETCH(bool, savedTranslated);
        const CardExample& e = cardExamples[example];

        open(false);
        calculateByHand(e);
        const QString englishRecord = cardRecordText(cardRecord(workspace().calculation()));

        open(savedTranslated);
        calculateByHand(e);
        const QString path = folder.filePath(QStringLiteral("card%1.png").arg(example));
        FocusCard(workspace().calculation(), window.get(), [path](QWidget*, FileRequest&) {
            return path;
        }).capture();
        const CardFile file = readCardFile(path);
        QVERIFY(file.record);
        QCOMPARE(cardRecordText(*file.record), englishRecord);

        open(!savedTranslated);
        calculateByHand(e);
        const Shown byHand = shown();
        QCOMPARE(byHand.title.startsWith(u'«'), !savedTranslated);
        QVERIFY(byHand.focusEnabled);
        calculateByHand({7, 0, 1, {"9", "", "", ""}}); // something else first
        QStringList refusals;
        refusals = ::testing::answerModals(
            [&] { QVERIFY(openCardFile(window.get(), workspace(), path)); });
        QCOMPARE(refusals, QStringList());
        QCOMPARE(shown(), byHand);
    }

    // The verdict is shown translated; a click on it still leads to the figure it names, and
    // the card shows that figure's picture and the verdict row.
    void verdictLeadsOnWhenTranslated() {
        open(true);
        calculateByHand({3, 0, 0, {"2", "2", "2", ""}});
        QCOMPARE(workspace().field(Field::Determine)->text(), QStringLiteral("«Cube»"));
        const CardContent card = composeCard(workspace().calculation());
        QCOMPARE(card.title, QStringLiteral("«Cuboid»"));
        QVERIFY(card.picture.endsWith(QLatin1String("Cuboid-Cube.jpg")));
        QCOMPARE(card.results.constLast().value, QStringLiteral("«Cube»"));

        QTest::mouseClick(workspace().field(Field::Determine), Qt::LeftButton);
        QCOMPARE(workspace().variantSelector(Family::Cuboid)->currentIndex(),
                 variantEntry(Variant::Cube));
        QCOMPARE(workspace().titleLabel()->text(), QStringLiteral("«Cuboid(Cube)»"));
    }

    // A translated failure title still keeps the Focus card locked, and a translated
    // success title unlocks it; the working sheet tells the two apart as well.
    void focusFollowsTheTitleWhenTranslated() {
        open(true);
        calculateByHand({5, 0, 0, {"-3", "4", "", ""}});
        QCOMPARE(workspace().titleLabel()->text(), QStringLiteral("«Not a Circular Cone»"));
        QVERIFY(!focusAction()->isEnabled());
        QVERIFY(workspace().calculation().working().failed());
        QCOMPARE(workspace().calculation().working().lines().constFirst(),
                 QStringLiteral("«Not a Circular Cone»"));

        QTest::keyClick(workspace().input(0), Qt::Key_Home);
        QTest::keyClick(workspace().input(0), Qt::Key_Delete);
        QTest::mouseClick(::testing::child(window.get(), "calc"), Qt::LeftButton);
        QCOMPARE(workspace().titleLabel()->text(), QStringLiteral("«Circular Cone»"));
        QVERIFY(focusAction()->isEnabled());
        QVERIFY(!workspace().calculation().working().failed());
    }
};

QTEST_MAIN(TestTranslatedWorkspace)
#include "test_translatedworkspace.moc"
