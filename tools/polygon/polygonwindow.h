#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace geo::polygon {

// `frmRPC`: number of sides and length of a side in, sum of inner angles and
// circumference out.
class PolygonWindow : public QWidget {
    Q_OBJECT
public:
    explicit PolygonWindow(QWidget* parent = nullptr);

    // Shows the window modeless, in front (centred the first time).
    void present();

signals:
    // The window was closed: the main window takes its rail mark off.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void calculate();
    void setIdle();
    void setTitle(const QString& text);

    QLineEdit* text0_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLabel* labelv_ = nullptr;
    QLabel* labelcircumference_ = nullptr;
    QLabel* labelsia_ = nullptr;
    bool everShown_ = false;
};

} // namespace geo::polygon
