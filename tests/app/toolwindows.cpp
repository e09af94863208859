// Lists the windows of the tool registry for the walk (walk.sh), one line each, in the
// order of the rows, as tab-separated fields:
//   objectName  opening  keys  title
// opening is "modal" or "window"; keys are what a user presses on the main window to open
// it, in xdotool's words (the shortcut, or the menu's mnemonics when it has none); title is
// the window's title, empty for a window without one of its own.
// Runs on the offscreen platform; each window is opened once to read its name and title.

#include "app/mainwindow.h"
#include "app/toolregistry.h"
#include "tests/shared/windowtesting.h"
#include "workspace/ui/workspace.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTextStream>

#include <cstdio>

using namespace geo;

namespace {

// The letter after '&' in a caption, lower case.
QString mnemonic(const QString& caption) {
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption.mid(at + 1, 1).toLower() : QString();
}

// "Ctrl+T" as xdotool writes it: "ctrl+t"; keys with a name keep it ("F1").
QString xdotoolKeys(const QKeySequence& shortcut) {
    QStringList parts = shortcut.toString(QKeySequence::PortableText).split(u'+');
    for (QString& part : parts)
        if (part.size() == 1 || part == QLatin1String("Ctrl") || part == QLatin1String("Shift") ||
            part == QLatin1String("Alt"))
            part = part.toLower();
    return parts.join(u'+');
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    // A result, for the windows that need one.
    for (int slot = 0; slot < 3; ++slot)
        window.workspace()->input(slot)->setText(QString::number(slot + 3));
    window.workspace()->calculate();

    QTextStream out(stdout);
    for (const ToolRow& row : toolRows()) {
        QString keys = xdotoolKeys(QKeySequence(row.shortcut));
        if (keys.isEmpty()) {
            auto* action = window.findChild<QAction*>(QLatin1String(row.action));
            auto* menu = action ? qobject_cast<QMenu*>(action->parent()) : nullptr;
            if (!menu) qFatal("%s: no menu item", row.action);
            keys =
                QLatin1String("alt+") + mnemonic(menu->title()) + u' ' + mnemonic(action->text());
        }
        QString name, title;
        if (row.opening == Opening::Modal) {
            testing::answerModals([&] { window.openTool(row.tool); },
                                  [&](QWidget* modal) {
                                      name = modal->objectName();
                                      title = modal->windowTitle();
                                      modal->close();
                                  });
        } else {
            window.openTool(row.tool);
            if (QWidget* opened = window.existingWindow(row.tool)) {
                name = opened->objectName();
                title = opened->windowTitle();
                opened->close();
            }
        }
        if (name.isEmpty()) qFatal("%s: no window opened", row.action);
        out << name << '\t' << (row.opening == Opening::Modal ? "modal" : "window") << '\t' << keys
            << '\t' << title << '\n';
    }
    return 0;
}
