#include "app/toolregistry.h"

#include "app/help/aboutbox.h"
#include "app/help/formulasheet.h"
#include "app/mainwindow.h"
#include "focus/focuscard.h"
#include "options/optionswindow.h"
#include "options/sharedsettings.h"
#include "tools/calculator/calculatorwindow.h"
#include "tools/graph/graphwindow.h"
#include "tools/palette/palettewindow.h"
#include "tools/polygon/polygonwindow.h"
#include "tools/textboard/textboardwindow.h"
#include "tools/working/ui/workingwindow.h"
#include "workspace/ui/workspace.h"

#include <algorithm>
#include <iterator>

namespace geo {
namespace {

using options::OptionsTab;

constexpr ToolRow rows[] = {
    {.tool = Tool::TextBoard,
     .action = "textboard",
     .caption = QT_TRANSLATE_NOOP("ToolRegistry", "TextBoard(&T)..."),
     .shortcut = Qt::CTRL | Qt::Key_T,
     //: Fits about 113 pixels; keep it short.
     .launcher = {"calltextboard",
                  QT_TRANSLATE_NOOP("ToolRegistry", "TextBoard(&T)"),
                  {1365, 5640, 1695, 255}},
     .make = [](const ToolContext& c) -> ToolWindow* {
         return new textboard::TextBoardWindow(FileDialogs{}, &c.main);
     }},
    {.tool = Tool::Calculator,
     .action = "calculator",
     .caption = QT_TRANSLATE_NOOP("ToolRegistry", "Calculator(&L)..."),
     .shortcut = Qt::CTRL | Qt::Key_L,
     //: Fits about 113 pixels; keep it short.
     .launcher = {"callcalculator",
                  QT_TRANSLATE_NOOP("ToolRegistry", "Calculator(&L)"),
                  {3170, 5640, 1695, 255}},
     .keepOnClose = true,
     .make = [](const ToolContext& c) -> ToolWindow* {
         return new calculator::CalculatorWindow(
             c.settings, [show = c.showOptions] { show(OptionsTab::Calculator); }, &c.main);
     }},
    {.tool = Tool::Palette,
     .action = "palette",
     .caption = QT_TRANSLATE_NOOP("ToolRegistry", "Palette(&E)..."),
     .shortcut = Qt::CTRL | Qt::Key_E,
     .separatorAfter = "line3n",
     //: Fits about 57 pixels; keep it short.
     .launcher = {"callpalette",
                  QT_TRANSLATE_NOOP("ToolRegistry", "Palette(&E)"),
                  {8400, 2420, 855, 255}},
     .make = [](const ToolContext& c) -> ToolWindow* {
         // The previous mouse position lasts for the run, beyond the window.
         if (!c.kept.has_value()) c.kept = palette::LastPosition{};
         return new palette::PaletteWindow(
             c.settings, *std::any_cast<palette::LastPosition>(&c.kept),
             [show = c.showOptions] { show(OptionsTab::Palette); }, {}, &c.main);
     },
     // A width pushed by the settings (the Options slider, or the default of a record just
     // created) reaches the board at once: the palette is made, hidden, for it when it does
     // not exist, and reads the width at its load; one that exists takes it itself.
     .watch =
         [](const ToolContext& c, std::function<ToolWindow*()> window) {
             QObject::connect(&c.settings, &options::SettingsStore::drawWidthPushed, &c.main,
                              [window = std::move(window)] { window(); });
         }},
    {.tool = Tool::RegularPolygon,
     .action = "rpc",
     .caption = QT_TRANSLATE_NOOP("ToolRegistry", "Regular Polygon Calculator(&R)..."),
     .shortcut = Qt::CTRL | Qt::Key_R,
     //: Two lines of about 80 pixels; keep it short.
     .rail = {"SGregularpolygon",
              QT_TRANSLATE_NOOP("ToolRegistry", "       Regular                Polygon"),
              Qt::AlignLeft | Qt::AlignVCenter},
     .make = [](const ToolContext& c) -> ToolWindow* {
         return new polygon::PolygonWindow(&c.main);
     }},
    {.tool = Tool::FunctionGraph,
     .action = "fgc",
     .caption = QT_TRANSLATE_NOOP("ToolRegistry", "Function Graphing Calculator(&G)..."),
     .shortcut = Qt::CTRL | Qt::Key_G,
     .separatorAfter = "line4n",
     //: Two lines of about 80 pixels; keep it short.
     .rail = {"SGfunctiongraph", QT_TRANSLATE_NOOP("ToolRegistry", "     Function     Graph"),
              Qt::AlignCenter},
     .make = [](const ToolContext& c) -> ToolWindow* { return new graph::GraphWindow(&c.main); }},
    {.tool = Tool::Focus,
     .opening = Opening::Modal,
     .action = "focus",
     .caption = QT_TRANSLATE_NOOP("ToolRegistry", "Focus(&F)..."),
     .shortcut = Qt::CTRL | Qt::Key_F,
     .separatorAfter = "line5n",
     //: Fits about 57 pixels; keep it short.
     .launcher = {"callfocus",
                  QT_TRANSLATE_NOOP("ToolRegistry", "Focus(&F)"),
                  {5040, 2420, 855, 255}},
     .needsResult = true,
     .showModal = [](MainWindow& main) { openFocusCard(&main, main.workspace()->calculation()); }},
    {.tool = Tool::Options,
     .opening = Opening::Options,
     .action = "options",
     .caption = QT_TRANSLATE_NOOP("ToolRegistry", "Options(&O)..."),
     .shortcut = Qt::CTRL | Qt::Key_O},
    {.tool = Tool::Working,
     .action = "working",
     .caption = QT_TRANSLATE_NOOP("ToolRegistry", "Working Sheet(&K)"),
     .shortcut = Qt::CTRL | Qt::Key_K,
     .make = [](const ToolContext& c) -> ToolWindow* {
         // The sheet follows the workspace live: every Calculate fills it, every result
         // reset empties it.
         Workspace* workspace = c.main.workspace();
         auto* sheet = new WorkingWindow(&c.main);
         QObject::connect(workspace, &Workspace::calculated, sheet, [sheet, workspace] {
             sheet->showWorking(workspace->calculation().working());
         });
         QObject::connect(workspace, &Workspace::resultsReset, sheet, &WorkingWindow::showSample);
         if (workspace->calculation().calculated())
             sheet->showWorking(workspace->calculation().working());
         return sheet;
     }},
    {.tool = Tool::Formula,
     .opening = Opening::Modal,
     .menu = Menu::Help,
     .action = "formulafor",
     .caption = QT_TRANSLATE_NOOP("ToolRegistry", "Formula(&F)..."),
     .shortcut = Qt::Key_F1,
     .separatorAfter = "line6n",
     //: Fits about 280 pixels; keep it short.
     .launcher = {"callformula",
                  QT_TRANSLATE_NOOP("ToolRegistry", "Formula"),
                  {5040, 5640, 4200, 255}},
     .showModal = [](MainWindow& main) { openFormulaSheet(&main); }},
    {.tool = Tool::About,
     .opening = Opening::Modal,
     .menu = Menu::Help,
     .action = "about",
     .caption = QT_TRANSLATE_NOOP("ToolRegistry", "About Tessaly Geometry Calculator(&A)..."),
     .showModal = [](MainWindow& main) { openAboutBox(&main); }},
};

// Each row is at the place of its value, and each row has what its opening needs.
constexpr bool rowsAreWhole() {
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const ToolRow& row = rows[i];
        if (row.tool != Tool(i) || !row.action || !row.caption) return false;
        if ((row.opening == Opening::Window) != (row.make != nullptr)) return false;
        if ((row.opening == Opening::Modal) != (row.showModal != nullptr)) return false;
        if (row.watch && row.opening != Opening::Window) return false;
    }
    return true;
}
static_assert(rowsAreWhole(), "a row out of the order of Tool, or without what it opens with");
static_assert(std::size(rows) == std::size_t(Tool::Count), "a value of Tool without its row");

} // namespace

std::span<const ToolRow> toolRows() {
    return rows;
}

const ToolRow& toolRow(Tool tool) {
    const auto index = std::size_t(tool);
    if (index >= std::size(rows)) qFatal("Tool %d has no row in toolRows()", int(tool));
    return rows[index];
}

} // namespace geo
