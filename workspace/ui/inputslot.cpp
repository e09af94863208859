#include "workspace/ui/inputslot.h"

#include "workspace/catalogue.h"
#include "workspace/rules.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

namespace geo {
namespace {

// Typing stops at 14 characters. Text written by the program (a completed side) may be
// longer, as the number-to-text rule can give 15 digits; an edit may then shorten it but
// never lengthen it. A longer text must be allowed before it is written: a text the
// validator rejects would stop it from rejecting the edits that follow.
class InputLengthValidator : public QValidator {
public:
    explicit InputLengthValidator(QLineEdit* edit) : QValidator(edit) {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { allowed_ = text.size(); });
    }
    void allow(qsizetype length) const { allowed_ = std::max(allowed_, length); }
    State validate(QString& input, int&) const override {
        return input.size() <= std::max<qsizetype>(inputMaxLength, allowed_) ? Acceptable : Invalid;
    }

private:
    mutable qsizetype allowed_ = 0;
};

} // namespace

InputSlot::InputSlot(QWidget* parent) : QLineEdit(parent) {
    setValidator(new InputLengthValidator(this));
}

void writeInput(QLineEdit* edit, const QString& text) {
    if (const auto* validator = dynamic_cast<const InputLengthValidator*>(edit->validator()))
        validator->allow(text.size());
    edit->setText(text);
}

void InputSlot::pasteFitting() {
    const bool selected = hasSelectedText();
    const Insertion result = insertFitting(text(), selected ? selectionStart() : cursorPosition(),
                                           selected ? int(selectedText().size()) : 0,
                                           QGuiApplication::clipboard()->text());
    setText(result.text);
    setCursorPosition(result.cursor);
}

void InputSlot::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste && !isReadOnly()) {
        pasteFitting();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void InputSlot::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        // Named only by newer Qt versions; older ones are known by their caption.
        if (action->objectName() != QLatin1String("edit-paste") &&
            !action->text().startsWith(QLineEdit::tr("&Paste")))
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteFitting(); });
    }
    menu->popup(event->globalPos());
}

void InputSlot::dropEvent(QDropEvent* event) {
    // A move within the slot keeps the length; only text from elsewhere is cut.
    if (event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData fitting;
    fitting.setText(fittingPart(event->mimeData()->text(), inputMaxLength - text().size()));
    QDropEvent copy(event->position(), event->possibleActions(), &fitting, event->buttons(),
                    event->modifiers(), event->type());
    QLineEdit::dropEvent(&copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

} // namespace geo
