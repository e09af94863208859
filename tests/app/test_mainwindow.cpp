/*
 * Drives the geometry calculator's main window through Qt Test the way a user would: clicks on
 * rail entries, keypad labels and menu actions, combo choices and typed keys. It then reads back
 * object names, captions, positions and colours. Each test slot gets a new, shown and active
 * MainWindow from init(), which also clears the clipboard, and cleanup() deletes it, so no window
 * state carries from one slot to the next. Children are looked up by object name, and reach()
 * picks a configuration in the user's order of rail, variant, then method. Several slots are data
 * driven from the shared configuration table and the tool registry, so they follow those tables
 * rather than naming every shape or tool. The closing tests run the application's own event loop,
 * and the picture tests point the resource root at other folders and rebuild the window.
 */
#include "app/mainwindow.h"
#include "app/toolregistry.h"
#include "common/art/artwork.h"
#include "common/resources.h"
#include "common/ui/twips.h"
#include "tests/shared/configurationtable.h"
#include "tests/shared/windowtesting.h"
#include "tools/palette/board.h"
#include "tools/palette/palettewindow.h"
#include "workspace/catalogue.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <vector>

using namespace geo;

// Registers Method and Tool as metatypes so QTest::addColumn and QFETCH can carry them in data
// rows.
Q_DECLARE_METATYPE(geo::Method)
Q_DECLARE_METATYPE(geo::Tool)

class TestMainWindow : public QObject {
    Q_OBJECT

    MainWindow* window = nullptr;

    // The caller's source location is a default argument and is passed on to testing::child, so a
    // failed lookup is tied to the test line that asked for the widget, not to this helper.
    template <class T = QWidget>
    T* find(const QString& name,
            std::source_location where = std::source_location::current()) const {
        return testing::child<T>(window, name, where);
    }
    QLabel* label(const QString& name) const { return find<QLabel>(name); }
    // Input slots are named Text1 to Text4, so slot numbers start at 1.
    QLineEdit* input(int slot) const { return find<QLineEdit>(QStringLiteral("Text%1").arg(slot)); }
    QComboBox* combo(const QString& name) const { return find<QComboBox>(name); }
    QAction* action(const QString& name) const { return find<QAction>(name); }
    QString caption(const QString& name) const { return label(name)->text(); }
    // Uses isHidden() rather than isVisible(), so the answer is the widget's own hidden flag,
    // whatever its parents' state. This is how the shape tests tell a slot the configuration hides
    // from one it shows.
    bool shown(const QString& name) const { return !find(name)->isHidden(); }

    // A left click in the widget's centre; labels such as rail entries, keypad keys and "calc"
    // react to it like buttons.
    void click(const QString& name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    // Clicking first makes the slot the marked one, whose name the Edit items then carry
    // (editCommands expects "Cut_Text2" after typing into slot 2). keyClicks then types at the
    // cursor, so existing text is appended to, not replaced.
    void type(int slot, const QString& text) {
        QTest::mouseClick(input(slot), Qt::LeftButton);
        QTest::keyClicks(input(slot), text);
    }
    // texts[i] goes into slot i + 1, and empty strings are skipped, so enter({"2", "", "1"}) types
    // into slots 1 and 3 and leaves slot 2 as it was.
    void enter(const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i)
            if (!texts[i].isEmpty()) type(i + 1, texts[i]);
    }
    // The way a user reaches a configuration: rail, then variant, then method.
    void reach(Selection s) {
        // familyInfo gives the object names of the family's rail entry and variant selector.
        const FamilyInfo& family = familyInfo(s.family());
        click(QLatin1String(family.railEntry));
        // The variant is set before the method because the method selector's name comes from the
        // variant. variantEntry and methodEntry turn the enum values into combo indices.
        combo(QLatin1String(family.variantSelector))->setCurrentIndex(variantEntry(s.variant));
        combo(QLatin1String(variantInfo(s.variant).methodSelector))
            ->setCurrentIndex(methodEntry(s.method));
    }
    // The Focus card counts as available only when the Tools menu's Focus item is enabled and the
    // "callfocus" label is drawn in black. A mismatch between the two is recorded as a failure,
    // and the menu item's state is returned either way.
    bool cardEnabled() const {
        const bool enabled = action(QStringLiteral("focus"))->isEnabled();
        const QColor color =
            label(QStringLiteral("callfocus"))->palette().color(QPalette::WindowText);
        if (enabled != (color == QColor(Qt::black)))
            QTest::qFail("the Focus label and menu item disagree", __FILE__, __LINE__);
        return enabled;
    }

private slots:
    // Runs before every test slot. Clearing the clipboard keeps paste results from depending on
    // earlier tests. Waiting for activation makes sure key clicks and shortcuts sent to the window
    // reach it.
    void init() {
        QGuiApplication::clipboard()->clear();
        window = new MainWindow;
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // Deleting the main window also deletes the tool windows parented to it, as
    // toolWindowLifecycle checks they are.
    void cleanup() {
        delete window;
        window = nullptr;
    }

    void startsWithTheFirstTriangle() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Tessaly Geometry Calculator Q8"));
        // labelv carries the title as "Family(Variant)".
        QCOMPARE(caption("labelv"), QStringLiteral("Triangle(Triangle)"));
        QCOMPARE(combo("combotriangle")->currentText(), QStringLiteral("Triangle"));
        QCOMPARE(combo("combomethodtriangle")->currentText(),
                 QStringLiteral("Side a;Side b;Side c"));
        // At start slot 1 is the marked slot, so the Edit items name Text1.
        QCOMPARE(action("cut")->text(), QStringLiteral("Cut_Text1(&T)"));
        QCOMPARE(action("delete")->text(), QStringLiteral("Delete_Text1(&D)"));
        QVERIFY(!cardEnabled());
        // le(n) is the rail mark of the family numbered n; only family 0's mark is up.
        QVERIFY(shown("le(0)") && !shown("le(1)"));
        QCOMPARE(QApplication::focusWidget(), input(1)); // the first measure is typed at once
        // Edit menu icons, each on its item: Calculate, Cut, Copy, Paste, Delete; Clear none.
        const std::pair<const char*, art::Icon> icons[] = {{"calculate", art::Icon::Logo},
                                                           {"cut", art::Icon::LShape},
                                                           {"copy", art::Icon::OverlappingSquares},
                                                           {"paste", art::Icon::SlantedSquare},
                                                           {"delete", art::Icon::Cross}};
        // Each icon is rendered at 14x14 and device pixel ratio 1, then compared pixel for pixel
        // with art::menuIcon. Both sides are converted to ARGB32 so a difference in image format
        // alone cannot fail the comparison.
        for (auto [name, icon] : icons) {
            const QImage shown =
                action(QLatin1String(name))->icon().pixmap(QSize(14, 14), 1.0).toImage();
            QVERIFY2(shown.convertToFormat(QImage::Format_ARGB32) ==
                         art::menuIcon(icon).toImage().convertToFormat(QImage::Format_ARGB32),
                     name);
        }
        // Clear is the only Edit item without an icon.
        QVERIFY(action("clear")->icon().isNull());
    }

    // The three menus as the window shows them at start, item by item: positions count the
    // separators; Edit's items name the marked slot, Text1.
    void menus() {
        // One expected menu entry: its object name, its caption, or nullptr for a separator, and
        // its shortcut.
        struct Item {
            const char* name;
            const char* caption; // nullptr: a separator
            QKeySequence shortcut;
        };
        struct MenuTable {
            const char* name;
            const char* title;
            std::vector<Item> items;
        };
        // An empty key sequence, expected for every item that has no shortcut.
        const QKeySequence none;
        const MenuTable table[] = {
            {"edit",
             "Edit(&E)",
             {{"cut", "Cut_Text1(&T)", none},
              {"copy", "Copy_Text1(&C)", none},
              {"paste", "Paste_Text1(&P)", none},
              {"delete", "Delete_Text1(&D)", none},
              {"line1n", nullptr, none},
              {"clear", "Clear(&L)", QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
              {"line2n", nullptr, none},
              {"calculate", "Calculate(&A)", QKeySequence(Qt::CTRL | Qt::Key_A)}}},
            {"tools",
             "Tools(&T)",
             {{"textboard", "TextBoard(&T)...", QKeySequence(Qt::CTRL | Qt::Key_T)},
              {"calculator", "Calculator(&L)...", QKeySequence(Qt::CTRL | Qt::Key_L)},
              {"palette", "Palette(&E)...", QKeySequence(Qt::CTRL | Qt::Key_E)},
              {"line3n", nullptr, none},
              {"rpc", "Regular Polygon Calculator(&R)...", QKeySequence(Qt::CTRL | Qt::Key_R)},
              {"fgc", "Function Graphing Calculator(&G)...", QKeySequence(Qt::CTRL | Qt::Key_G)},
              {"line4n", nullptr, none},
              {"focus", "Focus(&F)...", QKeySequence(Qt::CTRL | Qt::Key_F)},
              {"line5n", nullptr, none},
              {"options", "Options(&O)...", QKeySequence(Qt::CTRL | Qt::Key_O)},
              {"working", "Working Sheet(&K)", QKeySequence(Qt::CTRL | Qt::Key_K)}}},
            {"helps",
             "Help(&H)",
             {{"formulafor", "Formula(&F)...", QKeySequence(Qt::Key_F1)},
              {"line6n", nullptr, none},
              {"about", "About Tessaly Geometry Calculator(&A)...", none}}},
        };
        // The menu bar's actions are compared in order against the table, so a reordered or extra
        // menu fails here.
        const QList<QAction*> bar = window->menuBar()->actions();
        QCOMPARE(bar.size(), int(std::size(table)));
        for (int m = 0; m < bar.size(); ++m) {
            const MenuTable& expected = table[m];
            QMenu* menu = bar[m]->menu();
            QVERIFY(menu);
            QCOMPARE(menu->objectName(), QLatin1String(expected.name));
            QCOMPARE(menu->title(), QLatin1String(expected.title));
            const QList<QAction*> items = menu->actions();
            QCOMPARE(items.size(), int(expected.items.size()));
            for (int i = 0; i < items.size(); ++i) {
                const Item& item = expected.items[std::size_t(i)];
                // Failure message naming the menu, the position and the expected name, for example
                // "tools position 3: line3n".
                const QByteArray where = QByteArray(expected.name) + " position " +
                                         QByteArray::number(i) + ": " + item.name;
                QVERIFY2(items[i]->objectName() == QLatin1String(item.name), where);
                // An entry is a separator exactly when the table gives it no caption.
                QVERIFY2(items[i]->isSeparator() == (item.caption == nullptr), where);
                // Captions are only compared for real items, since separators have no text to
                // check.
                if (item.caption) QVERIFY2(items[i]->text() == QLatin1String(item.caption), where);
                QVERIFY2(items[i]->shortcut() == item.shortcut, where);
            }
        }
    }

    // Rows come from the shared configuration table; each row carries only its index, read back as
    // "row".
    void configurations_data() { addConfigurationRows(); }
    void configurations() {
        QFETCH(int, row);
        const ConfigurationRow& r = configurationTable[row];
        // Reaches the configuration through the rail and both selectors, as a user would.
        reach(r.method);

        // slotCells holds four '|'-separated cells, one per slot. A cell "label:caption:y" means
        // the slot is shown with that side label, caption and vertical position. For example,
        // "Label0a:Side a:1200" expects Text1 shown beside Label0a reading "Side a" at px(1200).
        // Any cell without three parts means the slot is hidden.
        const QStringList cells = QString::fromLatin1(r.slotCells).split(u'|');
        QStringList expectedLabels;
        // Cells 0 to 3 belong to Text1 to Text4.
        for (int slot = 0; slot < 4; ++slot) {
            const QStringList cell = cells[slot].split(u':');
            QCOMPARE(shown(QStringLiteral("Text%1").arg(slot + 1)), cell.size() == 3);
            if (cell.size() != 3) continue;
            expectedLabels << cell[0];
            QCOMPARE(caption(cell[0]), cell[1]);
            // Table positions are in the table's own unit and go through px() before being
            // compared with pixel positions.
            QCOMPARE(label(cell[0])->y(), px(cell[2].toInt()));
        }
        // Every side label outside this configuration's list must be hidden, which catches labels
        // left over from an earlier configuration.
        for (const SideLabelInfo& info : sideLabels())
            QCOMPARE(shown(QLatin1String(info.name)),
                     expectedLabels.contains(QLatin1String(info.name)));

        QStringList expectedFields;
        // results is a comma list of "field:y" items, each naming a result field that must sit at
        // px(y).
        for (const QString& item : QString::fromLatin1(r.results).split(u',')) {
            const QStringList parts = item.split(u':');
            expectedFields << parts[0];
            QCOMPARE(label(parts[0])->y(), px(parts[1].toInt()));
        }
        // As with the side labels, every result field not in the list must be hidden.
        for (const FieldInfo& info : fields())
            QCOMPARE(shown(QLatin1String(info.name)),
                     expectedFields.contains(QLatin1String(info.name)));

        const QString hint = QString::fromLatin1(r.hint);
        // A hint of "-" means the attention label stays hidden; any other hint must be shown with
        // exactly that text.
        QCOMPARE(shown("labelattention"), hint != QLatin1String("-"));
        if (hint != QLatin1String("-")) QCOMPARE(caption("labelattention"), hint);
        // The height of the Shape2 frame is also fixed per configuration.
        QCOMPARE(find("Shape2")->height(), px(r.frame));
        QCOMPARE(caption("labelv"), QLatin1String(variantInfo(variantOf(r.method)).title));
    }

    void transitions() {
        // The rhombus by diagonals renames two labels; the trapezium's own captions return.
        reach(Method::RhombusByDiagonals);
        QCOMPARE(caption("Label0a"), QStringLiteral("Side m"));
        // Index 3 of the quadrilateral selector is the trapezium, whose own method selector is
        // used next.
        combo("comboquadrilateral")->setCurrentIndex(3);
        combo("combomethodquadrilateraltrapezium")->setCurrentIndex(1);
        QCOMPARE(caption("Label0a"), QStringLiteral("Side a"));
        QCOMPARE(caption("Label0b"), QStringLiteral("Side b"));

        // The cone by height and generatrix, then by diameter and generatrix.
        reach(Method::ConeByHeightAndGeneratrix);
        QVERIFY(shown("labelradius"));
        // Method index 3 of the circular cone is the diameter-and-generatrix method named above.
        // It hides the radius label and puts labelside0h at px(4800).
        combo("combomethodcircularcone")->setCurrentIndex(3);
        QVERIFY(!shown("labelradius"));
        QVERIFY(shown("labelside0h"));
        QCOMPARE(label("labelside0h")->y(), px(4800));

        // A family chosen after another family's hidden variant changed.
        reach(Method::RightTriangleBySideAndAngle);
        QVERIFY(shown("label0angleb"));
        // Leaving the triangle family and coming back resets it to its first variant and first
        // method, so the right-triangle angle labels go and the three side labels return.
        click("Sglobe");
        click("Striangle");
        QCOMPARE(caption("labelv"), QStringLiteral("Triangle(Triangle)"));
        QCOMPARE(combo("combotriangle")->currentIndex(), 0);
        QVERIFY(!shown("label0angleb") && !shown("label0anglea"));
        QVERIFY(shown("Label0a") && shown("Label0b") && shown("Label0c"));

        // "Radius" and "Diameter" size the radius label differently.
        reach(Method::CircleByDiameter);
        // The diameter method draws the radius label at 10 points; the globe's radius label is 14
        // points.
        QCOMPARE(label("Rradius")->font().pointSizeF(), 10.0);
        click("Sglobe");
        QCOMPARE(label("Rradius")->font().pointSizeF(), 14.0);

        // The rectangle's first method chosen in its own selector drops the hint.
        reach(Method::RectangleByDiagonal);
        // Choosing index 0 through the selector itself, not through reach(), must also clear the
        // hint the diagonal method showed.
        combo("combomethodquadrilateralrectangle")->setCurrentIndex(0);
        QVERIFY(!shown("labelattention"));

        // Choosing the frustum again moves the generatrix label and restores the title only.
        reach(Method::FrustumByGeneratrix);
        // Inputs 2, 1, 1 do not make a frustum, so Calculate writes the failure title.
        enter({"2", "1", "1"});
        click("calc");
        QCOMPARE(caption("labelv"), QStringLiteral("Not a Frustum of a Cone"));
        // The activated signal is emitted directly to stand for the user picking the same entry
        // again. setCurrentIndex with an unchanged index would raise no change signal at all.
        emit combo("combofrustumofacone")->activated(0);
        QCOMPARE(label("label0generatrix")->y(), px(2520));
        QCOMPARE(caption("labelv"), QStringLiteral("Frustum of a Cone"));
        // Re-choosing the variant leaves the typed inputs in place.
        QCOMPARE(input(1)->text(), QStringLiteral("2"));
    }

    // For each family in turn, after its rail entry is clicked, only that family's le mark shows
    // and only its rail label is lit in (128, 128, 255); every other rail label is black.
    void railMarksOneFamily() {
        for (const FamilyInfo& f : families()) {
            click(QLatin1String(f.railEntry));
            for (const FamilyInfo& g : families()) {
                const bool chosen = &f == &g;
                QCOMPARE(shown(QStringLiteral("le(%1)").arg(int(g.family))), chosen);
                QCOMPARE(label(QLatin1String(g.railEntry))->palette().color(QPalette::WindowText),
                         chosen ? QColor(128, 128, 255) : QColor(Qt::black));
            }
        }
    }

    // Each row names a method, the texts typed into slots 1 onward, and the captions expected
    // after Calculate.
    void calculations_data() {
        QTest::addColumn<Method>("method");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected"); // "field=caption" items, "labelv=title"
        // Sides 3, 4, 5 give area 3·4/2 = 6, perimeter 12, and the right-triangle verdict.
        QTest::newRow("triangle 3 4 5")
            << Method::TriangleBySides << QStringList{"3", "4", "5"}
            << QStringList{"labelv=Triangle(Triangle)", "labelsquare=S=6",
                           "labelcircumference=C=12", "labeldetermine=RightTriangle"};
        // With a 120° angle between sides 3 and 4, the third side is √(9 + 16 + 12) = √37 ≈
        // 6.0828, so the perimeter is 7 + √37 ≈ 13.0828.
        QTest::newRow("triangle by angle")
            << Method::TriangleByAngleA << QStringList{"120", "3", "4"}
            << QStringList{"labelcircumference=C=13.0827625302982"};
        // A 3 by 4 rectangle has area 12, perimeter 14 and diagonal 5. The verdict label keeps its
        // idle caption "Determine*".
        QTest::newRow("rectangle") << Method::RectangleBySides << QStringList{"3", "4"}
                                   << QStringList{"labelsquare=S=12", "labelcircumference=C=14",
                                                  "Labeldiagonal=d=5", "labeldetermine=Determine*"};
        // An angle of 360° makes the sector a whole circle: π·2² ≈ 12.566, judged "Circle".
        QTest::newRow("sector") << Method::SectorByRadiusAndAngle << QStringList{"2", "360"}
                                << QStringList{"labelv=Circle(Sector)",
                                               "labelsquare=S=12.5663706143592",
                                               "labeldetermine=Circle"};
        // One typed side is enough for the cube, since the other slots take the same value. Side 2
        // gives V = 8, S = 6·4 = 24 and base 4.
        QTest::newRow("cube typed once")
            << Method::CubeBySides << QStringList{"2"}
            << QStringList{"labelv=Cuboid(Cube)", "labelvolume=V=8", "labelsurfacearea=S=24",
                           "labelbasalarea=s=4"};
        // Radius 1 and height 1: V = π, S = 2π + 2π = 4π ≈ 12.566 and d = 2.
        QTest::newRow("cylinder") << Method::CylinderByRadius << QStringList{"1", "1"}
                                  << QStringList{"labelvolume=V=3.14159265358979",
                                                 "labelsurfacearea=S=12.5663706143592",
                                                 "Labeldiameter=d=2"};
        // Radius 3 and height 4: l = 5, base 9π ≈ 28.274, V = 9π·4/3 = 12π ≈ 37.699 and S = 9π +
        // π·3·5 = 24π ≈ 75.398.
        QTest::newRow("cone") << Method::ConeByRadiusAndHeight << QStringList{"3", "4"}
                              << QStringList{"labelvolume=V=37.6991118430775",
                                             "labelsurfacearea=S=75.398223686155",
                                             "labelbasalarea=s=28.2743338823081",
                                             "labelgeneratrix=l=5"};
        // The values fit radii 1 and 2 with height 1: V = π(4 + 2 + 1)/3 ≈ 7.330, l = √2 and S =
        // 5π + 3π√2 ≈ 29.037.
        QTest::newRow("frustum") << Method::FrustumByHeight << QStringList{"1", "2", "1"}
                                 << QStringList{"labelvolume=V=7.33038285837618",
                                                "labelsurfacearea=S=29.036612082424",
                                                "labelgeneratrix=l=1.4142135623731"};
        // Radius 3: V = 36π ≈ 113.097 and d = 6.
        QTest::newRow("globe") << Method::GlobeByRadius << QStringList{"3"}
                               << QStringList{"labelvolume=V=113.097335529232",
                                              "Labeldiameter=d=6"};
        // Only two of the cuboid's sides are typed, so Calculate reports failure and the volume
        // field keeps its idle caption.
        QTest::newRow("not a cuboid") << Method::CuboidBySides << QStringList{"2", "3"}
                                      << QStringList{"labelv=Not a Cuboid", "labelvolume=Volume*"};
    }
    void calculations() {
        QFETCH(Method, method);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        reach(method);
        enter(inputs);
        click("calc");
        bool valid = true;
        for (const QString& item : expected) {
            // Splits at the first '=' only, since captions such as "S=6" contain '=' themselves.
            const qsizetype eq = item.indexOf(u'=');
            QCOMPARE(caption(item.left(eq)), item.mid(eq + 1));
            // A failed title must leave the Focus card unavailable; every other row must make it
            // available.
            if (item.startsWith(QLatin1String("labelv=Not"))) valid = false;
        }
        QCOMPARE(cardEnabled(), valid);
    }

    void rightTriangleCompletion() {
        // From two legs, the first Calculate writes the hypotenuse into slot 3 and shows H=5, yet
        // the title reads "Not a Triangle" and the card stays off. The second Calculate, now with
        // three sides, gives the full right-triangle result.
        reach(Method::RightTriangleBySides);
        enter({"3", "4"});
        click("calc");
        QCOMPARE(input(3)->text(), QStringLiteral("5"));
        QCOMPARE(caption("labelv"), QStringLiteral("Not a Triangle"));
        QCOMPARE(caption("labelhypotenuse"), QStringLiteral("H=5"));
        QVERIFY(!cardEnabled());
        click("calc");
        QCOMPARE(caption("labelv"), QStringLiteral("Triangle(RightTriangle)"));
        QCOMPARE(caption("labelsquare"), QStringLiteral("S=6"));
        QCOMPARE(caption("labelhypotenuse"), QStringLiteral("H=5"));
        QVERIFY(cardEnabled());

        // A completed side keeps its 15 characters; typing may shorten it, never lengthen it.
        reach(Method::RightTriangleBySides);
        enter({"1", "1"});
        click("calc");
        // √2 is written with 15 characters, one more than a slot accepts by typing.
        QCOMPARE(input(3)->text(), QStringLiteral("1.4142135623731"));
        QTest::mouseClick(input(3), Qt::LeftButton);
        // Moves the cursor to the end without selecting, so the 9 is an append and not a
        // replacement.
        input(3)->end(false);
        QTest::keyClicks(input(3), "9");
        QCOMPARE(input(3)->text(), QStringLiteral("1.4142135623731"));
        // After Backspace the text has 14 characters, the typing limit, so the next 9 is refused
        // as well.
        QTest::keyClick(input(3), Qt::Key_Backspace);
        QTest::keyClicks(input(3), "9");
        QCOMPARE(input(3)->text(), QStringLiteral("1.414213562373"));
    }

    void mirroringAndReset() {
        // The square's slots mirror one another: text typed into slot 2 appears in all four.
        reach(Method::SquareBySides);
        type(2, "5");
        for (int slot = 1; slot <= 4; ++slot)
            QCOMPARE(input(slot)->text(), QStringLiteral("5"));
        click("calc");
        QCOMPARE(caption("labelsquare"), QStringLiteral("S=25"));
        QVERIFY(cardEnabled());
        // Deleting the mirrored text in one slot empties every slot, puts the area back to its
        // idle caption and turns the card off.
        QTest::keyClick(input(2), Qt::Key_Backspace);
        for (int slot = 1; slot <= 4; ++slot)
            QVERIFY(input(slot)->text().isEmpty());
        QCOMPARE(caption("labelsquare"), QStringLiteral("Square*"));
        QVERIFY(!cardEnabled());

        // The rectangle by side and diagonal copies slot 1 into the hidden slot 3.
        reach(Method::RectangleByDiagonal);
        // The copy into slot 3 happens while typing, before any Calculate.
        type(1, "7");
        QCOMPARE(input(3)->text(), QStringLiteral("7"));

        // A failed title is restored by the next edit.
        reach(Method::FrustumByHeight);
        // Inputs 2, 2, 1 fail; the next keystroke in any slot, here slot 3, brings the title back
        // before Calculate runs again.
        enter({"2", "2", "1"});
        click("calc");
        QCOMPARE(caption("labelv"), QStringLiteral("Not a Frustum of a Cone"));
        type(3, "0");
        QCOMPARE(caption("labelv"), QStringLiteral("Frustum of a Cone"));
    }

    void clearAndVerdict() {
        // A 5 by 5 rectangle is judged a square. Clicking the verdict then switches to the square
        // configuration with its hint and empty slots.
        reach(Method::RectangleBySides);
        enter({"5", "5"});
        click("calc");
        QCOMPARE(caption("labeldetermine"), QStringLiteral("Square"));
        click("labeldetermine");
        QCOMPARE(caption("labelv"), QStringLiteral("Quadrilateral(Square)"));
        QCOMPARE(caption("labelattention"), QStringLiteral("Side a = Side b = Side c = Side d"));
        for (int slot = 1; slot <= 4; ++slot)
            QVERIFY(input(slot)->text().isEmpty());
        click("labeldetermine"); // idle: nothing happens
        QCOMPARE(caption("labelv"), QStringLiteral("Quadrilateral(Square)"));

        // The square needs only slot 1, since its slots mirror.
        enter({"3"});
        click("calc");
        QVERIFY(cardEnabled());
        // The cleara label clears like the Clear item: empty slots, idle captions and no Focus
        // card.
        click("cleara");
        for (int slot = 1; slot <= 4; ++slot)
            QVERIFY(input(slot)->text().isEmpty());
        QCOMPARE(caption("labelsquare"), QStringLiteral("Square*"));
        QVERIFY(!cardEnabled());
        // Shift+Del is Clear, also while a slot has the focus.
        enter({"3"});
        QTest::keyClick(input(1), Qt::Key_Delete, Qt::ShiftModifier);
        QVERIFY(input(1)->text().isEmpty());
    }

    void keypad() {
        // Clicking SV3 marks slot 3 without focusing the slot itself; the keypad then writes into
        // it.
        click("SV3");
        QCOMPARE(action("copy")->text(), QStringLiteral("Copy_Text3(&C)"));
        click("key4");
        click("keypoint");
        click("key5");
        QCOMPARE(input(3)->text(), QStringLiteral("4.5"));
        // The keypad's BackSpace drops the last character of the marked slot.
        click("BackSpace");
        QCOMPARE(input(3)->text(), QStringLiteral("4."));

        // A triangle's hidden fourth slot still takes the keys.
        click("SV4");
        click("key7");
        QCOMPARE(input(4)->text(), QStringLiteral("7"));

        // With a circle or a globe every key goes into the first slot.
        click("Scircle");
        QCOMPARE(action("paste")->text(),
                 QStringLiteral("Paste_Text1(&P)")); // the rail marks slot 1
        // With a circle, marking slot 3 still sends the keys into slot 1.
        click("SV3");
        click("key5");
        QCOMPARE(input(1)->text(), QStringLiteral("5"));
        click("Sglobe");
        type(1, "12");
        // With the globe, BackSpace also acts on slot 1, turning "12" into "1".
        click("SV2");
        click("BackSpace");
        QCOMPARE(input(1)->text(), QStringLiteral("1"));

        // Fourteen characters are the most a slot takes.
        click("Striangle");
        // Sixteen presses of key 9, of which only fourteen are kept.
        for (int i = 0; i < 16; ++i)
            click("key9");
        QCOMPARE(input(1)->text(), QString(14, u'9'));
        // The typing limit holds for the keyboard as for the keypad.
        QTest::keyClicks(input(1), "8");
        QCOMPARE(input(1)->text(), QString(14, u'9'));
    }

    void editCommands() {
        // Typing into slot 2 marks it, so the Edit items now name Text2.
        type(2, "42");
        QCOMPARE(action("cut")->text(), QStringLiteral("Cut_Text2(&T)"));
        action("copy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
        action("cut")->trigger();
        QVERIFY(input(2)->text().isEmpty());
        click("SV1");
        type(1, "1234567890");
        QGuiApplication::clipboard()->setText(QStringLiteral("abcdefgh"));
        // Selects "345" in "1234567890". Paste replaces it with as much of "abcdefgh" as fits: 10
        // − 3 = 7 characters stay, leaving room for 7, so "abcdefg" goes in and the slot holds 14
        // characters.
        input(1)->setSelection(2, 3);
        action("paste")->trigger();
        QCOMPARE(input(1)->text(),
                 QStringLiteral("12abcdefg67890")); // what does not fit is dropped
        // Delete empties the whole marked slot.
        action("delete")->trigger();
        QVERIFY(input(1)->text().isEmpty());
        // Delete acts on the marked slot itself, also with a circle.
        click("Scircle");
        click("SV2");
        // setText marks nothing, so slot 2 stays marked through the SV2 click.
        input(2)->setText(QStringLiteral("9"));
        action("delete")->trigger();
        QVERIFY(input(2)->text().isEmpty());
        // An empty clipboard with the whole text selected leaves the field empty.
        click("SV1");
        type(1, "77");
        // The clipboard is cleared after typing, so the paste has nothing to insert and only
        // removes the selection.
        QGuiApplication::clipboard()->clear();
        input(1)->selectAll();
        action("paste")->trigger();
        QVERIFY(input(1)->text().isEmpty());
    }

    void slotsTakeWhatFits() {
        // Only a left click marks a slot.
        QTest::mouseClick(input(3), Qt::RightButton);
        QCOMPARE(action("cut")->text(), QStringLiteral("Cut_Text1(&T)"));
        QTest::mouseClick(input(3), Qt::MiddleButton);
        QCOMPARE(action("cut")->text(), QStringLiteral("Cut_Text1(&T)"));

        // Ctrl+V inserts the part that fits, without line breaks or control characters.
        type(2, "12");
        // Tab, CR and LF are dropped, leaving "34567890123456789". With "12" already in the slot
        // there is room for 12 more characters, so "345678901234" goes in and the cursor ends at
        // 14.
        QGuiApplication::clipboard()->setText(QStringLiteral("3\t4\r\n567890123456789"));
        QTest::keyClick(input(2), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(input(2)->text(), QStringLiteral("12345678901234"));
        QCOMPARE(input(2)->cursorPosition(), 14);

        // So does Paste in the slot's own context menu.
        input(4)->clear();
        // The context menu event is sent straight to slot 4. Its standard menu opens as a popup
        // without blocking, so it can be found through activePopupWidget.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    input(4)->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(input(4), &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> items = menu->actions();
        const auto paste = std::find_if(items.begin(), items.end(), [](QAction* a) {
            // The standard line-edit menu's Paste item is found by its caption, accelerator
            // included.
            return a->text().startsWith(QLatin1String("&Paste"));
        });
        QVERIFY(paste != items.end());
        (*paste)->trigger();
        // Closes the popup so no menu stays open for the later steps.
        menu->close();
        // In an empty slot the same cleaned text is cut to its first 14 characters.
        QCOMPARE(input(4)->text(), QStringLiteral("34567890123456"));

        // A drop of a long text from elsewhere does the same.
        input(1)->clear();
        QMimeData dropped;
        dropped.setText(QStringLiteral("98765432109876543210"));
        // The drop follows the enter and move events a real drag sends before it, carrying 20
        // digits of which the first 14 are kept.
        QDragEnterEvent dragEnter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(input(1), &dragEnter);
        QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(input(1), &move);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(input(1), &drop);
        QCOMPARE(input(1)->text(), QStringLiteral("98765432109876"));

        // A keypad key never cuts a longer side that Calculate wrote.
        reach(Method::RightTriangleBySides);
        enter({"1", "2"});
        click("calc");
        // √5 is written with 16 characters, beyond the typing limit.
        QCOMPARE(input(3)->text(), QStringLiteral("2.23606797749979"));
        click("SV3");
        // The key is refused rather than cutting the text to make room for it.
        click("key5");
        QCOMPARE(input(3)->text(), QStringLiteral("2.23606797749979"));
        // BackSpace still shortens the long text by one character, to 15.
        click("BackSpace");
        QCOMPARE(input(3)->text(), QStringLiteral("2.2360679774997"));
    }

    void enterAndCtrlACalculate() {
        reach(Method::GlobeByRadius);
        type(1, "3");
        // Return calculates: the globe of radius 3 has surface 4π·9 ≈ 113.097.
        QTest::keyClick(input(1), Qt::Key_Return);
        QCOMPARE(caption("labelsurfacearea"), QStringLiteral("S=113.097335529232"));
        // The typed 0 is appended, making "30", and the edit brings back the idle caption.
        type(1, "0");
        QCOMPARE(caption("labelsurfacearea"), QStringLiteral("Surface Area*"));
        // Ctrl+A runs Calculate instead of selecting all: 4π·900 = 3600π ≈ 11309.73, and the slot
        // still reads "30".
        QTest::keyClick(input(1), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(caption("labelv"), QStringLiteral("Globe"));
        QCOMPARE(caption("labelsurfacearea"), QStringLiteral("S=11309.7335529232"));
        QCOMPARE(input(1)->text(), QStringLiteral("30")); // Ctrl+A did not select the text
    }

    void focusLockFollowsTheRules() {
        // The closing rule reads the title alone: an idle title unlocks too.
        click("calc");
        // Calculate with every slot empty fails, so the card stays off.
        QVERIFY(!cardEnabled()); // empty triangle inputs: "Not a Triangle"
        reach(Method::RhombusBySideAndHeight);
        type(1, "5");
        click("calc"); // the rhombus writes only the perimeter and keeps its idle title
        QCOMPARE(caption("labelcircumference"), QStringLiteral("C=20"));
        QVERIFY(cardEnabled());
        // Choosing a family with empty slots leaves the availability as it was.
        click("cleara");
        // Clear turns the card off again.
        QVERIFY(!cardEnabled());
    }

    void railToolEntries() {
        // Ctrl+R opens the regular polygon window, which raises mark lle(0) and lights its rail
        // label.
        QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(shown("lle(0)"));
        QCOMPARE(label("SGregularpolygon")->palette().color(QPalette::WindowText),
                 QColor(128, 128, 255));
        // Closing that window takes the mark down.
        find("frmRPC")->close();
        QVERIFY(!shown("lle(0)"));
        // The function graph's rail entry opens its window and raises mark lle(1).
        click("SGfunctiongraph");
        QVERIFY(shown("lle(1)"));
        click("Scuboid"); // the family selection leaves the tool marks alone
        QVERIFY(shown("lle(1)"));
    }

    // The rail entry of a tool (nullptr for none) and its mark.
    std::pair<QLabel*, QWidget*> railEntry(Tool tool) const {
        // Counts only registry rows that have a rail entry, so lle(n) is the n-th railed tool in
        // registry order. Rows without a rail entry do not advance the count.
        int index = 0;
        for (const ToolRow& row : toolRows()) {
            if (!row.rail.name) continue;
            if (row.tool == tool)
                return {label(QLatin1String(row.rail.name)),
                        find(QStringLiteral("lle(%1)").arg(index))};
            ++index;
        }
        // Both pointers are null when the tool has no rail entry; the lifecycle test then skips
        // every rail check.
        return {};
    }

    // Every tool window of the registry: its shortcut opens it, its menu item, launcher and
    // rail entry bring the same window forward, its rail entry is marked while it is open, and
    // its close box keeps the window or lets it go (the next opening is a fresh window).
    void toolWindowLifecycle_data() {
        // Only tools that open as non-modal windows get a row, each named by its menu action.
        QTest::addColumn<Tool>("tool");
        for (const ToolRow& row : toolRows())
            if (row.opening == Opening::Window) QTest::newRow(row.action) << row.tool;
    }
    void toolWindowLifecycle() {
        QFETCH(Tool, tool);
        const ToolRow& row = toolRow(tool);
        QLabel* rail = nullptr;
        QWidget* mark = nullptr;
        std::tie(rail, mark) = railEntry(tool);
        // True when the mark's visibility and the rail label's colour both match lit.
        const auto marked = [&](bool lit) {
            return mark->isHidden() != lit && rail->palette().color(QPalette::WindowText) ==
                                                  (lit ? QColor(128, 128, 255) : QColor(Qt::black));
        };
        // The tool window does not exist until something opens it.
        QVERIFY(!window->existingWindow(tool));
        QTest::keySequence(window, QKeySequence(row.shortcut));
        // QPointer so that a destroyed window reads as null instead of dangling.
        const QPointer<QWidget> opened = window->existingWindow(tool);
        QVERIFY(opened && opened->isVisible());
        // The tool window is its own top-level window, parented to the main window.
        QVERIFY(opened->isWindow() && opened->parent() == window);
        if (rail) QVERIFY(marked(true));

        // Hidden first, so the menu item is shown to bring back the existing window. The launcher
        // and rail clicks that follow must not create a second one either.
        opened->hide();
        action(QLatin1String(row.action))->trigger();
        QVERIFY(opened->isVisible());
        if (row.launcher.name) click(QLatin1String(row.launcher.name));
        if (rail) QTest::mouseClick(rail, Qt::LeftButton);
        QCOMPARE(window->existingWindow(tool), opened.data());
        // Exactly one child carries the window's object name after all these launches.
        QCOMPARE(window->findChildren<QWidget*>(opened->objectName()).size(), 1);

        opened->close();
        if (rail) QVERIFY(marked(false));
        // keepOnClose rows keep the closed window, hidden, for the next launch.
        if (row.keepOnClose) {
            QVERIFY(opened && !opened->isVisible());
            QCOMPARE(window->existingWindow(tool), opened.data());
        } else {
            QVERIFY(!window->existingWindow(tool)); // a launch from now on makes a fresh one
            // QTRY_VERIFY runs the event loop while it waits, which lets a deferred deletion take
            // place.
            QTRY_VERIFY(opened.isNull());           // destroyed once its close event returned
        }
        // The menu item opens the window again, whether kept or fresh, and the rail mark returns.
        action(QLatin1String(row.action))->trigger();
        QVERIFY(window->existingWindow(tool) && window->existingWindow(tool)->isVisible());
        if (rail) QVERIFY(marked(true));
    }

    // Runs `action`, which opens a modal window, and reports that window's name after
    // closing it; an empty name means no modal window came up.
    QString modalOpenedBy(const std::function<void()>& action) {
        // value(0) gives an empty string when no modal window was answered.
        return testing::answerModals(action).value(0);
    }

    void modalLaunchers() {
        // The Focus card opens only while a result field shows a value.
        QCOMPARE(modalOpenedBy([&] { click("callfocus"); }), QString());
        enter({"3", "4", "5"});
        click("calc");
        QCOMPARE(modalOpenedBy([&] { click("callfocus"); }), QStringLiteral("frmFocus"));
        QCOMPARE(modalOpenedBy([&] { action("focus")->trigger(); }), QStringLiteral("frmFocus"));
        QCOMPARE(modalOpenedBy([&] { click("callformula"); }), QStringLiteral("frmFF"));
        QCOMPARE(modalOpenedBy([&] { action("about")->trigger(); }), QStringLiteral("frmSplash"));
        // Every modal window of the registry: its menu item, shortcut and launcher open the
        // same window.
        for (const ToolRow& row : toolRows()) {
            if (row.opening != Opening::Modal) continue;
            const QString name =
                modalOpenedBy([&] { action(QLatin1String(row.action))->trigger(); });
            QVERIFY2(!name.isEmpty(), row.action);
            const QKeySequence shortcut(row.shortcut);
            if (!shortcut.isEmpty()) {
                // Each answered modal may leave another window active, so the main window is made
                // active again before its shortcut is sent.
                QApplication::setActiveWindow(window); // as a click on it would
                QVERIFY(QTest::qWaitForWindowActive(window));
                QCOMPARE(modalOpenedBy([&] { QTest::keySequence(window, shortcut); }), name);
            }
            if (row.launcher.name)
                QCOMPARE(modalOpenedBy([&] { click(QLatin1String(row.launcher.name)); }), name);
        }
    }

    void toolWindowsAreSingleInstances() {
        // Ctrl+L opens the calculator; its launcher label must show the same window.
        QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
        click("callcalculator");
        QCOMPARE(window->findChildren<QWidget*>("frmCalculator").size(), 1);
        QVERIFY(find("frmCalculator")->isVisible());

        action("options")->trigger();
        QWidget* options = find("frmOptions");
        QVERIFY(options->isVisible());
        // "Save and Quit" applies the alignment to the input slots.
        find<QRadioButton>("optalignment(1)")->click();
        QCOMPARE(input(1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        find<QPushButton>("save")->click();
        QVERIFY(!options->isVisible());
        QCOMPARE(input(1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

        click("SGregularpolygon");
        QWidget* rpc = find("frmRPC");
        QVERIFY(rpc->isVisible());
        QVERIFY(shown("lle(0)"));
        rpc->close();
        // Closing the polygon window destroys it, after which its mark is down and its rail label
        // black.
        QTRY_VERIFY(window->findChild<QWidget*>("frmRPC") == nullptr); // its close box unloads it
        QVERIFY(!shown("lle(0)"));
        QCOMPARE(label("SGregularpolygon")->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
        // The menu item then builds a new window and raises the mark again.
        action("rpc")->trigger();
        QVERIFY(find("frmRPC")->isVisible());
        QVERIFY(shown("lle(0)"));
    }

    void functionGraphWindow() {
        QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
        QWidget* fgc = find("frmFGC");
        QVERIFY(fgc->isVisible());
        QVERIFY(shown("lle(1)"));
        QCOMPARE(label("SGfunctiongraph")->palette().color(QPalette::WindowText),
                 QColor(128, 128, 255));
        // A value typed into the graph window shows whether a later launch reuses it or builds it
        // anew.
        find<QLineEdit>("tx(0)")->setText(QStringLiteral("2"));
        action("fgc")->trigger(); // a second launch brings the same window forward
        QCOMPARE(window->findChildren<QWidget*>("frmFGC").size(), 1);
        QCOMPARE(find<QLineEdit>("tx(0)")->text(), QStringLiteral("2"));
        fgc->close();
        QTRY_VERIFY(window->findChild<QWidget*>("frmFGC") == nullptr); // its close box unloads it
        QVERIFY(!shown("lle(1)"));
        QCOMPARE(label("SGfunctiongraph")->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
        // After destruction the rail entry builds a fresh window, so tx(0) is empty.
        click("SGfunctiongraph"); // opens afresh
        QVERIFY(find("frmFGC")->isVisible());
        QCOMPARE(find<QLineEdit>("tx(0)")->text(), QString());
        QVERIFY(shown("lle(1)"));
    }

    void textBoardLaunchers() {
        QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
        QWidget* board = find("frmTextboard");
        QVERIFY(board->isVisible());
        QCOMPARE(board->windowTitle(), QStringLiteral("TextBoard"));
        auto* text = board->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        text->setPlainText(QStringLiteral("draft"));
        // "Exit(&X)" hides it with its text.
        board->findChild<QAction*>(QStringLiteral("quit2"))->trigger();
        QVERIFY(!board->isVisible());
        click("calltextboard");
        QCOMPARE(find("frmTextboard"), board);
        QVERIFY(board->isVisible());
        QCOMPARE(text->toPlainText(), QStringLiteral("draft"));
        // The close box destroys it: the next opening starts empty.
        board->close();
        QTRY_VERIFY(window->findChild<QWidget*>("frmTextboard") == nullptr);
        action("textboard")->trigger();
        board = find("frmTextboard");
        QVERIFY(board->isVisible());
        QCOMPARE(board->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText(),
                 QString());
    }

    palette::PaletteWindow* palette() const {
        // Null while no palette window exists, which the palette tests use to see creation and
        // destruction.
        return window->findChild<palette::PaletteWindow*>(QStringLiteral("frmPalette"));
    }
    // A movement over the palette's board with the buttons held.
    void moveOnBoard(QPoint at, Qt::MouseButtons buttons) {
        palette::Board* board = palette()->board();
        // A move with no button changing and buttons as the held state, the way the board sees a
        // drag in progress.
        QMouseEvent event(QEvent::MouseMove, QPointF(at), board->mapToGlobal(QPointF(at)),
                          Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(board, &event);
    }
    // Counts the board's pure white pixels; a fresh board has all of them white, so a lower count
    // means something was drawn.
    int blankPixels() const {
        const QImage image = palette()->board()->image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(255, 255, 255);
        return n;
    }

    // Closes the main window as its close box does, inside the application's own event loop,
    // which the end of the program leaves; `answer` closes every modal window that comes up.
    // Gives the names of those windows, and the exit code: 0 when the program ended, 1 when
    // the close was refused and it keeps running.
    std::pair<QStringList, int> closeProgram(const std::function<void(QWidget*)>& answer) {
        QStringList asked;
        // Queued with a zero delay so the close runs inside QApplication::exec(). There the last
        // window closing can end the loop and refusing can be reported through exit(1).
        QTimer::singleShot(0, window, [&] {
            asked = testing::answerModals(
                [&] {
                    // close() returns false when the window refuses to close, and exit(1) then
                    // stops the loop with code 1.
                    if (!window->close()) QCoreApplication::exit(1);
                },
                answer);
        });
        // Blocks until the loop ends; asked is filled by the queued call before the result is
        // returned.
        const int code = QApplication::exec();
        return {asked, code};
    }

    // Ending the program with unsaved work in the TextBoard or the palette (shown, or hidden
    // by its Exit) asks first: Save saves through the window's own save (its file dialog for
    // a text without a file), Discard ends, Cancel or a save that did not happen keeps the
    // program running. With nothing unsaved it ends at once.
    void closingAsksAboutUnsavedWork_data() {
        QTest::addColumn<QString>("work"); // untouched, text, hidden text, drawing
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("exitCode");
        const QStringList question{QStringLiteral("savequestion")};
        // Save on a text without a file is expected to bring the question and then a file dialog,
        // which has no object name.
        const QStringList questionThenFile{QStringLiteral("savequestion"), QString()};
        QTest::newRow("nothing unsaved") << "untouched"
                                         << "" << QStringList() << 0;
        QTest::newRow("text, Discard") << "text"
                                       << "Discard" << question << 0;
        QTest::newRow("text, Cancel") << "text"
                                      << "Cancel" << question << 1;
        QTest::newRow("text, Save") << "text"
                                    << "Save" << questionThenFile << 0;
        QTest::newRow("text, Save, its dialog cancelled")
            << "text"
            << "Save, cancel the file" << questionThenFile << 1;
        QTest::newRow("text hidden by Exit, Cancel") << "hidden text"
                                                     << "Cancel" << question << 1;
        QTest::newRow("drawing, Discard") << "drawing"
                                          << "Discard" << question << 0;
        QTest::newRow("drawing, Cancel") << "drawing"
                                         << "Cancel" << question << 1;
    }
    void closingAsksAboutUnsavedWork() {
        QFETCH(QString, work);
        QFETCH(QString, answer);
        QFETCH(QStringList, asked);
        QFETCH(int, exitCode);
        // The temporary folder is removed when the test ends, along with any saved file.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("kept.txt"));
        // Both windows open; only the one named gets work.
        QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
        QWidget* board = find("frmTextboard");
        QWidget* drawing = palette();
        QVERIFY(board && drawing);
        auto* text = find<QPlainTextEdit>("Text1");
        // Both "text" and "hidden text" type the draft; the hidden case then leaves the board
        // through Exit.
        if (work.contains(QLatin1String("text"))) QTest::keyClicks(text, QStringLiteral("draft"));
        if (work == QLatin1String("hidden text")) find<QAction>("quit2")->trigger();
        // The first move at x = 50 has no button held and only places the pen; the moves to 100
        // and 150 draw.
        if (work == QLatin1String("drawing"))
            for (int x : {50, 100, 150})
                moveOnBoard({x, 100}, x == 50 ? Qt::NoButton : Qt::LeftButton);
        const QWidget* withWork = work == QLatin1String("drawing") ? drawing : board;

        bool workShown = false;
        const auto [shown, code] = closeProgram([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // Records whether the window holding the work is visible when the question
                // appears, so the question shows a window hidden by Exit again.
                workShown = withWork->isVisible();
                const bool save = answer.startsWith(QLatin1String("Save"));
                // Any answer starting with "Save" presses Save, "Discard" presses Discard, and
                // every other answer presses Cancel.
                box->button(save                                 ? QMessageBox::Save
                            : answer == QLatin1String("Discard") ? QMessageBox::Discard
                                                                 : QMessageBox::Cancel)
                    ->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // Only the plain "Save" answer picks the file; "Save, cancel the file" rejects the
                // dialog, so nothing is saved and the program keeps running.
                if (answer == QLatin1String("Save")) {
                    dialog->selectFile(file);
                    static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
                } else {
                    dialog->reject();
                }
            } else {
                modal->close();
            }
        });
        // The count of answered modals is checked, but only the first name, since the file dialog
        // has no name to compare.
        QCOMPARE(shown.size(), asked.size());
        if (!asked.isEmpty()) QCOMPARE(shown.first(), asked.first());
        QCOMPARE(code, exitCode);
        QVERIFY(workShown || asked.isEmpty()); // the question shows what it is about
        // The main window stays visible exactly when the close was refused.
        QCOMPARE(window->isVisible(), exitCode != 0);
        // The file exists only after a save that went through, and then it holds exactly the typed
        // draft.
        QCOMPARE(QFile::exists(file), answer == QLatin1String("Save"));
        if (QFile saved(file); saved.open(QIODevice::ReadOnly))
            QCOMPARE(saved.readAll(), QByteArray("draft"));
        // A refused close must keep the unsaved text in place.
        if (exitCode != 0 && work.contains(QLatin1String("text")))
            QCOMPARE(text->toPlainText(), QStringLiteral("draft"));
    }

    void paletteExitKeepsItsCloseBoxDestroys() {
        QVERIFY(!palette());
        QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(palette());
        QVERIFY(palette()->isVisible());
        // The launcher label shows the same palette and does not make a second one.
        click("callpalette");
        QCOMPARE(window->findChildren<QWidget*>("frmPalette").size(), 1);
        // The board's whole area, all of it white before any drawing.
        const int all = palette()->board()->width() * palette()->board()->height();
        QCOMPARE(blankPixels(), all);
        for (int x : {50, 100, 150, 200})
            moveOnBoard({x, 100}, x == 50 ? Qt::NoButton : Qt::LeftButton);
        palette()->findChild<QAction*>("coordinates")->trigger();
        const int drawn = blankPixels();
        QVERIFY(drawn < all);

        // The palette's own Exit item hides it and keeps the drawing, which the next launch shows
        // unchanged.
        palette()->findChild<QAction*>("quit")->trigger();
        QVERIFY(palette() && !palette()->isVisible());
        action("palette")->trigger();
        QVERIFY(palette()->isVisible());
        QCOMPARE(blankPixels(), drawn);
        QVERIFY(palette()->board()->scale().centred());

        // The close box destroys the palette; the next one starts white with an uncentred scale.
        palette()->close();
        QTRY_VERIFY(!palette());
        click("callpalette");
        QVERIFY(palette()->isVisible());
        QCOMPARE(blankPixels(), all);
        QVERIFY(!palette()->board()->scale().centred());
        // The previous mouse position outlived the window: the first movement with the
        // button held draws from where the last one ended.
        moveOnBoard({300, 300}, Qt::LeftButton);
        QVERIFY(blankPixels() < all);
    }

    void optionsSliderReachesThePalette() {
        QVERIFY(!palette());
        // Opening the Options creates a hidden palette to take the default draw width of 3.
        action("options")->trigger();
        // Showing the Options creates the settings, whose default width goes to a palette
        // created hidden for it.
        QVERIFY(palette());
        QVERIFY(!palette()->isVisible());
        QCOMPARE(palette()->board()->drawWidth(), 3);
        // The slider reaches the board at once, without Save and without showing the palette.
        find<QSlider>("sddrawwidth")->setValue(20);
        QCOMPARE(palette()->board()->drawWidth(), 20);
        QVERIFY(!palette()->isVisible());

        click("callpalette");
        QVERIFY(palette()->isVisible());
        palette()->close();
        QTRY_VERIFY(!palette());
        // After the palette is destroyed, moving the slider creates a new hidden one carrying
        // width 25.
        find<QSlider>("sddrawwidth")->setValue(25);
        QVERIFY(palette());
        QVERIFY(!palette()->isVisible());
        QCOMPARE(palette()->board()->drawWidth(), 25);

        // The palette's "Options(&O)..." shows the Options on the "Palette" tab.
        find<QPushButton>("save")->click();
        QVERIFY(!find("frmOptions")->isVisible());
        palette()->findChild<QAction*>("options")->trigger();
        QVERIFY(find("frmOptions")->isVisible());
        // The "Palette" tab shows ttr and hides the input alignment choice.
        QVERIFY(find("ttr")->isVisible());
        QVERIFY(!find("optalignment(0)")->isVisible());
    }

    void optionsResetOpensAFreshWindow() {
        action("options")->trigger();
        QPointer<QWidget> first = find("frmOptions");
        // The Options open at this position, which a fresh window must take again.
        const QPoint centred = first->pos();
        first->move(centred + QPoint(40, 30));
        find<QPushButton>("cancel")->click(); // Reset
        QTRY_VERIFY(first.isNull());          // discarded, not just hidden
        action("options")->trigger();
        QWidget* second = find("frmOptions");
        QVERIFY(second->isVisible());
        // The new window is back at the first position, not where the old one was moved, and only
        // one Options window exists.
        QCOMPARE(second->pos(), centred);
        QCOMPARE(window->findChildren<QWidget*>("frmOptions").size(), 1);
    }

    void figurePictures() {
        // Only two pictures exist: a missing one leaves the previous picture in place.
        QTemporaryDir root;
        // A temporary Data/Image/Shape folder with a red triangle picture and a blue cube picture.
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Data/Image/Shape")));
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(
            image.save(root.filePath(QStringLiteral("Data/Image/Shape/Triangle-Triangle.jpg"))));
        image.fill(Qt::blue);
        QVERIFY(image.save(root.filePath(QStringLiteral("Data/Image/Shape/Cuboid-Cube.jpg"))));
        // The window is rebuilt after the root is set, so the new window reads its pictures from
        // this folder.
        setResourceRoot(root.path());
        delete window;
        window = new MainWindow;
        window->show();
        // The label's pictureFile property names the file now on show.
        auto pictureFile = [&] { return label("pic")->property("pictureFile").toString(); };
        QCOMPARE(pictureFile(), QStringLiteral("Triangle-Triangle.jpg"));
        // The globe has no picture here, so the triangle's stays while the title changes.
        click("Sglobe");
        QCOMPARE(pictureFile(), QStringLiteral("Triangle-Triangle.jpg"));
        QCOMPARE(caption("labelv"), QStringLiteral("Globe"));
        click("Scuboid");
        combo("combocuboid")->setCurrentIndex(1); // asks for "cuboid-Cube.jpg"
        QCOMPARE(pictureFile(), QStringLiteral("Cuboid-Cube.jpg"));
        // A pixel of the shown image must be blue, proving the cube's file was loaded and not just
        // named.
        const QColor shown = label("pic")->pixmap().toImage().pixelColor(5, 5);
        QVERIFY(shown.blue() > 200 && shown.red() < 60); // the cube's picture, not the triangle's
        setResourceRoot({});
    }

    void worksWithoutDataFolder() {
        delete window;
        // The old window goes first and the root then points at a folder that does not exist, so
        // the new window starts with no data folder at all.
        setResourceRoot(QDir::tempPath() + QStringLiteral("/no-such-folder"));
        window = new MainWindow;
        window->show();
        // With no data folder the picture label stays empty, yet the circle of radius 1 still
        // computes π.
        QVERIFY(label("pic")->pixmap().isNull());
        click("Scircle");
        type(1, "1");
        click("calc");
        QCOMPARE(caption("labelsquare"), QStringLiteral("S=3.14159265358979"));
        // The Calculate icon is still drawn without the data folder.
        QVERIFY(!action("calculate")->icon().isNull());
        setResourceRoot({});
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
