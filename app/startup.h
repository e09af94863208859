#pragma once

#include <functional>

class QApplication;
class QIcon;
class QString;

namespace geo {

class MainWindow;

// Sets up the application (style, fonts) and shows the logo window; at its first tick the
// main window is shown. `mainWindowShown` runs right after that, for whoever needs it.
// Returns the event loop's exit code. The language is installed before (installLanguage).
int runApplication(QApplication& app, std::function<void(MainWindow*)> mainWindowShown = {});

void prepareApplication(QApplication& app);
// The program in its user's language (geo::installTranslations), with every window's
// captions fitted to their controls when a translation is installed. Before any window.
void installLanguage(QApplication& app);
// The window icon every window carries.
void setApplicationIcon(QApplication& app);
// The program's icon from a hicolor theme folder: each <n>x<n>/apps/tessaly-geometry.png
// there; a null icon when there is none.
QIcon iconFromFolder(const QString& hicolor);

} // namespace geo
