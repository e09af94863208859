// Lists the windows of the tool registry for the walk (walk.sh), in the language the
// program takes from the environment: first the main window as "frmmain main - - title",
// then one line for each row of the registry, in its order, as tab-separated fields:
//   objectName  opening  keys  click  title
// opening is "modal" or "window" (the row's Opening); keys are what a user presses on the
// main window to open it, in xdotool's words (the shortcut, or the menu's mnemonics when it
// has none); click is, for a modal window, "x y": a point of its ground where a click
// closes it (tried here), and "-" for any other window; title is the window's title, empty
// for a window without one of its own.
// Runs on the offscreen platform; each window is opened once to read its name and title.

#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/toolregistry.h"
#include "tests/shared/windowtesting.h"
#include "workspace/ui/workspace.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextStream>

#include <cstdio>
#include <optional>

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

// The first point of a modal window's own ground, where no control takes the click, in
// reading order; a click there closes the window (common/ui/modalcloser.h).
std::optional<QPoint> groundPoint(const QWidget* modal) {
    for (int y = 20; y < modal->height(); y += 10)
        for (int x = 20; x < modal->width(); x += 10)
            if (!modal->childAt(x, y)) return QPoint(x, y);
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installLanguage(app);
    MainWindow window;
    window.show();
    // A result, for the windows that need one.
    for (int slot = 0; slot < 3; ++slot)
        window.workspace()->input(slot)->setText(QString::number(slot + 3));
    window.workspace()->calculate();

    QTextStream out(stdout);
    out << window.objectName() << "\tmain\t-\t-\t" << window.windowTitle() << '\n';
    for (const ToolRow& row : toolRows()) {
        QString keys = xdotoolKeys(QKeySequence(row.shortcut));
        if (keys.isEmpty()) {
            auto* action = window.findChild<QAction*>(QLatin1String(row.action));
            auto* menu = action ? qobject_cast<QMenu*>(action->parent()) : nullptr;
            if (!menu) qFatal("%s: no menu item", row.action);
            keys =
                QLatin1String("alt+") + mnemonic(menu->title()) + u' ' + mnemonic(action->text());
        }
        QString name, title, click = QStringLiteral("-");
        if (row.opening == Opening::Modal) {
            testing::answerModals([&] { window.openTool(row.tool); },
                                  [&](QWidget* modal) {
                                      name = modal->objectName();
                                      title = modal->windowTitle();
                                      const std::optional<QPoint> at = groundPoint(modal);
                                      if (at) QTest::mouseClick(modal, Qt::LeftButton, {}, *at);
                                      if (!at || modal->isVisible())
                                          qFatal("%s: no click on its ground closes it",
                                                 qPrintable(name));
                                      click = QStringLiteral("%1 %2").arg(at->x()).arg(at->y());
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
            << '\t' << click << '\t' << title << '\n';
    }
    return 0;
}
