/*
 * Joins the four input slots of the Workspace to their on-screen markers, a twelve-key keypad and
 * the Edit commands. The constructor builds the widgets on the given surface and connects them to
 * the workspace, whose model holds which slot is marked and which slot the keypad types into.
 * Every change of mark goes through markSlot, which asks the workspace first and then repaints the
 * markers and re-captions the Edit actions from what the model reports. Cut, copy, paste and
 * delete act on the marked slot's whole input; the keypad keys act on the keypad slot.
 */
#include "app/inputpanel.h"

#include "common/numbers.h"
#include "common/ui/twips.h"
#include "common/ui/widgets.h"
#include "workspace/rules.h"
#include "workspace/ui/workspace.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace geo {
namespace {

// The ground of the marker of the marked slot; the others get an empty colour.
const QColor markedFill(192, 192, 255);

// One keypad key: object name, caption and top-left corner in twips; every key is 500 by 423
// twips.
struct Key {
    const char* name;
    const char* caption;
    int left, top;
};
// The keypad's grid; the back-space key is captioned "/".
constexpr Key keys[] = {
    {"key7", "7", 3405, 3860},     {"key8", "8", 3885, 3860}, {"key9", "9", 4370, 3860},
    {"key4", "4", 3405, 4280},     {"key5", "5", 3885, 4280}, {"key6", "6", 4370, 4280},
    {"key1", "1", 3405, 4700},     {"key2", "2", 3885, 4700}, {"key3", "3", 4370, 4700},
    {"keypoint", ".", 3405, 5120}, {"key0", "0", 3885, 5120}, {"BackSpace", "/", 4370, 5120},
};

} // namespace

InputPanel::InputPanel(QWidget* surface, Workspace* workspace)
    : QObject(surface), workspace_(workspace) {
    // Lines run from the bottom of one marker (its top plus its 255-twip height) to the top of the
    // next, so three lines join the four markers; for the first, from 4095 to 4320.
    constexpr int markerTops[] = {3840, 4320, 4800, 5280};
    constexpr int targetTops[] = {3855, 4350, 4815, 5295};
    for (int i = 0; i < 3; ++i) {
        auto* line = new LineWidget(surface, Qt::black, 2);
        line->setObjectName(QStringLiteral("Line%1").arg(7 + i));
        line->setLine(QPoint(px(3135), px(markerTops[i] + 255)),
                      QPoint(px(3135), px(markerTops[i + 1])));
    }
    for (int i = 0; i < 4; ++i) {
        auto* marker = new ShapeWidget(surface, Qt::black, 1);
        marker->setObjectName(QStringLiteral("SL%1").arg(i + 1));
        marker->setGeometry(twipRect(2955, markerTops[i], 375, 255));
        markers_[std::size_t(i)] = marker;
        auto* target = new ClickableLabel(surface);
        target->setObjectName(QStringLiteral("SV%1").arg(i + 1));
        target->setGeometry(twipRect(2985, targetTops[i], 315, 210));
        connect(target, &ClickableLabel::clicked, this, [this, i] { markSlot(i); });
    }
    // The first marking comes from the model.
    markers_[std::size_t(markedSlot())]->setFill(markedFill);

    QFont font(QStringLiteral("Segoe UI Semibold"));
    font.setPointSize(9);
    font.setBold(true);
    for (const Key& k : keys) {
        auto* button = new QPushButton(QLatin1String(k.caption), surface);
        button->setObjectName(QLatin1String(k.name));
        button->setGeometry(twipRect(k.left, k.top, 500, 423));
        button->setFont(font);
        button->setFocusPolicy(Qt::NoFocus);
        // The back-space key is known by its name, not its caption, and gets a grey ground.
        const bool back = QLatin1String(k.name) == QLatin1String("BackSpace");
        QPalette p = button->palette();
        p.setColor(QPalette::Button, back ? QColor(224, 224, 224) : QColor(Qt::white));
        button->setPalette(p);
        if (back)
            connect(button, &QPushButton::clicked, this, [this] { backSpace(); });
        else
            connect(button, &QPushButton::clicked, this,
                    [this, c = QChar::fromLatin1(k.caption[0])] { typeKey(c); });
    }

    connect(workspace_, &Workspace::inputClicked, this, &InputPanel::markSlot);
    // Choosing a new family starts again at the first slot, with the keyboard focus in its input.
    connect(workspace_, &Workspace::familySelectionStarted, this, [this] {
        markSlot(0);
        workspace_->input(0)->setFocus();
    });
}

void InputPanel::setEditActions(QAction* cut, QAction* copy, QAction* paste, QAction* remove) {
    editActions_ = {cut, copy, paste, remove};
    // Captions the newly given actions for the slot already marked.
    markSlot(markedSlot());
}

int InputPanel::markedSlot() const {
    return workspace_->model().markedSlot();
}

void InputPanel::markSlot(int slot) {
    workspace_->markSlot(slot);
    // Reads back the slot the model settled on rather than trusting the argument, so the markers
    // and captions show the model's choice.
    slot = markedSlot();
    for (int i = 0; i < 4; ++i)
        markers_[std::size_t(i)]->setFill(i == slot ? markedFill : QColor());
    static const char* const captions[] = {QT_TRANSLATE_NOOP("InputPanel", "Cut_Text%1(&T)"),
                                           QT_TRANSLATE_NOOP("InputPanel", "Copy_Text%1(&C)"),
                                           QT_TRANSLATE_NOOP("InputPanel", "Paste_Text%1(&P)"),
                                           QT_TRANSLATE_NOOP("InputPanel", "Delete_Text%1(&D)")};
    // The slot is shown counted from one: slot 2 gives "Copy_Text3(&C)" before translation.
    for (int i = 0; i < 4; ++i)
        if (editActions_[std::size_t(i)])
            editActions_[std::size_t(i)]->setText(
                QCoreApplication::translate("InputPanel", captions[i]).arg(slot + 1));
}

QLineEdit* InputPanel::markedInput() const {
    return workspace_->input(markedSlot());
}

QLineEdit* InputPanel::keypadTarget() const {
    // Taken from the model's keypad slot, which is asked for separately from the marked slot.
    return workspace_->input(workspace_->model().keypadSlot());
}

void InputPanel::typeKey(QChar c) {
    QLineEdit* target = keypadTarget();
    // keypadText decides what the key makes of the current text.
    target->setText(keypadText(target->text(), c));
}

void InputPanel::backSpace() {
    QLineEdit* target = keypadTarget();
    // On an empty input the key does nothing.
    if (!target->text().isEmpty()) target->setText(target->text().chopped(1));
}

void InputPanel::cut() {
    QLineEdit* field = markedInput();
    // The whole text goes to the clipboard, whatever is selected.
    QGuiApplication::clipboard()->setText(field->text());
    field->setText(QString());
}

void InputPanel::copy() {
    QGuiApplication::clipboard()->setText(markedInput()->text());
}

void InputPanel::paste() {
    QLineEdit* field = markedInput();
    const bool selected = field->hasSelectedText();
    // The clipboard text, filtered by typedDecimals, replaces the selection or goes in at the
    // cursor; with "12" and the cursor at 1, it is inserted at 1 replacing nothing.
    const Insertion result =
        insertFitting(field->text(), selected ? field->selectionStart() : field->cursorPosition(),
                      selected ? int(field->selectedText().size()) : 0,
                      typedDecimals(QGuiApplication::clipboard()->text()));
    field->setText(result.text);
    field->setCursorPosition(result.cursor);
}

void InputPanel::deleteText() {
    markedInput()->setText(QString());
}

} // namespace geo
