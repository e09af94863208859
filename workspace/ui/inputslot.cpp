#include "workspace/ui/inputslot.h"

#include "workspace/catalogue.h"
#include "workspace/rules.h"

#include <QDropEvent>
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

InputSlot::InputSlot(QWidget* parent) : NumberBox(parent) {
    setValidator(new InputLengthValidator(this));
}

void writeInput(QLineEdit* edit, const QString& text) {
    if (const auto* validator = dynamic_cast<const InputLengthValidator*>(edit->validator()))
        validator->allow(text.size());
    edit->setText(text);
}

void InputSlot::insertPasted(const QString& text) {
    const bool selected = hasSelectedText();
    const Insertion result =
        insertFitting(this->text(), selected ? selectionStart() : cursorPosition(),
                      selected ? int(selectedText().size()) : 0, text);
    setText(result.text);
    setCursorPosition(result.cursor);
}

void InputSlot::dropEvent(QDropEvent* event) {
    // A move within the slot keeps the length; only text from elsewhere is cut.
    if (event->source() == this || !event->mimeData()->hasText()) {
        NumberBox::dropEvent(event);
        return;
    }
    QMimeData fitting;
    fitting.setText(fittingPart(event->mimeData()->text(), inputMaxLength - text().size()));
    QDropEvent copy(event->position(), event->possibleActions(), &fitting, event->buttons(),
                    event->modifiers(), event->type());
    NumberBox::dropEvent(&copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

} // namespace geo
