/*
 * Gives modeless tool windows their common behaviour: window decorations, a Ctrl+W key, centring
 * on the first showing, and a save-or-discard question before the program ends. present() centres
 * the window only while everShown_ is false. closeEvent() resets that flag after unload(), so the
 * next present() centres the window again. Subclasses provide the unsaved-work hooks and may
 * redirect Ctrl+W through setCloseKeyExits().
 */
#include "common/ui/toolwindow.h"

#include "common/ui/widgets.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMessageBox>

namespace geo {

namespace {
Qt::WindowFlags toolFlags(bool resizable) {
    // CustomizeWindowHint limits the decorations to the hints listed here.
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
    : QMainWindow(parent, toolFlags(resizable)) {
    auto* closeKey = new QAction(this);
    closeKey->setObjectName(QStringLiteral("closeKey"));
    closeKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    // With a window shortcut, Ctrl+W works from any control in this window, but not from other
    // windows.
    closeKey->setShortcutContext(Qt::WindowShortcut);
    connect(closeKey, &QAction::triggered, this, [this] {
        if (exit_)
            exit_();
        else
            close();
    });
    addAction(closeKey);
}

void ToolWindow::setCloseKeyExits(std::function<void()> exit) {
    exit_ = std::move(exit);
}

void ToolWindow::present() {
    // Centred at the size the layout gives it, not at the size it had before its layout ran.
    if (!everShown_) {
        // Polishing and activating the layout give the window its final size before presentWindow
        // centres it.
        ensurePolished();
        if (QLayout* l = layout()) l->activate();
    }
    presentWindow(this, everShown_);
}

bool ToolWindow::settleUnsavedWork() {
    if (!hasUnsavedWork()) return true;
    present(); // the work asked about is in view
    QMessageBox question(QMessageBox::Warning, windowTitle(), unsavedWorkQuestion(),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("savequestion"));
    question.setDefaultButton(QMessageBox::Save);
    // Escape and closing the box count as Cancel, so they return false and the program keeps
    // running.
    question.setEscapeButton(QMessageBox::Cancel);
    switch (question.exec()) {
    case QMessageBox::Save:
        return saveWork();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // A close refused by the base class or a subclass unloads nothing and emits nothing.
    if (!event->isAccepted()) return;
    unload();
    everShown_ = false; // an unloaded window starts centred again
    // unload() has already run, so a receiver that destroys the window finds its content
    // discarded.
    emit closed();
}

} // namespace geo
