#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class QTimer;

namespace geo {

// The borderless logo window shown for one tick of its one-second timer at start-up;
// the window is shaped to the logo, so its white ground does not show on the desktop.
class StartupWindow : public QWidget {
    Q_OBJECT
public:
    // `finished` runs at the first tick, after the window has closed itself.
    explicit StartupWindow(std::function<void()> finished);
    int ticks() const { return ticks_; }
    // Runs once, just after the logo has first been painted.
    void setAfterFirstPaint(std::function<void()> work) { afterFirstPaint_ = std::move(work); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();
    QPoint logoOffset() const;
    // The logo's outline in logical pixels: every pixel that is not pure white.
    QRegion logoOutline() const;

    QPixmap logo_;
    QTimer* timer_;
    int ticks_ = 0;
    std::function<void()> finished_;
    std::function<void()> afterFirstPaint_;
};

} // namespace geo
