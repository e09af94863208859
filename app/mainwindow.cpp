#include "app/mainwindow.h"

#include "app/cardopener.h"
#include "app/inputpanel.h"
#include "app/mainwindowaccess.h"
#include "common/art/artwork.h"
#include "common/ui/accessibility.h"
#include "common/ui/pictures.h"
#include "common/ui/placement.h"
#include "common/ui/toolwindow.h"
#include "common/ui/twips.h"
#include "common/ui/widgets.h"
#include "options/optionswindow.h"
#include "options/sharedsettings.h"
#include "workspace/ui/workspace.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace geo {
namespace {

const QColor toolMark(128, 128, 255);
const QColor launchGround(192, 255, 192);
const QColor lockedGrey(128, 128, 128);

ClickableLabel* makeLabel(QWidget* parent, const char* name, const QString& caption,
                          QRect geometry) {
    auto* label = new ClickableLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setText(caption);
    label->setGeometry(geometry);
    return label;
}

} // namespace

// The windows of the tools, each created on first use and owned by the main window as its
// parent; the settings record lives for the run.
struct MainWindow::Tools {
    explicit Tools(std::size_t count) : windows(count) {}
    options::SettingsStore settings;
    QPointer<options::OptionsWindow> options;
    struct Slot {
        QPointer<ToolWindow> window;
        // The window under construction: a nested request for it (a width pushed while the
        // palette reads the settings at its load) finds no window instead of a second one.
        bool building = false;
        std::any kept; // the row's own, for the run (ToolContext::kept)
    };
    std::vector<Slot> windows; // one for each row, at the row's place
};

Surface::Surface(QWidget* parent) : QWidget(parent) {
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(227, 227, 227));
    setPalette(p);
    setAutoFillBackground(true);
}

void Surface::setBackground(const QPixmap& picture) {
    background_ = picture;
    update();
}

void Surface::paintEvent(QPaintEvent*) {
    if (background_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

MainWindow::MainWindow() : tools_(std::make_unique<Tools>(toolRows().size())) {
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(tr("Tessaly Geometry Calculator Q8"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    surface_ = new Surface(this);
    surface_->setObjectName(QStringLiteral("surface"));
    surface_->setFont(semiboldFont(7.5));
    // The grounds of the surface are fixed light colours: its texts are black on them
    // under any desktop colours, unless a control sets its own.
    setTextColor(surface_, Qt::black);
    surface_->setFixedSize(px(9360), px(5895));
    setCentralWidget(surface_);
    // What makes a window before its first launch (the palette, for a pushed width).
    for (const ToolRow& row : toolRows())
        if (row.watch)
            row.watch(toolContext(row.tool), [this, tool = row.tool] { return toolWindow(tool); });
    buildFrame();
    buildMenus();
    load();
    makeMainWindowAccessible(surface_);
    setFixedSize(sizeHint());
    // The marked slot has the keyboard too, so the first measure can be typed at once.
    workspace_->input(0)->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildFrame() {
    const QColor headerGround(180, 180, 180);
    QFont header(QStringLiteral("Verdana"));
    header.setPointSizeF(9.75);
    header.setBold(true);
    header.setItalic(true);
    //: Two lines of about 80 pixels; keep it short.
    const char* plane = QT_TR_NOOP("Plane Geometry");
    //: Two lines of about 80 pixels; keep it short.
    const char* solid = QT_TR_NOOP("Solid Geometry");
    for (auto [name, caption, top] :
         {std::tuple{"Label21", plane, 0}, std::tuple{"Label1", solid, 3000}}) {
        auto* label = makeLabel(surface_, name, tr(caption), twipRect(0, top, 1215, 495));
        label->setFont(header);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        fillBackground(label, headerGround);
    }
    for (const ToolRow& row : toolRows()) {
        if (!row.rail.name) continue;
        const int i = int(railTools_.size());
        const int top = 2040 + 480 * i;
        auto* entry = makeLabel(surface_, row.rail.name,
                                QCoreApplication::translate("ToolRegistry", row.rail.caption),
                                twipRect(0, top, 1215, 375));
        entry->setWordWrap(true);
        entry->setAlignment(row.rail.alignment);
        fitWrappedText(entry);
        fillBackground(entry, QColor(238, 238, 238));
        setTextColor(entry, Qt::black);
        auto* line = new LineWidget(surface_, toolMark, 2);
        line->setObjectName(QStringLiteral("lle(%1)").arg(i));
        line->setLine(QPoint(px(1200), px(top)), QPoint(px(1200), px(top + 360)));
        line->hide();
        railTools_.push_back({row.tool, entry, line});
        connect(entry, &ClickableLabel::clicked, this, [this, tool = row.tool] { openTool(tool); });
    }

    auto* board = makeLabel(surface_, "board", QString(), twipRect(5040, 120, 4215, 2550));
    fillBackground(board, Qt::white);
    //: Fits about 57 pixels; keep it short.
    auto* sample = makeLabel(surface_, "labelsample", tr("Sample:"), twipRect(5040, 150, 855, 255));
    sample->setAlignment(Qt::AlignCenter);
    setTextColor(sample, toolMark);

    workspace_ = new Workspace(surface_);
    connect(workspace_, &Workspace::cardAvailabilityChanged, this, &MainWindow::setCardAvailable);
    acceptCardDrops(this, workspace_);

    auto* clear = makeLabel(surface_, "cleara", QString(), twipRect(1365, 3840, 1470, 390));
    clear->setPixmap(art::clearFace());
    clear->setCursor(Qt::PointingHandCursor);
    connect(clear, &ClickableLabel::clicked, workspace_, &Workspace::clear);
    auto* calc = makeLabel(surface_, "calc", QString(), twipRect(1365, 4360, 1470, 1185));
    calc->setPixmap(art::calculateFace());
    calc->setCursor(Qt::PointingHandCursor);
    connect(calc, &ClickableLabel::clicked, workspace_, &Workspace::calculate);

    inputPanel_ = new InputPanel(surface_, workspace_);

    buildLaunchers();
}

void MainWindow::buildLaunchers() {
    std::vector<const ToolRow*> launched;
    for (const ToolRow& row : toolRows())
        if (row.launcher.name) launched.push_back(&row);
    // Made in reading order, which is the order Tab walks them.
    std::stable_sort(launched.begin(), launched.end(), [](const ToolRow* a, const ToolRow* b) {
        const TwipRect& p = a->launcher.place;
        const TwipRect& q = b->launcher.place;
        return std::pair(p.top, p.left) < std::pair(q.top, q.left);
    });
    for (const ToolRow* row : launched) {
        const ToolRow::Launcher& l = row->launcher;
        auto* label =
            makeLabel(surface_, l.name, QCoreApplication::translate("ToolRegistry", l.caption),
                      twipRect(l.place.left, l.place.top, l.place.width, l.place.height));
        label->setFont(semiboldFont(9));
        fitTextToWidth(label);
        label->setAlignment(Qt::AlignCenter);
        label->setShowMnemonic(true);
        label->setCursor(Qt::PointingHandCursor);
        fillBackground(label, launchGround);
        setTextColor(label, row->needsResult ? lockedGrey : QColor(Qt::black));
        connect(label, &ClickableLabel::clicked, this,
                [this, tool = row->tool] { openTool(tool); });
        if (row->needsResult) {
            resultLaunchers_.push_back(label);
            a11y::setAvailable(label, false); // reported unavailable while the card is locked
        }
    }
}

QAction* MainWindow::addAction(QMenu* menu, const char* name, const QString& caption,
                               QKeySequence shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

void MainWindow::buildMenus() {
    QMenu* edit = menuBar()->addMenu(tr("Edit(&E)"));
    edit->setObjectName(QStringLiteral("edit"));
    QAction* cut = addAction(edit, "cut", tr("Cut(&T)"));
    QAction* copy = addAction(edit, "copy", tr("Copy(&C)"));
    QAction* paste = addAction(edit, "paste", tr("Paste(&P)"));
    QAction* remove = addAction(edit, "delete", tr("Delete(&D)"));
    edit->addSeparator()->setObjectName(QStringLiteral("line1n"));
    QAction* clear =
        addAction(edit, "clear", tr("Clear(&L)"), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    edit->addSeparator()->setObjectName(QStringLiteral("line2n"));
    QAction* calculate =
        addAction(edit, "calculate", tr("Calculate(&A)"), QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(cut, &QAction::triggered, inputPanel_, &InputPanel::cut);
    connect(copy, &QAction::triggered, inputPanel_, &InputPanel::copy);
    connect(paste, &QAction::triggered, inputPanel_, &InputPanel::paste);
    connect(remove, &QAction::triggered, inputPanel_, &InputPanel::deleteText);
    connect(clear, &QAction::triggered, workspace_, &Workspace::clear);
    // From the keyboard, Clear leaves the keyboard in the first slot for the next measures.
    connect(clear, &QAction::triggered, this, [this] { workspace_->input(0)->setFocus(); });
    connect(calculate, &QAction::triggered, workspace_, &Workspace::calculate);
    inputPanel_->setEditActions(cut, copy, paste, remove);

    // The tools' items, in the order of their rows.
    const auto addToolItems = [this](QMenu* menu, Menu which) {
        for (const ToolRow& row : toolRows()) {
            if (row.menu != which) continue;
            QAction* action = addAction(menu, row.action,
                                        QCoreApplication::translate("ToolRegistry", row.caption),
                                        QKeySequence(row.shortcut));
            connect(action, &QAction::triggered, this, [this, tool = row.tool] { openTool(tool); });
            if (row.needsResult) {
                action->setEnabled(false);
                resultActions_.push_back(action);
            }
            if (row.separatorAfter)
                menu->addSeparator()->setObjectName(QLatin1String(row.separatorAfter));
        }
    };
    QMenu* tools = menuBar()->addMenu(tr("Tools(&T)"));
    tools->setObjectName(QStringLiteral("tools"));
    addToolItems(tools, Menu::Tools);
    QMenu* help = menuBar()->addMenu(tr("Help(&H)"));
    help->setObjectName(QStringLiteral("helps"));
    addToolItems(help, Menu::Help);

    QList<QKeySequence> shortcuts;
    for (QAction* action : findChildren<QAction*>())
        if (!action->shortcut().isEmpty()) shortcuts << action->shortcut();
    workspace_->setWindowShortcuts(shortcuts);
}

void MainWindow::load() {
    const QPixmap background = readDataBackground(QStringLiteral("\\Data\\Image\\LoadPicture.jpg"),
                                                  backgroundArea(), backgroundPixelRatio());
    if (!background.isNull()) surface_->setBackground(background);
    workspace_->loadFirstFigure();
    inputPanel_->markSlot(0);
    art::registerFont(art::FontFile::WideSans);
    art::registerFont(art::FontFile::SansBold);
    // The Edit menu's icons, by the items' names; Clear has none.
    const auto* edit = menuBar()->findChild<QMenu*>(QStringLiteral("edit"));
    using art::Icon;
    const std::pair<const char*, Icon> icons[] = {{"calculate", Icon::Logo},
                                                  {"cut", Icon::LShape},
                                                  {"copy", Icon::OverlappingSquares},
                                                  {"paste", Icon::SlantedSquare},
                                                  {"delete", Icon::Cross}};
    for (auto [name, icon] : icons)
        if (auto* item = edit->findChild<QAction*>(QLatin1String(name)))
            item->setIcon(QIcon(art::menuIcon(icon)));
}

void MainWindow::setCardAvailable(bool available) {
    for (ClickableLabel* launcher : resultLaunchers_) {
        setTextColor(launcher, available ? QColor(Qt::black) : lockedGrey);
        a11y::setAvailable(launcher, available);
    }
    for (QAction* action : resultActions_)
        action->setEnabled(available);
}

void MainWindow::markRailTool(Tool tool, bool marked) {
    for (const RailTool& rail : railTools_) {
        if (rail.tool != tool) continue;
        setTextColor(rail.entry, marked ? toolMark : QColor(Qt::black));
        rail.mark->setVisible(marked);
    }
}

options::OptionsWindow* MainWindow::optionsWindow() {
    Tools& t = *tools_;
    if (!t.options) {
        t.options = new options::OptionsWindow(t.settings, *this, this);
        // Reset discards the window: the next opening is a fresh one, centred again.
        connect(t.options, &options::OptionsWindow::discarded, this, [this] {
            tools_->options->deleteLater();
            tools_->options = nullptr;
        });
    }
    return t.options;
}

ToolContext MainWindow::toolContext(Tool tool) {
    return {*this, tools_->settings, tools_->windows[std::size_t(tool)].kept,
            [this](options::OptionsTab tab) { optionsWindow()->showTab(tab); }};
}

ToolWindow* MainWindow::toolWindow(Tool tool) {
    const ToolRow& row = toolRow(tool);
    if (!row.make) return nullptr;
    Tools::Slot& slot = tools_->windows[std::size_t(tool)];
    if (!slot.window) {
        if (slot.building) return nullptr;
        slot.building = true;
        ToolWindow* window = row.make(toolContext(tool));
        slot.building = false;
        if (!window) return nullptr;
        slot.window = window;
        connect(window, &ToolWindow::closed, this, [this, tool] { toolClosed(tool); });
    }
    return slot.window;
}

void MainWindow::toolClosed(Tool tool) {
    markRailTool(tool, false);
    if (toolRow(tool).keepOnClose) return;
    // The close box destroys the window once its close event has returned; a launch from
    // now on makes a fresh one.
    Tools::Slot& slot = tools_->windows[std::size_t(tool)];
    slot.window->deleteLater();
    slot.window = nullptr;
}

QWidget* MainWindow::existingWindow(Tool tool) const {
    if (toolRow(tool).opening == Opening::Options) return tools_->options;
    return tools_->windows[std::size_t(tool)].window;
}

void MainWindow::openTool(Tool tool) {
    const ToolRow& row = toolRow(tool);
    switch (row.opening) {
    case Opening::Window:
        markRailTool(tool, true);
        if (ToolWindow* window = toolWindow(tool)) window->present();
        break;
    case Opening::Modal:
        row.showModal(*this);
        activateWindow(); // keyboard input comes back here when the modal window closes
        break;
    case Opening::Options:
        optionsWindow()->showTab(options::OptionsTab::MainMenu);
        break;
    }
}

void MainWindow::applyInputAlignment(Qt::Alignment alignment) {
    workspace_->setInputAlignment(alignment);
}

void MainWindow::applyBackground(const QPixmap& picture) {
    surface_->setBackground(picture);
}

void MainWindow::prepareFirstShow() {
    // The fonts and pictures of the first frame are loaded by now; what a showing would still
    // do before its paint is done here: the style's polish of every control, the pending
    // layout requests and the native window. The paint itself waits for the showing, so the
    // window is painted once, on screen.
    ensurePolished();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    (void)winId();
}

QSize MainWindow::backgroundArea() const {
    return surface_->size();
}

qreal MainWindow::backgroundPixelRatio() const {
    return surface_->devicePixelRatioF();
}

void MainWindow::showCentred() {
    centreOnScreen(this);
    show();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A tool window with unsaved work (shown, or hidden by its Exit) asks first; Cancel, or a
    // save that did not happen, keeps the program running.
    for (const Tools::Slot& slot : tools_->windows) {
        if (slot.window && !slot.window->settleUnsavedWork()) {
            event->ignore();
            return;
        }
    }
    // Closing the main window ends the program at once, whatever else is open. quit() would
    // first ask every other window to close, and a window that is open but not asked
    // cleanly (a tool window shown without a window manager) keeps the program running.
    event->accept();
    QCoreApplication::exit(0);
}

} // namespace geo
