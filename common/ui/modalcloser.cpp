#include "common/ui/modalcloser.h"

#include "common/ui/closeevents.h"

#include <QDialog>
#include <QKeyEvent>

namespace geo {

ModalCloser::ModalCloser(QDialog* dialog, Keys keys)
    : QObject(dialog), dialog_(dialog), keys_(keys) {
    dialog->installEventFilter(this);
}

void ModalCloser::closeOn(QWidget* part) {
    onClick(part, [this] { dialog_->reject(); });
}

void ModalCloser::onClick(QWidget* part, std::function<void()> action) {
    part->installEventFilter(this);
    parts_.insert(part, std::move(action));
}

void ModalCloser::ignore(QWidget* part) {
    onClick(part, {});
}

bool ModalCloser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Keys reach the dialog from whichever of its parts has the focus.
        if (watched != dialog_) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (keys_ == Keys::Characters && isCharacterKey(key)) {
            dialog_->reject();
            return true;
        }
        // Esc is not the dialog's Cancel when keys do not close the window.
        return keys_ == Keys::Ignored && key->key() == Qt::Key_Escape;
    }
    if (!isLeftClick(event)) return false;
    const auto part = parts_.constFind(watched);
    if (part != parts_.constEnd()) {
        if (*part) (*part)();
        return true;
    }
    if (watched == dialog_) {
        dialog_->reject();
        return true;
    }
    return false;
}

} // namespace geo
