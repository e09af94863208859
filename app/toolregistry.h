#pragma once

#include <QKeyCombination>
#include <QtGlobal>

#include <any>
#include <functional>
#include <span>

// The windows the main window opens, one row each: how the window is made or shown, its
// item in the Tools or Help menu, its launcher on the main window, its rail entry, and what
// its close box does. The main window builds its menus, launchers and rail entries from
// the rows, and the window tests walk them, so a window is launched and tested the day it
// gets its row.
//
// Adding a tool window (a ToolWindow, common/ui/toolwindow.h):
//   1. a value in `Tool` below, before `Count`, at its place among the items of its menu
//      (the rows of one menu give its items in their order);
//   2. its row in toolRows() (app/toolregistry.cpp), at the same place as the value (a
//      static_assert checks the order and that no value lacks its row), with a `make`
//      function that builds it;
//   3. its ui library in the LINKS of app_ui (app/CMakeLists.txt).
// Nothing else in the main window names it.

namespace geo {

namespace options {
class SettingsStore;
enum class OptionsTab;
} // namespace options

class MainWindow;
class ToolWindow;

// Every window the main window opens, in the order of the rows: the Tools menu's items
// from the top, then the Help menu's.
enum class Tool {
    TextBoard,
    Calculator,
    Palette,
    RegularPolygon,
    FunctionGraph,
    Focus,
    Options,
    // Tools added since keep the items above in their places: they follow Options.
    Working,
    Formula,
    About,
    // Not a tool: the number of tools, each of the values above with its row.
    Count
};

// What a tool window's `make` may use; it lasts as long as the main window.
struct ToolContext {
    MainWindow& main; // the window's parent; workspace() gives the figure and its results
    options::SettingsStore& settings;
    // What the row keeps for the run, beyond each of its windows (the palette's previous
    // mouse position); empty until `make` fills it.
    std::any& kept;
    // Shows the Options window on a tab (a tool's own "Options..." item).
    std::function<void(options::OptionsTab)> showOptions;
};

// How a row's window opens.
enum class Opening {
    // A modeless ToolWindow, made by `make` on first use (hidden), presented at each launch.
    Window,
    // A modal window run by `showModal`; the keyboard returns to the main window after it.
    Modal,
    // The Options window. It is no ToolWindow: the tool windows open it on their own tabs,
    // the settings live beside it, and "Reset" discards it; MainWindow::optionsWindow()
    // keeps that lifecycle.
    Options,
};

enum class Menu { Tools, Help };

// A place on the main window, in twips from its client area's top left corner.
struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct ToolRow {
    Tool tool;
    Opening opening = Opening::Window;

    // The menu item: the action's objectName, caption and shortcut (none when it has no key),
    // and the objectName of a separator after it (nullptr: none).
    Menu menu = Menu::Tools;
    const char* action = nullptr;
    const char* caption = nullptr;
    QKeyCombination shortcut = QKeyCombination::fromCombined(0);
    const char* separatorAfter = nullptr;

    // A launcher label on the main window (name nullptr: none). Launchers are made in reading
    // order of their places (top to bottom, then left to right), which is their Tab order.
    struct Launcher {
        const char* name = nullptr;
        const char* caption = nullptr;
        TwipRect place;
    } launcher{};

    // An entry on the figure rail under the plane figures (name nullptr: none), marked while
    // the window is open; entries follow one another in the order of the rows.
    struct RailEntry {
        const char* name = nullptr;
        const char* caption = nullptr;
        Qt::Alignment alignment = Qt::AlignCenter;
    } rail{};

    // The close box keeps the object (its state lasts for the run) instead of destroying it
    // (the next opening is a fresh window).
    bool keepOnClose = false;
    // Launchable only while a result field shows a value (menu item disabled, launcher grey).
    bool needsResult = false;

    // Opening::Window: builds the window, hidden, with context.main as its parent.
    ToolWindow* (*make)(const ToolContext& context) = nullptr;
    // Opening::Window, where something other than a launch makes the window: runs once as
    // the main window is built, to connect what makes it. `window()` gives the window, made
    // hidden when it does not exist yet (nullptr while it is being made).
    void (*watch)(const ToolContext& context, std::function<ToolWindow*()> window) = nullptr;
    // Opening::Modal: runs the modal window over the main window until it closes.
    void (*showModal)(MainWindow& main) = nullptr;
};

// The rows, one for each value of Tool, in its order.
std::span<const ToolRow> toolRows();
const ToolRow& toolRow(Tool tool);

} // namespace geo
