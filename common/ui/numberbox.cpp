/*
 * Sends every path by which outside text reaches the line edit (keys, Ctrl+V, the menu's Paste,
 * the middle-button selection, drops and input-method commits) through typedDecimals. Converted
 * text is handed to QLineEdit's own handling so that its limits and undo still apply. Where
 * conversion changes nothing, the event passes unaltered. Pasted text goes through the overridable
 * insertPasted.
 */
#include "common/ui/numberbox.h"

#include "common/numbers.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace geo {

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {}

void NumberBox::pasteClipboard() {
    // A read-only box ignores pastes, as the plain line edit does.
    if (isReadOnly()) return;
    insertPasted(typedDecimals(QGuiApplication::clipboard()->text()));
}

void NumberBox::insertPasted(const QString& text) {
    // As QLineEdit::paste: an empty clipboard still deletes the selection.
    if (!text.isEmpty() || hasSelectedText()) insert(text);
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    // Handled here, ahead of QLineEdit, so that the clipboard's commas become points before
    // insertion.
    if (event == QKeySequence::Paste) {
        pasteClipboard();
        event->accept();
        return;
    }
    // Shortcuts held with Ctrl, Alt or Meta go to QLineEdit untouched.
    const bool command =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString text = event->text();
    if (!command && !text.isEmpty() && typedDecimals(text) != text) {
        // The point key in its place, so that the box treats it as typed: length limit,
        // selection, undo.
        QKeyEvent point(event->type(), Qt::Key_Period, event->modifiers(), typedDecimals(text),
                        event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&point);
        // Copies back QLineEdit's verdict, so an unused key still propagates to the parent.
        event->setAccepted(point.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        // Named only by newer Qt versions; older ones are known by their caption.
        if (action->objectName() != QLatin1String("edit-paste") &&
            !action->text().startsWith(QLineEdit::tr("&Paste")))
            continue;
        // Drops every receiver of the standard Paste so only the converting paste runs.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteClipboard(); });
    }
    // Non-modal; the menu deletes itself when closed.
    menu->popup(event->globalPos());
}

void NumberBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the system has one.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        // Cleared first so the text goes in at the caret and no selection is replaced.
        deselect();
        insertPasted(typedDecimals(clipboard->text(QClipboard::Selection)));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumberBox::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    // A move within the box keeps its text as it is.
    if (event->source() == this || !dropped->hasText() ||
        typedDecimals(dropped->text()) == dropped->text()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData decimals;
    decimals.setText(typedDecimals(dropped->text()));
    // The converted mime data lives only for this call, which is all QLineEdit needs.
    QDropEvent copy(event->position(), event->possibleActions(), &decimals, event->buttons(),
                    event->modifiers(), event->type());
    QLineEdit::dropEvent(&copy);
    // Passes the chosen action back so a drag source knows whether the text was moved or copied.
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

void NumberBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = typedDecimals(event->commitString());
    if (committed == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent copy(event->preeditString(), event->attributes());
    // Keeps the preedit, attributes and replacement range, changing only the committed text.
    copy.setCommitString(committed, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&copy);
    event->setAccepted(copy.isAccepted());
}

} // namespace geo
