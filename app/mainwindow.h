#pragma once

#include "options/mainwindowlook.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>

class QAction;
class QMenu;

namespace geo {

namespace options {
class OptionsWindow;
}

class ClickableLabel;
class ToolWindow;
class InputPanel;
class LineWidget;
class Workspace;

// The tool windows the main window launches, each a single instance.
enum class Tool {
    TextBoard,
    Calculator,
    Palette,
    RegularPolygon,
    FunctionGraph,
    Focus,
    Options,
    Formula,
    About
};

// The modeless tool windows among them, in the order of the main window's table.
enum class ToolWindowId { Calculator, RegularPolygon, FunctionGraph, Palette, TextBoard };
inline constexpr int toolWindowCount = 5;

// The main window's client area: the background picture drawn at its own size over the
// window's ground.
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent);
    void setBackground(const QPixmap& picture);
    const QPixmap& background() const { return background_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap background_;
};

class MainWindow : public QMainWindow, public options::MainWindowLook {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    Workspace* workspace() const { return workspace_; }
    InputPanel* inputPanel() const { return inputPanel_; }
    Surface* surface() const { return surface_; }

    void openTool(Tool tool);
    // The tool window if it exists now (nullptr otherwise); it is not created.
    ToolWindow* existingToolWindow(ToolWindowId id) const;
    // A tool window with a rail entry was closed: the entry loses its mark.
    void toolClosed(Tool tool);
    void showCentred();
    // Lays out and renders the window once while it is hidden, so that its first
    // showing finds fonts, glyphs and pictures ready.
    void prepareFirstShow();

    // What the Options window applies.
    void applyInputAlignment(Qt::Alignment alignment) override;
    void applyBackground(const QPixmap& picture) override;
    QSize backgroundArea() const override;
    qreal backgroundPixelRatio() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void buildMenus();
    void load();
    void markRailTool(int index, bool marked);
    void setFocusAvailable(bool available);

    struct ToolWindowRow {
        ToolWindowId id;
        Tool tool;
        int railEntry;    // the rail entry marked while it is open; -1 for none
        bool keepOnClose; // the close box keeps the object (its state lasts for the run)
    };
    static const ToolWindowRow& toolWindowRow(ToolWindowId id);
    ToolWindow* makeToolWindow(ToolWindowId id);
    // The tool window, created (hidden) when it does not exist yet.
    ToolWindow* toolWindow(ToolWindowId id);
    void openToolWindow(ToolWindowId id);
    options::OptionsWindow* optionsWindow();
    QAction* addAction(QMenu* menu, const char* name, const char* caption,
                       QKeySequence shortcut = {});

    Surface* surface_ = nullptr;
    Workspace* workspace_ = nullptr;
    InputPanel* inputPanel_ = nullptr;
    ClickableLabel* callFocus_ = nullptr;
    std::array<ClickableLabel*, 2> railTools_{};
    std::array<LineWidget*, 2> railToolLines_{};
    QAction* focusAction_ = nullptr;
    struct Tools;
    Tools* tools_ = nullptr;
};

} // namespace geo
