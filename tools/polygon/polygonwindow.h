#pragma once

#include "common/ui/toolwindow.h"

class QLabel;
class QLineEdit;

namespace geo::a11y {
class Announcer;
}

namespace geo::polygon {

// `frmRPC`: number of sides and length of a side in, sum of inner angles and
// circumference out.
class PolygonWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit PolygonWindow(QWidget* parent = nullptr);

protected:
    void unload() override;

private:
    void calculate();
    void setIdle();
    void setTitle(const QString& text);

    QLineEdit* sidesBox_ = nullptr;
    QLineEdit* sideLengthBox_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* circumference_ = nullptr;
    QLabel* innerAngles_ = nullptr;
    a11y::Announcer* announcer_ = nullptr;
};

} // namespace geo::polygon
