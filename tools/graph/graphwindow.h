#pragma once

#include "common/ui/toolwindow.h"
#include "tools/graph/graph.h"

#include <array>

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
    explicit GraphWindow(QWidget* parent = nullptr);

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
    void setTitle(const QString& text);
    void showInPf(const QString& text);

    QComboBox* combotype_ = nullptr;
    QLabel* labelv_ = nullptr;
    std::array<QLabel*, 4> lb_{};
    std::array<QLineEdit*, 4> tx_{};
    PlaneWidget* pic_ = nullptr;
    QLineEdit* setx_ = nullptr;
    QLineEdit* setdata_ = nullptr;
    QScrollBar* hs_ = nullptr;
    QLabel* pf_ = nullptr;
    a11y::Announcer* announcer_ = nullptr;

    Parameters parameters_{}; // `graphparameters`, kept from one plot to the next
};

} // namespace geo::graph
