#include "common/ui/toolwindow.h"

#include "common/ui/widgets.h"

#include <QCloseEvent>

namespace geo {

namespace {
Qt::WindowFlags toolFlags(bool resizable) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (resizable)
        flags |= Qt::WindowMaximizeButtonHint;
    else
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}
} // namespace

ToolWindow::ToolWindow(QWidget* parent, bool resizable)
    : QMainWindow(parent, toolFlags(resizable)) {}

void ToolWindow::present() {
    presentWindow(this, everShown_);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    unload();
    everShown_ = false; // an unloaded window starts centred again
    emit closed();
}

} // namespace geo
