#include "app/mainwindow.h"

#include "app/cardopener.h"
#include "app/help/aboutbox.h"
#include "app/help/formulasheet.h"
#include "app/inputpanel.h"
#include "app/mainwindowaccess.h"
#include "common/art/artwork.h"
#include "common/ui/pictures.h"
#include "common/ui/placement.h"
#include "common/ui/toolwindow.h"
#include "common/ui/twips.h"
#include "common/ui/widgets.h"
#include "focus/focuscard.h"
#include "options/optionswindow.h"
#include "options/sharedsettings.h"
#include "tools/calculator/calculatorwindow.h"
#include "tools/graph/graphwindow.h"
#include "tools/palette/palettewindow.h"
#include "tools/polygon/polygonwindow.h"
#include "tools/textboard/textboardwindow.h"
#include "workspace/ui/workspace.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>

#include <memory>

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

// Deletes a window once control is back in the event loop, so a window can be let go
// from inside its own close event.
struct DeferredDelete {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// The modeless tool windows, each created on first use; the settings record lives for
// the run.
struct MainWindow::Tools {
    options::SettingsStore settings;
    options::OptionsWindow* options = nullptr;
    std::array<std::unique_ptr<ToolWindow, DeferredDelete>, toolWindowCount> windows;
    // A window under construction: a nested request for it (a width pushed while the
    // palette reads the settings at its load) finds no window instead of a second one.
    std::array<bool, toolWindowCount> building{};
    // The palette's previous mouse position lasts for the run, beyond its window.
    palette::LastPosition paletteLast;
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

MainWindow::MainWindow() : tools_(new Tools) {
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(QStringLiteral("Tessaly Geometry Calculator Q8"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    surface_ = new Surface(this);
    surface_->setObjectName(QStringLiteral("surface"));
    surface_->setFont(semiboldFont(7.5));
    surface_->setFixedSize(px(9360), px(5895));
    setCentralWidget(surface_);
    // A width from the Options slider (or the default of a record just created) reaches
    // the palette's board at once; the palette is created hidden when it does not exist.
    connect(&tools_->settings, &options::SettingsStore::drawWidthPushed, this, [this](int width) {
        if (auto* palette =
                qobject_cast<palette::PaletteWindow*>(toolWindow(ToolWindowId::Palette)))
            palette->setDrawWidth(width);
    });
    buildFrame();
    buildMenus();
    load();
    makeMainWindowAccessible(surface_);
    setFixedSize(sizeHint());
    // The marked slot has the keyboard too, so the first measure can be typed at once.
    workspace_->input(0)->setFocus();
}

MainWindow::~MainWindow() {
    delete tools_;
}

void MainWindow::buildFrame() {
    const QColor headerGround(180, 180, 180);
    QFont header(QStringLiteral("Verdana"));
    header.setPointSizeF(9.75);
    header.setBold(true);
    header.setItalic(true);
    for (auto [name, caption, top] : {std::tuple{"Label21", "Plane Geometry", 0},
                                      std::tuple{"Label1", "Solid Geometry", 3000}}) {
        auto* label =
            makeLabel(surface_, name, QLatin1String(caption), twipRect(0, top, 1215, 495));
        label->setFont(header);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        fillBackground(label, headerGround);
    }
    const char* const toolNames[] = {"SGregularpolygon", "SGfunctiongraph"};
    const char* const toolCaptions[] = {"       Regular                Polygon",
                                        "     Function     Graph"};
    for (int i = 0; i < 2; ++i) {
        const int top = 2040 + 480 * i;
        auto* entry = makeLabel(surface_, toolNames[i], QLatin1String(toolCaptions[i]),
                                twipRect(0, top, 1215, 375));
        entry->setWordWrap(true);
        entry->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        fitWrappedText(entry);
        fillBackground(entry, QColor(238, 238, 238));
        setTextColor(entry, Qt::black);
        railTools_[std::size_t(i)] = entry;
        auto* line = new LineWidget(surface_, toolMark, 2);
        line->setObjectName(QStringLiteral("lle(%1)").arg(i));
        line->setLine(QPoint(px(1200), px(top)), QPoint(px(1200), px(top + 360)));
        line->hide();
        railToolLines_[std::size_t(i)] = line;
    }
    connect(railTools_[0], &ClickableLabel::clicked, this,
            [this] { openTool(Tool::RegularPolygon); });
    connect(railTools_[1], &ClickableLabel::clicked, this,
            [this] { openTool(Tool::FunctionGraph); });

    auto* board = makeLabel(surface_, "board", QString(), twipRect(5040, 120, 4215, 2550));
    fillBackground(board, Qt::white);
    auto* sample = makeLabel(surface_, "labelsample", QStringLiteral("Sample:"),
                             twipRect(5040, 150, 855, 255));
    sample->setAlignment(Qt::AlignCenter);
    setTextColor(sample, toolMark);

    workspace_ = new Workspace(surface_);
    connect(workspace_, &Workspace::focusAvailabilityChanged, this, &MainWindow::setFocusAvailable);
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

    struct Launch {
        const char* name;
        const char* caption;
        QRect geometry;
        Tool tool;
    };
    const Launch launches[] = {
        {"callfocus", "Focus(&F)", twipRect(5040, 2420, 855, 255), Tool::Focus},
        {"callpalette", "Palette(&E)", twipRect(8400, 2420, 855, 255), Tool::Palette},
        {"calltextboard", "TextBoard(&T)", twipRect(1365, 5640, 1695, 255), Tool::TextBoard},
        {"callcalculator", "Calculator(&L)", twipRect(3170, 5640, 1695, 255), Tool::Calculator},
        {"callformula", "Formula", twipRect(5040, 5640, 4200, 255), Tool::Formula},
    };
    for (const Launch& l : launches) {
        auto* label = makeLabel(surface_, l.name, QLatin1String(l.caption), l.geometry);
        label->setFont(semiboldFont(9));
        fitTextToWidth(label);
        label->setAlignment(Qt::AlignCenter);
        label->setShowMnemonic(true);
        label->setCursor(Qt::PointingHandCursor);
        fillBackground(label, launchGround);
        setTextColor(label, Qt::black);
        connect(label, &ClickableLabel::clicked, this, [this, tool = l.tool] { openTool(tool); });
        if (l.tool == Tool::Focus) callFocus_ = label;
    }
    setTextColor(callFocus_, lockedGrey);
}

QAction* MainWindow::addAction(QMenu* menu, const char* name, const char* caption,
                               QKeySequence shortcut) {
    QAction* action = menu->addAction(QLatin1String(caption));
    action->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

void MainWindow::buildMenus() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit(&E)"));
    edit->setObjectName(QStringLiteral("edit"));
    QAction* cut = addAction(edit, "cut", "Cut(&T)");
    QAction* copy = addAction(edit, "copy", "Copy(&C)");
    QAction* paste = addAction(edit, "paste", "Paste(&P)");
    QAction* remove = addAction(edit, "delete", "Delete(&D)");
    edit->addSeparator()->setObjectName(QStringLiteral("line1n"));
    QAction* clear =
        addAction(edit, "clear", "Clear(&L)", QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    edit->addSeparator()->setObjectName(QStringLiteral("line2n"));
    QAction* calculate =
        addAction(edit, "calculate", "Calculate(&A)", QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(cut, &QAction::triggered, inputPanel_, &InputPanel::cut);
    connect(copy, &QAction::triggered, inputPanel_, &InputPanel::copy);
    connect(paste, &QAction::triggered, inputPanel_, &InputPanel::paste);
    connect(remove, &QAction::triggered, inputPanel_, &InputPanel::deleteText);
    connect(clear, &QAction::triggered, workspace_, &Workspace::clear);
    connect(calculate, &QAction::triggered, workspace_, &Workspace::calculate);
    inputPanel_->setEditActions(cut, copy, paste, remove);

    QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools(&T)"));
    tools->setObjectName(QStringLiteral("tools"));
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        Tool tool;
        const char* separatorAfter;
    };
    const Item items[] = {
        {"textboard", "TextBoard(&T)...", QKeySequence(Qt::CTRL | Qt::Key_T), Tool::TextBoard,
         nullptr},
        {"calculator", "Calculator(&L)...", QKeySequence(Qt::CTRL | Qt::Key_L), Tool::Calculator,
         nullptr},
        {"palette", "Palette(&E)...", QKeySequence(Qt::CTRL | Qt::Key_E), Tool::Palette, "line3n"},
        {"rpc", "Regular Polygon Calculator(&R)...", QKeySequence(Qt::CTRL | Qt::Key_R),
         Tool::RegularPolygon, nullptr},
        {"fgc", "Function Graphing Calculator(&G)...", QKeySequence(Qt::CTRL | Qt::Key_G),
         Tool::FunctionGraph, "line4n"},
        {"focus", "Focus(&F)...", QKeySequence(Qt::CTRL | Qt::Key_F), Tool::Focus, "line5n"},
        {"options", "Options(&O)...", QKeySequence(Qt::CTRL | Qt::Key_O), Tool::Options, nullptr},
    };
    for (const Item& item : items) {
        QAction* action = addAction(tools, item.name, item.caption, item.shortcut);
        connect(action, &QAction::triggered, this, [this, tool = item.tool] { openTool(tool); });
        if (item.tool == Tool::Focus) focusAction_ = action;
        if (item.separatorAfter)
            tools->addSeparator()->setObjectName(QLatin1String(item.separatorAfter));
    }
    focusAction_->setEnabled(false);

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help(&H)"));
    help->setObjectName(QStringLiteral("helps"));
    QAction* formula = addAction(help, "formulafor", "Formula(&F)...", QKeySequence(Qt::Key_F1));
    help->addSeparator()->setObjectName(QStringLiteral("line6n"));
    QAction* about = addAction(help, "about", "About Tessaly Geometry Calculator(&A)...");
    connect(formula, &QAction::triggered, this, [this] { openTool(Tool::Formula); });
    connect(about, &QAction::triggered, this, [this] { openTool(Tool::About); });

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
    art::registerFont(art::FontFile::Verdana);
    art::registerFont(art::FontFile::SegoeUiBold);
    // Menu icons by position in the Edit menu: Calculate, then Cut, Copy, Paste, Delete.
    const QList<QAction*> editItems = menuBar()->actions().constFirst()->menu()->actions();
    using art::Icon;
    const std::pair<int, Icon> icons[] = {{7, Icon::Logo},
                                          {0, Icon::LShape},
                                          {1, Icon::OverlappingSquares},
                                          {2, Icon::SlantedSquare},
                                          {3, Icon::Cross}};
    for (auto [position, icon] : icons)
        editItems[position]->setIcon(QIcon(art::menuIcon(icon)));
}

void MainWindow::setFocusAvailable(bool available) {
    setTextColor(callFocus_, available ? QColor(Qt::black) : lockedGrey);
    focusAction_->setEnabled(available);
}

void MainWindow::markRailTool(int index, bool marked) {
    setTextColor(railTools_[std::size_t(index)], marked ? toolMark : QColor(Qt::black));
    railToolLines_[std::size_t(index)]->setVisible(marked);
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

// One row a modeless tool window: what launches it is wired in buildFrame() and
// buildMenus(); the row says what the window is made of and how it ends.
const MainWindow::ToolWindowRow& MainWindow::toolWindowRow(ToolWindowId id) {
    // clang-format off
    static const ToolWindowRow rows[toolWindowCount] = {
        {ToolWindowId::Calculator,     Tool::Calculator,     -1, true},
        {ToolWindowId::RegularPolygon, Tool::RegularPolygon,  0, false},
        {ToolWindowId::FunctionGraph,  Tool::FunctionGraph,   1, false},
        {ToolWindowId::Palette,        Tool::Palette,        -1, false},
        {ToolWindowId::TextBoard,      Tool::TextBoard,      -1, false},
    };
    // clang-format on
    return rows[int(id)];
}

ToolWindow* MainWindow::makeToolWindow(ToolWindowId id) {
    Tools& t = *tools_;
    switch (id) {
    case ToolWindowId::Calculator:
        return new calculator::CalculatorWindow(
            t.settings, [this] { optionsWindow()->showTab(options::OptionsTab::Calculator); },
            this);
    case ToolWindowId::RegularPolygon:
        return new polygon::PolygonWindow(this);
    case ToolWindowId::Palette:
        return new palette::PaletteWindow(
            t.settings, t.paletteLast,
            [this] { optionsWindow()->showTab(options::OptionsTab::Palette); }, {}, this);
    case ToolWindowId::TextBoard:
        return new textboard::TextboardWindow(FileDialogs{}, this);
    case ToolWindowId::FunctionGraph:
        return new graph::GraphWindow(this);
    }
    return nullptr;
}

ToolWindow* MainWindow::toolWindow(ToolWindowId id) {
    auto& slot = tools_->windows[std::size_t(id)];
    if (!slot) {
        bool& building = tools_->building[std::size_t(id)];
        if (building) return nullptr;
        building = true;
        ToolWindow* window = makeToolWindow(id);
        building = false;
        if (!window) return nullptr;
        slot.reset(window);
        connect(window, &ToolWindow::closed, this, [this, id] {
            toolClosed(toolWindowRow(id).tool);
            if (!toolWindowRow(id).keepOnClose) tools_->windows[std::size_t(id)].reset();
        });
    }
    return slot.get();
}

ToolWindow* MainWindow::existingToolWindow(ToolWindowId id) const {
    return tools_->windows[std::size_t(id)].get();
}

void MainWindow::openToolWindow(ToolWindowId id) {
    const ToolWindowRow& row = toolWindowRow(id);
    if (row.railEntry >= 0) markRailTool(row.railEntry, true);
    if (ToolWindow* window = toolWindow(id)) window->present();
}

void MainWindow::openTool(Tool tool) {
    switch (tool) {
    case Tool::Options:
        optionsWindow()->showTab(options::OptionsTab::MainMenu);
        break;
    case Tool::Calculator:
        openToolWindow(ToolWindowId::Calculator);
        break;
    case Tool::RegularPolygon:
        openToolWindow(ToolWindowId::RegularPolygon);
        break;
    case Tool::FunctionGraph:
        openToolWindow(ToolWindowId::FunctionGraph);
        break;
    case Tool::Palette:
        openToolWindow(ToolWindowId::Palette);
        break;
    case Tool::TextBoard:
        openToolWindow(ToolWindowId::TextBoard);
        break;
    case Tool::Focus:
        openFocusCard(this, workspace_->cardSource());
        activateWindow(); // keyboard input comes back here when the modal window closes
        break;
    case Tool::Formula:
        openFormulaSheet(this);
        activateWindow();
        break;
    case Tool::About:
        openAboutBox(this);
        activateWindow();
        break;
    }
}

void MainWindow::toolClosed(Tool tool) {
    for (int i = 0; i < toolWindowCount; ++i) {
        const ToolWindowRow& row = toolWindowRow(ToolWindowId(i));
        if (row.tool == tool && row.railEntry >= 0) markRailTool(row.railEntry, false);
    }
}

void MainWindow::applyInputAlignment(Qt::Alignment alignment) {
    workspace_->setInputAlignment(alignment);
}

void MainWindow::applyBackground(const QPixmap& picture) {
    surface_->setBackground(picture);
}

void MainWindow::prepareFirstShow() {
    ensurePolished();
    (void)grab();
    (void)winId(); // the native window too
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
    // Closing the main window ends the program at once, whatever else is open. quit() would
    // first ask every other window to close, and a window that is open but not asked
    // cleanly (a tool window shown without a window manager) keeps the program running.
    event->accept();
    QCoreApplication::exit(0);
}

} // namespace geo
