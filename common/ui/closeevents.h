#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>

// The modal windows (Focus card, formula sheet, About box) close on a click of most
// of their parts or on a character key. A click counts on the
// release of the left button, so the press has already been taken by the closing window
// and nothing of it reaches the window below.

namespace geo {

inline bool isLeftClick(const QEvent* event) {
    return event->type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// A key that types a character; Esc and Enter count even when the event carries no text.
inline bool isCharacterKey(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return !event->text().isEmpty();
    }
}

} // namespace geo
