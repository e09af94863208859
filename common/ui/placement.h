#pragma once

class QWidget;

// Where windows appear: every window of the program opens centred on its screen, and a
// window that grows downwards stays on the screen.

namespace geo {

// Centres the window on the available area of its screen (that of `reference` when given,
// else the primary screen for a window not shown yet).
void centreOnScreen(QWidget* window, const QWidget* reference = nullptr);

// Moves the window up just enough for its bottom edge to stay on the screen, but never
// above the top of the screen.
void keepOnScreen(QWidget* window);

} // namespace geo
