#pragma once

#include "app/toolregistry.h"
#include "options/mainwindowlook.h"

#include <QMainWindow>
#include <QPixmap>
#include <memory>
#include <vector>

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

    // Opens the tool's window as its launchers do (toolRow(tool) says how).
    void openTool(Tool tool);
    // The tool's window if it exists now: its tool window, or the Options window; nullptr
    // otherwise (a modal window exists only while it runs). It is not created.
    QWidget* existingWindow(Tool tool) const;
    void showCentred();
    // Polishes and lays out the window and makes its native window while it is hidden, so
    // that its first showing costs little more than its paint.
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
    void buildLaunchers();
    void markRailTool(Tool tool, bool marked);
    void setCardAvailable(bool available);

    ToolContext toolContext(Tool tool);
    // The tool window, created (hidden) when it does not exist yet.
    ToolWindow* toolWindow(Tool tool);
    void toolClosed(Tool tool);
    options::OptionsWindow* optionsWindow();
    QAction* addAction(QMenu* menu, const char* name, const QString& caption,
                       QKeySequence shortcut = {});

    Surface* surface_ = nullptr;
    Workspace* workspace_ = nullptr;
    InputPanel* inputPanel_ = nullptr;
    // A rail entry of a tool and the line that marks it.
    struct RailTool {
        Tool tool;
        ClickableLabel* entry;
        LineWidget* mark;
    };
    std::vector<RailTool> railTools_;
    // The launchers and menu items of the tools that need a result.
    std::vector<ClickableLabel*> resultLaunchers_;
    std::vector<QAction*> resultActions_;
    struct Tools;
    std::unique_ptr<Tools> tools_;
};

} // namespace geo
