#pragma once

#include "common/ui/widgets.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabBar>
#include <QTextEdit>

// The walk a screen reader makes through a window: every control a user can operate
// must have an accessible name. Add a window to a test with one call on its root widget.

namespace geo::testing {

// A label that acts as a button: a ClickableLabel with a listener, or any label that
// shows the pointing hand or takes the keyboard focus.
inline bool isClickableLabel(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label) return false;
    if (const auto* clickable = qobject_cast<const ClickableLabel*>(label))
        if (clickable->isClickable()) return true;
    return label->cursor().shape() == Qt::PointingHandCursor || label->focusPolicy() != Qt::NoFocus;
}

inline bool isInteractive(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           isClickableLabel(w);
}

// Parts a compound control makes for itself (the editor of a spin box, the scroll bars of
// an editor, the arrows of a tab bar) are announced through their owner.
inline bool isInnerPart(const QWidget* w, const QWidget* root) {
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    return false;
}

inline QString accessibleName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

inline QString describe(const QWidget* w) {
    return QStringLiteral("%1 (%2)").arg(w->objectName(),
                                         QLatin1String(w->metaObject()->className()));
}

// The interactive controls under `root` that a user can reach now (shown in the window)
// and that have no accessible name.
inline QStringList unnamedControls(QWidget* root) {
    QStringList unnamed;
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!isInteractive(w) || isInnerPart(w, root) || !w->isVisibleTo(root)) continue;
        if (accessibleName(w).isEmpty()) unnamed << describe(w);
    }
    return unnamed;
}

} // namespace geo::testing
