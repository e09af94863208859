#pragma once

#include "common/ui/filechooser.h"
#include "common/ui/toolwindow.h"
#include "tools/graph/graph.h"
#include "tools/graph/pointer.h"

#include <array>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace geo::a11y {
class Announcer;
}

namespace geo::graph {

class PlaneWidget;

// `frmFGC`: a family of functions and its parameters in, a plot on the coordinate plane,
// the intercept line and the value at a chosen x out.
class GraphWindow : public ToolWindow {
    Q_OBJECT
public:
    // `chooser` is the file dialog of "Save Picture...".
    explicit GraphWindow(QWidget* parent = nullptr, FileChooser chooser = standardFileChooser());

private:
    void buildControls(QWidget* client);
    Family family() const;

    void chooseFamily();
    void showformula();
    void showtrigparameters();
    void parameterChanged();
    void scaleTextChanged();

    void loadcoordinates();
    void redrawcoordinates();
    void plot();
    void redraw();
    void clear();
    void evaluate();

    void readParameters();
    // The pointer's coordinates line, and the wheel that turns the scale's scroll bar.
    void buildPlaneCommands();
    void showPointer(QPointF position);
    void turnWheel(int eighths, Qt::KeyboardModifiers modifiers);
    // Draws the plane again at the scale now set, with every graph it holds.
    void followScale();
    void savePicture();
    void copyPicture();
    void setTitle(const QString& text);
    void showInPf(const QString& text);

    QComboBox* familySelector_ = nullptr;
    QLabel* formulaTitle_ = nullptr;
    std::array<QLabel*, 4> parameterLabels_{};
    std::array<QLineEdit*, 4> parameterBoxes_{};
    PlaneWidget* plane_ = nullptr;
    QLineEdit* pointX_ = nullptr;
    QLineEdit* scaleBox_ = nullptr;
    QScrollBar* scaleBar_ = nullptr;
    QLabel* resultLine_ = nullptr;
    a11y::Announcer* announcer_ = nullptr;

    QLabel* pointerLine_ = nullptr;

    Parameters parameters_{}; // `graphparameters`, kept from one plot to the next
    FileChooser chooser_;
    WheelSteps wheel_;
    // The graphs on the plane, oldest first, so that a new scale can draw them again.
    std::vector<std::pair<Family, Parameters>> graphs_;
};

} // namespace geo::graph
