/*
 * Qt Test case that checks what assistive tools get from the main window, its tool windows and its
 * dialogs: accessible names, roles, states, press actions, announcements and keyboard paths. One
 * update handler is installed once, after accessibility reports active, and it appends every
 * accessibility event to `heard` along with the name the object had at that moment. Each test then
 * clears `heard` just before the action it checks and searches the events that followed. `init`
 * builds and activates a fresh MainWindow for every test, and `cleanup` deletes it. Under a
 * translation, COMPARE_SPOKEN only requires a non-empty text, because the expected strings are
 * English.
 */
#include "app/help/aboutbox.h"
#include "app/help/formulasheet.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "common/translations.h"
#include "common/ui/toolwindow.h"
#include "focus/focuscard.h"
#include "tests/shared/accessibilitywalk.h"
#include "tests/shared/configurationtable.h"
#include "workspace/catalogue.h"
#include "workspace/cataloguetext.h"
#include "workspace/ui/workspace.h"

#include "tests/shared/windowtesting.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

using namespace geo;
using geo::testing::unnamedControls;

namespace {

// What the update handler saw: the control, the kind of event, and the name the control
// had for assistive tools at that moment.
struct Heard {
    // The object the event concerns. It is only compared by address or queried while the window
    // that owns it is alive.
    QObject* object;
    QAccessible::Event type;
    // Read when the event arrives, not later, so a test can prove the event already carried the
    // new caption. It stays empty when the event has no accessible interface.
    QString name;
};
// Shared by the handler and every test. It keeps events in arrival order, so std::find_if returns
// the earliest match.
QList<Heard> heard;

// Called for every accessibility update once it is installed in initTestCase.
void recordUpdate(QAccessibleEvent* event) {
    QString name;
    // The interface is taken from the event, so the name is the one in effect at notification
    // time.
    if (QAccessibleInterface* iface = event->accessibleInterface())
        name = iface->text(QAccessible::Name);
    heard.append({event->object(), event->type(), name});
}

// Routes every name lookup through the shared testing helper, so all tests read names the same
// way.
QString nameOf(QWidget* w) {
    return geo::testing::accessibleName(w);
}

// The names below are written in English. Under a translation the walk still requires every
// control to be named, and each name checked here to be said, in the user's language.
bool inEnglish() {
    // No installed language is taken to mean the English texts are shown.
    return geo::installedLanguage().isEmpty();
}

} // namespace

// In English, the value must equal the expected text. Otherwise it only has to be non-empty. The
// do/while(false) makes the macro a single statement, and QCOMPARE/QVERIFY return from the calling
// test slot on failure.
#define COMPARE_SPOKEN(actual, english)                                                            \
    do {                                                                                           \
        if (inEnglish())                                                                           \
            QCOMPARE(actual, english);                                                             \
        else                                                                                       \
            QVERIFY(!QString(actual).isEmpty());                                                   \
    } while (false)

namespace {} // namespace

// Each slot runs against its own MainWindow, which `init` creates and `cleanup` deletes.
class TestAccessibility : public QObject {
    Q_OBJECT

    MainWindow* window = nullptr;

    // Slots are numbered from 1 (Text1, Text2, ...). The click moves the keyboard into the slot,
    // so after typing, the focus stays in the last slot typed.
    void type(int slot, const QString& text) {
        QLineEdit* edit = ::testing::child<QLineEdit>(window, QStringLiteral("Text%1").arg(slot));
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, text);
    }
    // Chooses the family on the rail, then the variant, then the method. Each selector's
    // objectName comes from the level above it, so this order is required.
    void reach(Selection s) {
        QTest::mouseClick(::testing::child(window, QLatin1String(familyInfo(s.family()).railEntry)),
                          Qt::LeftButton);
        ::testing::child<QComboBox>(window, QLatin1String(familyInfo(s.family()).variantSelector))
            ->setCurrentIndex(variantEntry(s.variant));
        ::testing::child<QComboBox>(window, QLatin1String(variantInfo(s.variant).methodSelector))
            ->setCurrentIndex(methodEntry(s.method));
    }
    // The walk over one window, reported by objectName so that a failure says what to fix.
    static void expectAllNamed(QWidget* root) {
        // The walk returns the objectNames of the controls under root that lack an accessible
        // name.
        const QStringList unnamed = unnamedControls(root);
        QVERIFY2(unnamed.isEmpty(),
                 qPrintable(root->objectName() + QLatin1String(": no accessible name for ") +
                            unnamed.join(QLatin1String(", "))));
    }
    // A window shortcut (Ctrl+W) works in the active window.
    static void activate(QWidget* w) {
        // Both calls are made and then the window is awaited, because a Ctrl+W shortcut only fires
        // in the active window.
        QApplication::setActiveWindow(w);
        w->activateWindow(); // on X without a window manager, the keyboard goes where asked
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // The cast is null when the tool's window is not a ToolWindow, or when the tool keeps no
    // window.
    ToolWindow* openToolWindow(Tool tool) { return qobject_cast<ToolWindow*>(openTool(tool)); }
    // Opens the tool the way the window's launchers do, then asks for the window it now keeps. The
    // result is null if there is none.
    QWidget* openTool(Tool tool) {
        window->openTool(tool);
        return window->existingWindow(tool);
    }

private slots:
    void initTestCase() {
        // Must run before any window is built, and before inEnglish() is asked.
        installLanguage(*qApp); // in the locale's language, as the program starts
        // Events reach the update handler only while the platform says that assistive
        // tools listen: a11ybus.sh runs this test where they do, with the accessibility bus
        // of a screen reader up, and the platform switches accessibility on once it sees it.
        QTRY_VERIFY2(QAccessible::isActive(),
                     "accessibility is off: run the test through tests/app/a11ybus.sh");
        // Installed only after accessibility is active, so events reach recordUpdate from here on.
        QAccessible::installUpdateHandler(recordUpdate);
    }

    // A new window per test, so selections and typed slots never carry over between tests.
    void init() {
        window = new MainWindow;
        window->show();
        // The window is made active and awaited, so the keyboard shortcuts the tests send (Ctrl+A,
        // Shift+Del) reach it.
        QApplication::setActiveWindow(window);
        window->activateWindow(); // on X without a window manager, the keyboard goes where asked
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Cleared after the window is shown, so the events from building and showing it are not
        // searched.
        heard.clear();
    }
    void cleanup() {
        // Deleting the window also deletes the tool windows it owns as children. The pointer is
        // reset so no test sees a stale window.
        delete window;
        window = nullptr;
    }

    // Every configuration shows other slots, labels and results: walk each one, and hold
    // every shown slot to the caption beside it.
    void mainWindowIsNamedInEveryConfiguration_data() {
        // One data row per configuration-table entry. The row is named by the method's number and
        // carries the table index.
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(configurationTable)); ++i) {
            const ConfigurationRow& r = configurationTable[i];
            QTest::addRow("%d", int(r.method)) << i;
        }
    }
    void mainWindowIsNamedInEveryConfiguration() {
        QFETCH(int, row);
        const ConfigurationRow& r = configurationTable[row];
        // Moves the main window into the configuration this row describes, before the walk.
        reach(Selection(r.method));
        expectAllNamed(window);
        // slotCells holds one '|'-separated cell per slot. "-" means the slot is not shown.
        // Otherwise the caption is the text between the first and second ':'. For example, a cell
        // "x:A" gives caption "A", which is expected as "Angle A", while longer captions are
        // expected as written.
        const QStringList cells = QString::fromLatin1(r.slotCells).split(QLatin1Char('|'));
        for (int slot = 0; slot < cells.size(); ++slot) {
            if (cells[slot] == QLatin1String("-")) continue;
            const QString caption = cells[slot].section(QLatin1Char(':'), 1, 1).simplified();
            const QString expected =
                caption.size() == 1 ? QStringLiteral("Angle ") + caption : caption;
            const QString name =
                nameOf(::testing::child(window, QStringLiteral("Text%1").arg(slot + 1)));
            COMPARE_SPOKEN(name, expected);
            // A caption broken over two lines at a hyphen is said as one word.
            QVERIFY2(!name.contains(QLatin1String("- ")), qPrintable(name));
        }
    }

    // Every window a row of the registry opens, as its launchers open it.
    void toolWindowsAreNamed() {
        // Modal rows are skipped here because they open blocking dialogs; modalWindowsAreNamed
        // covers them.
        for (const ToolRow& row : toolRows()) {
            if (row.opening == Opening::Modal) continue;
            QWidget* root = openTool(row.tool);
            // A null window means the row's tool did not open; the row's action text is used as
            // the failure message.
            QVERIFY2(root, row.action);
            expectAllNamed(root);
        }
        // Each graph family shows its own parameter boxes, named by the labels beside them.
        QWidget* graph = window->existingWindow(Tool::FunctionGraph);
        auto* families = ::testing::child<QComboBox>(graph, QStringLiteral("combotype"));
        // Switching families swaps the parameter boxes, so the walk is repeated for each entry.
        for (int i = 0; i < families->count(); ++i) {
            families->setCurrentIndex(i);
            expectAllNamed(graph);
            auto* box = ::testing::child(graph, QStringLiteral("tx(0)"));
            // The first parameter box must be named exactly by the text of the label lb0 beside
            // it.
            QCOMPARE(nameOf(box), ::testing::child<QLabel>(graph, QStringLiteral("lb0"))->text());
        }
        QWidget* options = window->existingWindow(Tool::Options);
        // Each options page shows other controls, so every tab is selected and walked.
        auto* pages = ::testing::child<QTabBar>(options, QStringLiteral("ts"));
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            expectAllNamed(options);
        }
        COMPARE_SPOKEN(nameOf(::testing::child(options, QStringLiteral("ttg"))),
                       QStringLiteral("Green"));
    }

    void modalWindowsAreNamed() {
        // Slots 3, 4 and 5 are filled and calculated first, so the modal tools open over a
        // finished calculation.
        type(1, QStringLiteral("3"));
        type(2, QStringLiteral("4"));
        type(3, QStringLiteral("5"));
        QTest::mouseClick(::testing::child(window, QStringLiteral("calc")), Qt::LeftButton);
        for (const ToolRow& row : toolRows()) {
            if (row.opening != Opening::Modal) continue;
            QStringList unnamed;
            // answerModals runs the opener and passes each modal that appears to the callback. The
            // callback collects the unnamed controls, then closes the modal so the opening call
            // can return. Exactly one modal must open per row.
            const QStringList opened = ::testing::answerModals([&] { window->openTool(row.tool); },
                                                               [&](QWidget* modal) {
                                                                   unnamed = unnamedControls(modal);
                                                                   modal->close();
                                                               });
            QCOMPARE(opened.size(), 1);
            QVERIFY2(unnamed.isEmpty(),
                     qPrintable(opened[0] + QLatin1String(": no accessible name for ") +
                                unnamed.join(QLatin1String(", "))));
        }
        // The About box is built directly here, not through the registry.
        AboutBox about(window);
        COMPARE_SPOKEN(nameOf(::testing::child(&about, QStringLiteral("imgstaffcmd"))),
                       QStringLiteral("Staff"));
    }

    // Keys and picture buttons are announced by what they do, not by the symbol on them.
    void keysHaveSpokenNames_data() {
        // -1 stands for the main window; any other value is a Tool cast to int.
        QTest::addColumn<int>("tool"); // a Tool, or -1: the main window
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const int main = -1;
        const int calculator = int(Tool::Calculator);
        const int polygon = int(Tool::RegularPolygon);
        const int graph = int(Tool::FunctionGraph);
        // clang-format off
        QTest::newRow("main 7") << main << "key7" << "Seven";
        QTest::newRow("main 0") << main << "key0" << "Zero";
        QTest::newRow("main point") << main << "keypoint" << "Decimal point";
        QTest::newRow("main back space") << main << "BackSpace" << "Back space";
        QTest::newRow("main calculate") << main << "calc" << "Calculate";
        QTest::newRow("main clear") << main << "cleara" << "Clear";
        QTest::newRow("main slot marker") << main << "SV3" << "Mark slot 3";
        QTest::newRow("main launcher") << main << "callfocus" << "Focus";
        QTest::newRow("main rail tool") << main << "SGregularpolygon" << "Regular Polygon";
        QTest::newRow("main rail") << main << "Scircularcone" << "Circular Cone";
        QTest::newRow("calculator 9") << calculator << "key9" << "Nine";
        QTest::newRow("calculator divide") << calculator << "keydivide" << "Divided by";
        QTest::newRow("calculator root") << calculator << "cmdsqr" << "Square root";
        QTest::newRow("calculator square") << calculator << "d2" << "x squared";
        QTest::newRow("calculator sign") << calculator << "cmdsv" << "Change sign";
        QTest::newRow("calculator clear") << calculator << "Clear" << "Clear entry";
        QTest::newRow("calculator equals") << calculator << "Result" << "Equals";
        QTest::newRow("calculator display") << calculator << "tt" << "Display";
        QTest::newRow("polygon calculate") << polygon << "calc" << "Calculate";
        QTest::newRow("polygon sides") << polygon << "Text0" << "Sides";
        QTest::newRow("graph plot") << graph << "prt" << "Plot";
        QTest::newRow("graph redraw") << graph << "rprt" << "Redraw";
        QTest::newRow("graph clear") << graph << "cleara" << "Clear";
        QTest::newRow("graph scale") << graph << "hs" << "Scale";
        // clang-format on
    }
    void keysHaveSpokenNames() {
        QFETCH(int, tool);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QObject* root = window;
        // For a tool row, the control is looked up in the tool's window, which is opened first.
        if (tool >= 0) {
            root = openTool(Tool(tool));
            QVERIFY(root);
        }
        COMPARE_SPOKEN(nameOf(::testing::child(root, control)), name);
    }

    // The 3-4-5 right triangle is calculated first, so the card has a calculation to show.
    void focusCardCaptureIsACommand() {
        type(1, QStringLiteral("3"));
        type(2, QStringLiteral("4"));
        type(3, QStringLiteral("5"));
        QTest::mouseClick(::testing::child(window, QStringLiteral("calc")), Qt::LeftButton);
        const Calculation& source = window->workspace()->calculation();
        int asked = 0;
        // The callback replaces the file request. It counts each capture and returns an empty
        // path, which the code treats as Cancel.
        FocusCard card(source, window, [&](QWidget*, FileRequest&) {
            ++asked;
            return QString(); // Cancel
        });
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QWidget* logo = ::testing::child(&card, QStringLiteral("catch"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(logo);
        COMPARE_SPOKEN(iface->text(QAccessible::Name), QStringLiteral("Capture the card"));
        QCOMPARE(iface->role(), QAccessible::Button);
        // Pressing through the accessibility action must run the capture exactly like a click,
        // which gives one call.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(asked, 1);
        // The card is made active so its Ctrl+S shortcut fires. Ctrl+S gives the second call, and
        // the card must stay open.
        QApplication::setActiveWindow(&card);
        QTest::keyClick(&card, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked, 2);
        QVERIFY(card.isVisible()); // the shortcut captures instead of closing the card
    }

    // The card is read as it opens: a notification says its title and every row it shows.
    // The working sheet is met by its title, its steps as one read-only document.
    void cardAndWorkingSheetAreRead() {
        type(1, QStringLiteral("3"));
        type(2, QStringLiteral("4"));
        type(3, QStringLiteral("5"));
        QTest::mouseClick(::testing::child(window, QStringLiteral("calc")), Qt::LeftButton);
        FocusCard card(window->workspace()->calculation(), window);
        // Cleared just before show(), so only the card's own events are searched.
        heard.clear();
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // Looks for the earliest ObjectShow event from a descendant of the card whose role is
        // Notification.
        const auto note = std::find_if(heard.begin(), heard.end(), [&](const Heard& h) {
            return h.type == QAccessible::ObjectShow && h.object &&
                   card.isAncestorOf(qobject_cast<QWidget*>(h.object)) &&
                   QAccessible::queryAccessibleInterface(h.object)->role() ==
                       QAccessible::Notification;
        });
        QVERIFY(note != heard.end());
        int rows = 0;
        // Every visible, non-empty label except the caption counts as a row. Its text must appear
        // in the notification's recorded name.
        for (QLabel* label : card.findChildren<QLabel*>()) {
            const QString name = label->objectName();
            if (!label->isVisible() || label->text().isEmpty() ||
                name == QLatin1String("labelcaption"))
                continue;
            ++rows;
            QVERIFY2(note->name.contains(label->text()),
                     qPrintable(note->name + QLatin1String(" lacks ") + label->text()));
        }
        // At least 7 rows: the title, the three sides 3, 4 and 5, and three results.
        QVERIFY(rows >= 7); // title, three sides, three results
        card.close();

        // The working sheet is opened after the calculation, so its steps hold text.
        QWidget* sheet = openTool(Tool::Working);
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(sheet);
        COMPARE_SPOKEN(frame->text(QAccessible::Name),
                       QStringLiteral("Tessaly Geometry Calculator - Working Sheet"));
        QAccessibleInterface* steps = QAccessible::queryAccessibleInterface(
            ::testing::child(sheet, QStringLiteral("workingtext")));
        // Read-only editable text lets a screen reader move through the steps. More than 40
        // characters and a newline show that several steps are present.
        QCOMPARE(steps->role(), QAccessible::EditableText);
        QVERIFY(steps->state().readOnly);
        QAccessibleTextInterface* text = steps->textInterface();
        QVERIFY(text);
        QVERIFY(text->characterCount() > 40);
        QVERIFY(text->text(0, text->characterCount()).contains(u'\n'));
    }

    // Labels that act as buttons say so: role Button with a press action that runs them.
    void clickableLabelsAreButtons() {
        // Every ClickableLabel in the main window is checked. Its role is Button exactly when
        // isClickable() is true.
        for (ClickableLabel* label : window->findChildren<ClickableLabel*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
            QVERIFY(iface);
            const bool command = label->isClickable();
            QCOMPARE(iface->role() == QAccessible::Button, command);
            if (!command) continue;
            // A clickable label must expose a press action and accept Tab focus, so it can be
            // reached and run from the keyboard.
            QVERIFY2(iface->actionInterface() && iface->actionInterface()->actionNames().contains(
                                                     QAccessibleActionInterface::pressAction()),
                     qPrintable(label->objectName()));
            QVERIFY2(label->focusPolicy() & Qt::TabFocus, qPrintable(label->objectName()));
        }
    }

    void verdictIsReadAndPressedAsAButton() {
        // Sides 3, 4 and 5 give a right triangle (3² + 4² = 5²), which the verdict label shows.
        type(1, QStringLiteral("3"));
        type(2, QStringLiteral("4"));
        type(3, QStringLiteral("5"));
        QTest::mouseClick(::testing::child(window, QStringLiteral("calc")), Qt::LeftButton);
        QAccessibleInterface* verdict = QAccessible::queryAccessibleInterface(
            ::testing::child(window, QStringLiteral("labeldetermine")));
        COMPARE_SPOKEN(verdict->text(QAccessible::Name), QStringLiteral("RightTriangle"));
        COMPARE_SPOKEN(verdict->text(QAccessible::Description),
                       QStringLiteral("Click to switch to this figure"));
        QCOMPARE(verdict->role(), QAccessible::Button);
        // The press action switches the type list to entry 1, and labelv then names the right
        // triangle.
        verdict->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(
            ::testing::child<QComboBox>(window, QStringLiteral("combotriangle"))->currentIndex(),
            1);
        COMPARE_SPOKEN(::testing::child<QLabel>(window, QStringLiteral("labelv"))->text(),
                       QStringLiteral("Triangle(RightTriangle)"));
    }

    // After Calculate a screen reader hears each shown result: an event on the field whose
    // name is then the new caption. A second Calculate with the same result is heard too.
    void calculateAnnouncesEachShownResult() {
        // The same inputs are calculated twice, so the second round produces identical texts.
        type(1, QStringLiteral("3"));
        type(2, QStringLiteral("4"));
        type(3, QStringLiteral("5"));
        for (int round = 0; round < 2; ++round) {
            heard.clear();
            // Ctrl+A runs Calculate in the main window.
            QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
            for (const char* name :
                 {"labelv", "labelsquare", "labelcircumference", "labeldetermine"}) {
                QLabel* field = ::testing::child<QLabel>(window, QLatin1String(name));
                QVERIFY(field->isVisible());
                // Each visible result label must have a NameChanged event whose recorded name
                // equals the label's final text.
                const bool announced = std::any_of(heard.begin(), heard.end(), [&](const Heard& h) {
                    return h.object == field && h.type == QAccessible::NameChanged &&
                           h.name == field->text();
                });
                QVERIFY2(announced, qPrintable(QStringLiteral("round %1: %2 = %3 not heard")
                                                   .arg(round)
                                                   .arg(QLatin1String(name), field->text())));
            }
            // The area of the 3-4-5 triangle is 3·4/2 = 6, in both rounds.
            QCOMPARE(::testing::child<QLabel>(window, QStringLiteral("labelsquare"))->text(),
                     QStringLiteral("S=6"));
        }
        // Hidden fields stay quiet.
        QLabel* hidden = ::testing::child<QLabel>(window, QStringLiteral("labelvolume"));
        // `heard` was cleared at the start of the last round, so only that round's events are
        // checked for the hidden volume label.
        QVERIFY(hidden->isHidden());
        QVERIFY(std::none_of(heard.begin(), heard.end(),
                             [&](const Heard& h) { return h.object == hidden; }));
    }

    // Besides, the results are said at once, wherever the keyboard is: an unseen
    // notification, named by the results in reading order, becomes showing (a screen
    // reader speaks a notification when it shows). The keyboard stays in the slot.
    void calculateSaysTheResultsAsANotification_data() {
        // The inputs are three space-separated slot values; "said" is the expected notification
        // text in English.
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("said");
        // With sides 3, 4 and 5, the circumference is 3 + 4 + 5 = 12 and the area is 6.
        QTest::newRow("right triangle") << "3 4 5"
                                        << "Square 6, Circumference 12, Right triangle";
        // With sides 1, 2 and 9, 1 + 2 < 9, so no triangle is formed.
        QTest::newRow("no triangle") << "1 2 9"
                                     << "Not a Triangle";
    }
    void calculateSaysTheResultsAsANotification() {
        QFETCH(QString, inputs);
        QFETCH(QString, said);
        const QStringList texts = inputs.split(u' ');
        for (int slot = 1; slot <= 3; ++slot)
            type(slot, texts[slot - 1]);
        // type() clicked Text3 last, so the keyboard is there. Calculate must not move it.
        QWidget* slot3 = QApplication::focusWidget();
        for (int round = 0; round < 2; ++round) { // the same results again are said again
            heard.clear();
            QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
            // The first Notification that becomes shown after Ctrl+A, taken from anywhere in the
            // window.
            const auto shown = std::find_if(heard.begin(), heard.end(), [](const Heard& h) {
                return h.type == QAccessible::ObjectShow && h.object &&
                       QAccessible::queryAccessibleInterface(h.object)->role() ==
                           QAccessible::Notification;
            });
            QVERIFY2(shown != heard.end(), qPrintable(QStringLiteral("round %1").arg(round)));
            COMPARE_SPOKEN(shown->name, said);
            QCOMPARE(QApplication::focusWidget(), slot3);
        }
        // A changed input takes the notification back: nothing stale is left to review.
        type(1, QStringLiteral("7"));
        // The last widget with the Notification role is taken. It must now be invisible.
        QAccessibleInterface* note = nullptr;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (QAccessible::queryAccessibleInterface(w)->role() == QAccessible::Notification)
                note = QAccessible::queryAccessibleInterface(w);
        QVERIFY(note);
        QVERIFY(note->state().invisible);
    }

    void toolsSayTheirResults() {
        // Collects the names of every Notification shown inside the given tool window, in event
        // order.
        const auto saidIn = [](QWidget* tool) {
            QStringList said;
            for (const Heard& h : heard)
                if (h.type == QAccessible::ObjectShow && h.object &&
                    tool->isAncestorOf(qobject_cast<QWidget*>(h.object)) &&
                    QAccessible::queryAccessibleInterface(h.object)->role() ==
                        QAccessible::Notification)
                    said << h.name;
            return said;
        };
        // A polygon with 6 sides of length 2: circumference 6·2 = 12, and inner angles sum to (6 −
        // 2)·180 = 720°.
        ToolWindow* polygon = openToolWindow(Tool::RegularPolygon);
        QTest::keyClicks(::testing::child<QLineEdit>(polygon, QStringLiteral("Text0")),
                         QStringLiteral("6"));
        QTest::keyClicks(::testing::child<QLineEdit>(polygon, QStringLiteral("Text1")),
                         QStringLiteral("2"));
        heard.clear();
        // Return in the last box runs the calculation, and exactly one notification must follow.
        QTest::keyClick(::testing::child<QLineEdit>(polygon, QStringLiteral("Text1")),
                        Qt::Key_Return);
        const QStringList polygonSaid = saidIn(polygon);
        QCOMPARE(polygonSaid.size(), 1);
        COMPARE_SPOKEN(polygonSaid[0],
                       QStringLiteral("Circumference 12, Sum of Inner Angles 720") + QChar(0x00B0));

        // Boxes 2 and 4 give y = 2x + 4: y = 4 at x = 0, and x = −4/2 = −2 at y = 0.
        ToolWindow* graph = openToolWindow(Tool::FunctionGraph);
        QTest::keyClicks(::testing::child<QLineEdit>(graph, QStringLiteral("tx(0)")),
                         QStringLiteral("2"));
        QTest::keyClicks(::testing::child<QLineEdit>(graph, QStringLiteral("tx(1)")),
                         QStringLiteral("4"));
        heard.clear();
        QTest::keyClick(::testing::child<QLineEdit>(graph, QStringLiteral("tx(1)")),
                        Qt::Key_Return);
        QCOMPARE(saidIn(graph), QStringList{"y = k x + b, [ x = 0 ] y = 4 ; [ y = 0 ] x = -2"});
        // Entering x = 3 in setx gives y = 2·3 + 4 = 10.
        QTest::keyClicks(::testing::child<QLineEdit>(graph, QStringLiteral("setx")),
                         QStringLiteral("3"));
        heard.clear();
        QTest::keyClick(::testing::child<QLineEdit>(graph, QStringLiteral("setx")), Qt::Key_Return);
        QCOMPARE(saidIn(graph), QStringList{"y = 10"});
    }

    // Lists are called by the caption beside them, with the entry they show as their value;
    // windows and dialogs have names and roles of their own.
    void namesAndRoles() {
        // Looks up a main-window control by objectName and returns its accessible interface.
        const auto iface = [&](const char* name) {
            return QAccessible::queryAccessibleInterface(
                ::testing::child(window, QLatin1String(name)));
        };
        QCOMPARE(iface("combotriangle")->role(), QAccessible::ComboBox);
        COMPARE_SPOKEN(iface("combotriangle")->text(QAccessible::Name), QStringLiteral("Type"));
        COMPARE_SPOKEN(iface("combotriangle")->text(QAccessible::Value),
                       QStringLiteral("Triangle"));
        COMPARE_SPOKEN(iface("combomethodtriangle")->text(QAccessible::Name),
                       QStringLiteral("Method"));
        // The combo box's single child is its popup list of entries.
        QCOMPARE(iface("combomethodtriangle")->childCount(), 1); // its list of entries

        // The Focus launcher is unavailable while the card is locked, and keeps its place.
        QVERIFY(iface("callfocus")->state().disabled);
        type(1, QStringLiteral("3"));
        type(2, QStringLiteral("4"));
        type(3, QStringLiteral("5"));
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!iface("callfocus")->state().disabled);
        type(1, QStringLiteral("6"));
        QVERIFY(iface("callfocus")->state().disabled);

        // The Options window is looked up under the main window by its objectName.
        window->openTool(Tool::Options);
        QAccessibleInterface* options = QAccessible::queryAccessibleInterface(
            ::testing::child(window, QStringLiteral("frmOptions")));
        QCOMPARE(options->role(), QAccessible::Window);
        COMPARE_SPOKEN(options->text(QAccessible::Name), QStringLiteral("Options"));

        ToolWindow* palette = openToolWindow(Tool::Palette);
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(
            ::testing::child(palette, QStringLiteral("board")));
        // The palette's drawing board must be a Canvas, not a generic widget.
        QCOMPARE(board->role(), QAccessible::Canvas);
        COMPARE_SPOKEN(board->text(QAccessible::Name), QStringLiteral("Drawing board"));

        const Calculation& source = window->workspace()->calculation();
        FocusCard card(source, window);
        FormulaSheet sheet(window);
        AboutBox about(window);
        // Each dialog is built with the main window as parent and checked for the Dialog role and
        // its own name.
        for (auto [dialog, name] : {std::pair<QWidget*, const char*>{&card, "Focus card"},
                                    {&sheet, "Triangle"},
                                    {&about, "About Tessaly Geometry Calculator"}}) {
            QAccessibleInterface* d = QAccessible::queryAccessibleInterface(dialog);
            QCOMPARE(d->role(), QAccessible::Dialog);
            COMPARE_SPOKEN(d->text(QAccessible::Name), QLatin1String(name));
        }
    }

    // Keys: Shift+Del (Clear) leaves the keyboard in the first slot; Ctrl+W closes each tool
    // window, as its Exit does where it has one (the content stays), else as its close box.
    void clearAndCloseKeys() {
        // Only slot 2 is filled, so the clear must empty it and still move the keyboard to Text1.
        type(2, QStringLiteral("4"));
        QTest::keyClick(window, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
        QVERIFY(::testing::child<QLineEdit>(window, QStringLiteral("Text2"))->text().isEmpty());

        ToolWindow* polygon = openToolWindow(Tool::RegularPolygon);
        // lle(0) is the rail mark shown while the polygon window is open.
        QWidget* mark = ::testing::child(window, QStringLiteral("lle(0)"));
        QVERIFY(mark->isVisible());
        activate(polygon);
        QTest::keyClick(polygon, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!mark->isVisible()); // as the close box: the rail entry loses its mark
        // The window goes away asynchronously, so QTRY polls until existingWindow no longer
        // returns it.
        QTRY_VERIFY(!window->existingWindow(Tool::RegularPolygon));

        // The text board's Ctrl+W hides it but keeps the window. Reopening shows the same window
        // with "kept" still typed.
        ToolWindow* textboard = openToolWindow(Tool::TextBoard);
        QTest::keyClicks(::testing::child(textboard, QStringLiteral("Text1")),
                         QStringLiteral("kept"));
        activate(textboard);
        QTest::keyClick(textboard, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!textboard->isVisible());
        QCOMPARE(window->existingWindow(Tool::TextBoard), textboard);
        window->openTool(Tool::TextBoard);
        QCOMPARE(
            ::testing::child<QPlainTextEdit>(textboard, QStringLiteral("Text1"))->toPlainText(),
            QStringLiteral("kept"));

        // For these tools, Ctrl+W only has to hide the window.
        for (Tool tool : {Tool::Palette, Tool::Calculator, Tool::FunctionGraph}) {
            ToolWindow* w = openToolWindow(tool);
            QVERIFY(w->isVisible());
            activate(w);
            QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        }
    }

    void polygonCalculateAnnouncesItsResults() {
        // Uses the same 6-sided, length-2 polygon as above, but runs it with the calc button
        // instead of Return.
        QWidget* polygon = openTool(Tool::RegularPolygon);
        QTest::keyClicks(::testing::child<QLineEdit>(polygon, QStringLiteral("Text0")),
                         QStringLiteral("6"));
        QTest::keyClicks(::testing::child<QLineEdit>(polygon, QStringLiteral("Text1")),
                         QStringLiteral("2"));
        heard.clear();
        QTest::mouseClick(::testing::child(polygon, QStringLiteral("calc")), Qt::LeftButton);
        QLabel* sum = ::testing::child<QLabel>(polygon, QStringLiteral("labelsia"));
        // (6 − 2)·180 = 720, shown with a degree sign (U+00B0).
        QCOMPARE(sum->text(), QStringLiteral("720") + QChar(0x00B0));
        // The label itself must raise NameChanged carrying its new text.
        QVERIFY(std::any_of(heard.begin(), heard.end(), [&](const Heard& h) {
            return h.object == sum && h.type == QAccessible::NameChanged && h.name == sum->text();
        }));
    }

    // Tab walks the workspace in reading order, and Space or Enter runs a focused picture
    // button as a click does.
    void tabWalksTheWorkspaceAndKeysRunCommands() {
        // Focus starts on the type list. Each Tab must land on the next objectName in this list.
        QWidget* first = ::testing::child(window, QStringLiteral("combotriangle"));
        first->setFocus();
        QCOMPARE(QApplication::focusWidget(), first);
        const QStringList expected = {
            "combomethodtriangle", "Text1",        "Text2", "Text3", "calc", "cleara",
            "labeldetermine",      "SV1",          "SV2",   "SV3",   "SV4",  "callfocus",
            "callpalette",         "calltextboard"};
        for (const QString& name : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        // setText is used instead of type(), so no click moves the focus before the keyboard test.
        for (int slot = 1; slot <= 3; ++slot)
            ::testing::child<QLineEdit>(window, QStringLiteral("Text%1").arg(slot))
                ->setText(QStringLiteral("2"));
        QWidget* calc = ::testing::child(window, QStringLiteral("calc"));
        calc->setFocus();
        // Space on the focused calc button calculates. Three sides of 2 give an equilateral
        // triangle.
        QTest::keyClick(calc, Qt::Key_Space);
        COMPARE_SPOKEN(::testing::child<QLabel>(window, QStringLiteral("labeldetermine"))->text(),
                       QStringLiteral("EquilateralTriangle"));
        QWidget* clear = ::testing::child(window, QStringLiteral("cleara"));
        clear->setFocus();
        // Return on the focused clear button empties the slots and restores the verdict's idle
        // caption.
        QTest::keyClick(clear, Qt::Key_Return);
        QVERIFY(::testing::child<QLineEdit>(window, QStringLiteral("Text1"))->text().isEmpty());
        QCOMPARE(::testing::child<QLabel>(window, QStringLiteral("labeldetermine"))->text(),
                 shownIdleCaption(Field::Determine));
    }

    // A click on a picture button leaves the keyboard focus where it was.
    void clickKeepsTheFocusInTheSlot() {
        QLineEdit* slot = ::testing::child<QLineEdit>(window, QStringLiteral("Text2"));
        QTest::mouseClick(slot, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), slot);
        // Clicks on calc and key7 must both leave Text2 as the focus widget.
        QTest::mouseClick(::testing::child(window, QStringLiteral("calc")), Qt::LeftButton);
        QTest::mouseClick(::testing::child(window, QStringLiteral("key7")), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), slot);
    }
};

// QTEST_MAIN creates the QApplication that initTestCase uses through qApp.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
