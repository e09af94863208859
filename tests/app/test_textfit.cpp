#include "app/help/aboutbox.h"
#include "app/help/formulasheet.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "common/art/artwork.h"
#include "common/translations.h"
#include "common/ui/toolwindow.h"
#include "common/ui/widgets.h"
#include "focus/focuscard.h"
#include "tests/shared/configurationtable.h"
#include "tests/shared/fuzzinputs.h"
#include "tests/shared/textfit.h"
#include "tests/shared/windowtesting.h"
#include "tools/polygon/polygonwindow.h"
#include "workspace/catalogue.h"
#include "workspace/ui/workspace.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <vector>

using namespace geo;

Q_DECLARE_METATYPE(geo::Method)
Q_DECLARE_METATYPE(geo::Tool)

// Every caption of the windows is read whole with the fonts at hand: nothing is cut at the
// edge of its control, in any configuration and after any calculation.
class TestTextFit : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;

    // The windows of the contrast walk beside the main window: each opens its window in a
    // state that shows its texts and hands it to `measure`.
    using Measure = std::function<void(QWidget*)>;
    using Opener = std::function<void(MainWindow&, const Measure&)>;
    static const std::vector<std::pair<const char*, Opener>>& contrastWindows() {
        static const std::vector<std::pair<const char*, Opener>> windows = {
            {"calculator",
             [](MainWindow& main, const Measure& measure) {
                 main.openTool(Tool::Calculator);
                 QWidget* w = main.existingWindow(Tool::Calculator);
                 for (const char* key : {"key3", "keyplus", "key4", "Result"})
                     QTest::mouseClick(w->findChild<QWidget*>(QLatin1String(key)), Qt::LeftButton);
                 measure(w);
             }},
            {"regular polygon",
             [](MainWindow& main, const Measure& measure) {
                 main.openTool(Tool::RegularPolygon);
                 QWidget* w = main.existingWindow(Tool::RegularPolygon);
                 w->findChild<QLineEdit*>(QStringLiteral("Text0"))->setText(QStringLiteral("6"));
                 w->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("2"));
                 QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("calc")), Qt::LeftButton);
                 measure(w);
             }},
            {"function graph",
             [](MainWindow& main, const Measure& measure) {
                 main.openTool(Tool::FunctionGraph);
                 QWidget* w = main.existingWindow(Tool::FunctionGraph);
                 w->findChild<QLineEdit*>(QStringLiteral("tx(0)"))->setText(QStringLiteral("2"));
                 w->findChild<QLineEdit*>(QStringLiteral("tx(1)"))->setText(QStringLiteral("4"));
                 QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("prt")), Qt::LeftButton);
                 measure(w);
             }},
            {"textboard",
             [](MainWindow& main, const Measure& measure) {
                 main.openTool(Tool::TextBoard);
                 QWidget* w = main.existingWindow(Tool::TextBoard);
                 QTest::keyClicks(w->findChild<QWidget*>(QStringLiteral("Text1")),
                                  QStringLiteral("Hello"));
                 measure(w);
             }},
            {"working sheet",
             [](MainWindow& main, const Measure& measure) {
                 for (int slot = 0; slot < 3; ++slot)
                     main.workspace()->input(slot)->setText(QString::number(slot + 3));
                 main.workspace()->calculate();
                 main.openTool(Tool::Working);
                 measure(main.existingWindow(Tool::Working));
             }},
            {"options",
             [](MainWindow& main, const Measure& measure) {
                 main.openTool(Tool::Options);
                 QWidget* w = main.findChild<QWidget*>(QStringLiteral("frmOptions"));
                 auto* pages = w->findChild<QTabBar*>(QStringLiteral("ts"));
                 for (int i = 0; i < pages->count(); ++i) {
                     pages->setCurrentIndex(i);
                     measure(w);
                 }
             }},
            {"focus card",
             [](MainWindow& main, const Measure& measure) {
                 for (int slot = 0; slot < 3; ++slot)
                     main.workspace()->input(slot)->setText(QString::number(slot + 3));
                 main.workspace()->calculate();
                 FocusCard card(main.workspace()->calculation(), &main);
                 card.show();
                 measure(&card);
             }},
            {"formula sheet",
             [](MainWindow& main, const Measure& measure) {
                 FormulaSheet sheet(&main);
                 sheet.show();
                 measure(&sheet);
             }},
            {"about box",
             [](MainWindow& main, const Measure& measure) {
                 AboutBox about(&main);
                 about.show();
                 QTest::mouseClick(about.findChild<QWidget*>(QStringLiteral("lblstaff")),
                                   Qt::LeftButton);
                 measure(&about);
             }},
        };
        return windows;
    }

    void reach(Selection s) {
        Workspace* w = window->workspace();
        const FamilyInfo& family = familyInfo(s.family());
        QTest::mouseClick(window->findChild<QWidget*>(QLatin1String(family.railEntry)),
                          Qt::LeftButton);
        w->variantSelector(s.family())->setCurrentIndex(variantEntry(s.variant));
        w->methodSelector(s.variant)->setCurrentIndex(methodEntry(s.method));
    }
    void calculateWith(const QStringList& texts) {
        for (int slot = 0; slot < slotCount; ++slot)
            window->workspace()->input(slot)->setText(texts.value(slot));
        window->workspace()->calculate();
    }
    // The result fields shown now whose caption is wider than the field.
    QStringList cutResults() const {
        QStringList cut;
        for (const FieldInfo& info : fields()) {
            QLabel* label = window->findChild<QLabel*>(QLatin1String(info.name));
            if (label->isHidden()) continue;
            const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
            if (needed > label->contentsRect().width())
                cut << textfit::describe(label, label->text(), needed,
                                         label->contentsRect().width());
        }
        return cut;
    }

private slots:
    // The fonts the program itself runs with: the free faces of its Data folder.
    // In the locale's language, as the program starts.
    void initTestCase() {
        installLanguage(*qApp);
        art::installFontSubstitutions();
    }

    void init() {
        window = std::make_unique<MainWindow>();
        window->show();
    }
    void cleanup() { window.reset(); }

    // Every configuration, idle and after a calculation with long results.
    void mainWindow_data() { addConfigurationRows(); }
    void mainWindow() {
        QFETCH(int, row);
        reach(configurationTable[row].method);
        VERIFY_TEXTS_FIT(window.get());
        calculateWith({"123456", "234567", "345678", "234567"});
        VERIFY_TEXTS_FIT(window.get());
        calculateWith({"0.01", "0.02", "0.03", "0.02"});
        VERIFY_TEXTS_FIT(window.get());
    }

    // The rail captions written on two lines keep both lines whole in their height.
    void twoLineRailCaptions() {
        int checked = 0;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->wordWrap() || label->text().isEmpty() || label->isHidden() ||
                label->height() > 30 || !label->pixmap().isNull())
                continue;
            // One line of a large caption may reach into the label's padding; two lines
            // that do not fit lose the feet of their letters.
            if (geo::wrappedTextHeight(label, label->font()) <
                QFontMetrics(label->font(), label).height() * 3 / 2)
                continue;
            ++checked;
            QVERIFY2(geo::wrappedTextHeight(label, label->font()) <= label->contentsRect().height(),
                     qPrintable(label->objectName() + QLatin1String(": ") + label->text()));
        }
        // In English: Regular Polygon, Circular Cylinder, Frustum of a Cone. Other languages
        // may say them on one line.
        if (installedLanguage().isEmpty()) QVERIFY(checked >= 3);
    }

    // Result captions after many calculations with random inputs (long exponents among
    // them) are set small enough to be read whole, and never below a readable size.
    void resultCaptions_data() { addConfigurationRows(); }
    void resultCaptions() {
        QFETCH(int, row);
        const Selection selection = configurationTable[row].method;
        reach(selection);
        std::mt19937 rng(std::mt19937::result_type(7000 + row));
        for (int run = 0; run < 150; ++run) {
            QStringList texts;
            for (int slot = 0; slot < slotCount; ++slot)
                texts << randomText(rng);
            calculateWith(texts);
            const QStringList cut = cutResults();
            QVERIFY2(cut.isEmpty(),
                     qPrintable(texts.join(u'|') + ": " + cut.join(QLatin1String("; "))));
            for (const FieldInfo& info : fields()) {
                QLabel* label = window->findChild<QLabel*>(QLatin1String(info.name));
                QVERIFY(label->font().pointSizeF() >= 8);
            }
        }
    }

    // The cases a user met: each shows its whole value, exponent included.
    void longResults_data() {
        QTest::addColumn<Method>("method");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::newRow("globe r=123456")
            << Method::GlobeByRadius << QStringList{"123456"} << "labelvolume"
            << "V=7.88179643747692E+15";
        QTest::newRow("circle r=0.01")
            << Method::CircleByRadius << QStringList{"0.01"} << "labelsquare"
            << "S=0.000314159265358979";
        QTest::newRow("cone r=0.01 h=0.02")
            << Method::ConeByRadiusAndHeight << QStringList{"0.01", "0.02"} << "labelvolume"
            << "V=2.09439510239319E-06";
    }
    void longResults() {
        QFETCH(Method, method);
        QFETCH(QStringList, inputs);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        reach(method);
        calculateWith(inputs);
        QLabel* label = window->findChild<QLabel*>(field);
        QCOMPARE(label->text(), caption);
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(caption) <=
                label->contentsRect().width());
        // Back at the field's own size once the caption is short again.
        window->workspace()->input(0)->setText(QStringLiteral("1"));
        QCOMPARE(label->font().pointSizeF(), 14.25);
    }

    // The method selectors show their whole entries when closed.
    void methodSelectorsShowWholeEntries() {
        for (const MethodSelectorRef& ref : geo::methodSelectors()) {
            QComboBox* combo = window->workspace()->methodSelector(ref.variant);
            for (int i = 0; i < combo->count(); ++i) {
                combo->setCurrentIndex(i);
                QStringList cut;
                textfit::checkCombo(combo, cut);
                QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
            }
        }
    }

    // Every window a row of the registry opens, as its launchers open it.
    void toolWindows_data() {
        QTest::addColumn<Tool>("tool");
        for (const ToolRow& row : toolRows())
            if (row.opening != Opening::Modal) QTest::newRow(row.action) << row.tool;
    }
    void toolWindows() {
        QFETCH(Tool, tool);
        window->openTool(tool);
        QWidget* tw = window->existingWindow(tool);
        QVERIFY(tw && tw->isVisible());
        VERIFY_TEXTS_FIT(tw);
    }

    void modalWindows_data() {
        QTest::addColumn<Tool>("tool");
        for (const ToolRow& row : toolRows())
            if (row.opening == Opening::Modal) QTest::newRow(row.action) << row.tool;
    }
    void modalWindows() {
        QFETCH(Tool, tool);
        calculateWith({"3", "4", "5"}); // a result, for the windows that need one
        QStringList cut;
        const QStringList opened = ::testing::answerModals([&] { window->openTool(tool); },
                                                           [&](QWidget* modal) {
                                                               cut = textfit::cutTexts(modal);
                                                               modal->close();
                                                           });
        QCOMPARE(opened.size(), 1);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }

    void polygonResults() {
        polygon::PolygonWindow rpc;
        rpc.show();
        rpc.findChild<QLineEdit*>(QStringLiteral("Text0"))
            ->setText(QStringLiteral("12345678901234"));
        rpc.findChild<QLineEdit*>(QStringLiteral("Text1"))
            ->setText(QStringLiteral("9.8765432e-300"));
        QTest::mouseClick(rpc.findChild<QWidget*>(QStringLiteral("calc")), Qt::LeftButton);
        const QString caption =
            rpc.findChild<QLabel*>(QStringLiteral("labelcircumference"))->text();
        QVERIFY2(caption.size() >= 23 && caption.endsWith(QLatin1String("E-286")),
                 qPrintable(caption));
        VERIFY_TEXTS_FIT(&rpc);
    }

    // The longest rows a card can show: completed sides of 15 characters and results
    // with three-digit exponents.
    void focusCard() {
        const QString side = QStringLiteral("2.23606797749979");
        Calculation source(Method::TriangleBySides, {side, side, side, {}});
        source.showValue(Field::Area, 1.23456789012345E+300);
        source.showValue(Field::Circumference, 8.88888888888888E+300);
        QCOMPARE(source.result(Field::Area).caption, QStringLiteral("S=1.23456789012345E+300"));
        FocusCard card(source);
        card.show();
        // The longest input the card writes; its label is the user's language's.
        const QString input = card.findChild<QLabel*>(QStringLiteral("pr(0)"))->text();
        if (installedLanguage().isEmpty())
            QCOMPARE(input, QStringLiteral("Side a=2.23606797749979"));
        else
            QVERIFY2(input.endsWith(QLatin1String("=2.23606797749979")), qPrintable(input));
        VERIFY_TEXTS_FIT(&card);
    }

    // Every row of every configuration's card is read whole: its line of text fits the
    // row's height, and no row reaches into the border along the card's lower edge (five
    // pixels wide), which would run through its letters. With the verdicts that add a row.
    void focusCardRows_data() { addConfigurationRows(); }
    void focusCardRows() {
        QFETCH(int, row);
        reach(configurationTable[row].method);
        for (const QStringList& inputs :
             {QStringList{"3", "4", "5", "4"}, QStringList{"2", "2", "2", "2"},
              QStringList{"123456", "234567", "345678", "234567"}}) {
            calculateWith(inputs);
            FocusCard card(window->workspace()->calculation(), window.get());
            card.show();
            QWidget* border = card.findChild<QWidget*>(QStringLiteral("Shape1"));
            QVERIFY(border);
            const int roomBottom = border->geometry().bottom() + 1 - 5;
            QStringList cut;
            int rows = 0;
            for (QLabel* label : card.findChildren<QLabel*>(
                     QRegularExpression(QStringLiteral("^(pr|l|ll)\\(\\d\\)$")))) {
                if (!label->isVisible()) continue;
                ++rows;
                const QRect room = label->contentsRect().translated(label->pos());
                const int line = QFontMetrics(label->font(), label).height();
                if (line > room.height() || room.bottom() >= roomBottom)
                    cut << QStringLiteral("%1 \"%2\": a line of %3 px in %4 px down to %5, "
                                          "the border begins at %6")
                               .arg(label->objectName(), label->text())
                               .arg(line)
                               .arg(room.height())
                               .arg(room.bottom())
                               .arg(roomBottom);
            }
            QVERIFY(rows >= 3);
            QVERIFY2(cut.isEmpty(), qPrintable(inputs.join(u' ') + QLatin1String(": ") +
                                               cut.join(QLatin1String("; "))));
        }
    }

    // Under a dark desktop scheme every text of every window keeps the contrast the
    // design's own colours give it under the default scheme (at least 4.5 : 1 where the
    // design gives more): the windows that fix a ground fix the ink on it too.
    void contrastUnderDarkScheme_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(configurationTable)); ++row)
            QTest::addRow("main window %d", row) << row;
        for (int i = 0; i < int(contrastWindows().size()); ++i)
            QTest::addRow("%s", contrastWindows()[std::size_t(i)].first) << -1 - i;
    }
    void contrastUnderDarkScheme() {
        QFETCH(int, row);
        const QPalette original = QApplication::palette();
        const auto measure = [&](const QPalette& palette) {
            window.reset();
            QApplication::setPalette(palette);
            window = std::make_unique<MainWindow>();
            window->show();
            // The lowest contrast a text had in any state measured.
            QHash<QString, double> found;
            const Measure take = [&](QWidget* w) {
                const QHash<QString, double> now = textfit::textContrasts(w);
                for (auto it = now.cbegin(); it != now.cend(); ++it)
                    found[it.key()] = found.contains(it.key())
                                          ? std::min(found.value(it.key()), it.value())
                                          : it.value();
            };
            if (row >= 0) {
                reach(configurationTable[row].method);
                take(window.get());
                calculateWith({"3", "4", "5", "4"});
                take(window.get());
            } else {
                contrastWindows()[std::size_t(-1 - row)].second(*window, take);
            }
            return found;
        };
        const QHash<QString, double> design = measure(original);
        const QHash<QString, double> dark = measure(textfit::darkPalette());
        window.reset();
        QApplication::setPalette(original);
        QVERIFY(!design.isEmpty());
        const QStringList faded = textfit::fadedTexts(design, dark);
        QVERIFY2(faded.isEmpty(), qPrintable(faded.join(QLatin1String("; "))));
    }
};

QTEST_MAIN(TestTextFit)
#include "test_textfit.moc"
