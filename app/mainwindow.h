#pragma once

#include "options/mainwindowlook.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>

class QAction;
class QMenu;

namespace geo {

class ClickableLabel;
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
    // A tool window with a rail entry was closed: the entry loses its mark.
    void toolClosed(Tool tool);
    void showCentred();
    // Lays out and renders the window once while it is hidden, so that its first
    // showing finds fonts, glyphs and pictures ready.
    void prepareFirstShow();

    // What the Options window applies.
    void applyInputAlignment(Qt::Alignment alignment) override;
    void applyBackground(const QPixmap& picture) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void buildMenus();
    void load();
    void markRailTool(int index, bool marked);
    void setFocusAvailable(bool available);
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
