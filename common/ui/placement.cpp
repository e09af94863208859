/*
 * Places top-level windows on a screen: centring on the screen of a reference widget, the parent
 * or the window itself, and lifting a window whose frame runs past the screen's usable bottom.
 */
#include "common/ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace geo {
namespace {

const QScreen* screenOf(const QWidget* window, const QWidget* reference) {
    if (reference) return reference->screen();
    if (const QScreen* own = window->screen()) return own;
    // Falls back to the primary screen; if even that is absent, callers return without moving.
    return QGuiApplication::primaryScreen();
}

} // namespace

void centreOnScreen(QWidget* window, const QWidget* reference) {
    const QScreen* screen = screenOf(window, reference ? reference : window->parentWidget());
    if (!screen) return;
    window->move(screen->availableGeometry().center() -
                 QPoint(window->width() / 2, window->height() / 2));
}

void keepOnScreen(QWidget* window) {
    const QScreen* screen = screenOf(window, nullptr);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (frame.bottom() <= area.bottom()) return;
    // Capped by the top's distance below the usable area: 20 pixels over the bottom with the top
    // 12 below the area's top moves up 12.
    const int up = std::min(frame.bottom() - area.bottom(), frame.top() - area.top());
    if (up > 0) window->move(window->x(), window->y() - up);
}

} // namespace geo
