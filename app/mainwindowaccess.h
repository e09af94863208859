#pragma once

class QWidget;

namespace geo {

// Names the main window's picture buttons, keypad keys and slot markers for screen
// readers, and sets the Tab order through the workspace: type, method, the four slots,
// Calculate, Clear, the verdict, the slot markers, the launchers and the rail.
void makeMainWindowAccessible(QWidget* surface);

} // namespace geo
