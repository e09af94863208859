/*
 * Gives assistive tools interfaces that Qt does not build by itself: labels that act as buttons,
 * non-editable drop-down lists named by their shown entry, a hidden announcer, and read-only text
 * views read as one document. A single factory picks the interface from the widget's class name
 * and from dynamic properties that setRole, readAsDocument, setAvailable and makeCommand set on
 * the widget. The interfaces read those properties back when a tool asks. nameControl,
 * readAsDocument, setRole, makeCommand and the Announcer install the factory first. The other
 * helpers name controls and calculator keys, send name or state change events, chain Tab order and
 * draw focus frames.
 */
#include "common/ui/accessibility.h"

#include "common/ui/widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace geo::a11y {
namespace {

// Names of dynamic properties. The role one holds a QAccessible::Role as an int, and the factory
// reads it.
const char* const roleProperty = "geoAccessibleRole";
// Set by setAvailable. It changes only the state reported to assistive tools; the widget itself
// stays enabled.
const char* const unavailableProperty = "geoUnavailable";
// Set by readAsDocument. A text view carrying it gets an AccessibleDocument from the factory.
const char* const documentProperty = "geoDocument";

// The action of a plain label made a command; a child of the label, so it lives as long.
class LabelCommand : public QObject {
public:
    // The label is the QObject parent, so Qt deletes the command with the label. An empty action
    // makes run() do nothing.
    LabelCommand(QLabel* label, std::function<void()> action, const QKeySequence& shortcut)
        : QObject(label), action_(std::move(action)), shortcut_(shortcut) {}
    void run() const {
        if (action_) action_();
    }
    const QKeySequence& shortcut() const { return shortcut_; }

private:
    std::function<void()> action_;
    QKeySequence shortcut_;
};

// LabelCommand has no meta-object of its own, so findChild would take any child for one.
LabelCommand* commandOf(const QObject* label) {
    // Returns the first LabelCommand in child order, or null for a label that was never made a
    // command.
    for (QObject* child : label->children())
        if (auto* command = dynamic_cast<LabelCommand*>(child)) return command;
    return nullptr;
}

// "Focus(&F)" reads "Focus", "       Regular                Polygon" reads "Regular Polygon".
QString plainCaption(QString text) {
    // Removes a bracketed access key such as "(&F)" together with its brackets.
    static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)"));
    text.remove(accessKey);
    // "&&" is first parked as \x01 so the single ampersands that mark mnemonics can be removed; it
    // then comes back as one "&". For example, "Save && &Exit" reads "Save & Exit".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    // simplified() trims the ends and turns each run of whitespace into one space.
    return text.simplified();
}

// A label as assistive tools see it: static text, or a button with a press action when it
// is a command (a ClickableLabel with a listener, or a plain label given a LabelCommand).
// Its name is its caption unless a fixed name was set, so a result field's name is the
// result it shows.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QLabel* label() const { return static_cast<QLabel*>(widget()); }

    // A ClickableLabel counts only while it is clickable; any other label counts only when it has
    // a LabelCommand child.
    bool isCommand() const {
        if (const auto* clickable = qobject_cast<const ClickableLabel*>(label()))
            if (clickable->isClickable()) return true;
        return commandOf(label()) != nullptr;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // A command marked unavailable is reported as disabled but still takes clicks.
        if (label()->property(unavailableProperty).toBool()) s.disabled = true;
        return s;
    }

    QAccessible::Role role() const override {
        if (isCommand()) return QAccessible::Button;
        // A label with no text but with a pixmap is reported as a picture.
        if (label()->text().isEmpty() && !label()->pixmap().isNull()) return QAccessible::Graphic;
        return QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            // An explicit accessible name comes first. Otherwise the cleaned caption is the name,
            // so a result label's name follows the text it shows.
            if (!label()->accessibleName().isEmpty()) return label()->accessibleName();
            return plainCaption(label()->text());
        case QAccessible::Description:
            if (!label()->accessibleDescription().isEmpty())
                return label()->accessibleDescription();
            // With no accessible description, the tooltip serves as the description.
            return label()->toolTip();
        case QAccessible::Accelerator:
            if (const LabelCommand* command = commandOf(label()))
                return command->shortcut().toString(QKeySequence::NativeText);
            return QAccessibleWidget::text(t);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // The press action goes first, ahead of the base class's actions, so it is the first
        // action a tool finds.
        if (isCommand()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action != pressAction() || !isCommand()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // A ClickableLabel emits clicked() as if it had been clicked; a plain label runs its
        // LabelCommand.
        if (auto* clickable = qobject_cast<ClickableLabel*>(label()))
            emit clickable->clicked();
        else if (const LabelCommand* command = commandOf(label()))
            command->run();
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction())
            if (const LabelCommand* command = commandOf(label()))
                if (!command->shortcut().isEmpty())
                    return {command->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

// A drop-down list called by the caption beside it, with its shown entry as its value.
class AccessibleList : public QAccessibleWidget {
public:
    explicit AccessibleList(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            if (!combo()->accessibleName().isEmpty()) return combo()->accessibleName();
            // With no accessible name, the shown entry is the name as well as the value.
            return combo()->currentText();
        case QAccessible::Value:
            return combo()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // Expanded and collapsed follow whether the popup view is visible at the moment a tool
        // asks.
        s.expanded = combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    // The list of entries, as the platform's own interface offers it.
    int childCount() const override { return 1; }
    // The only child is the popup's item view; every other index gives null.
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == combo()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // Both actions open the popup; any other action is ignored.
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) combo()->showPopup();
    }
};

// The unseen notification of an Announcer: its name is what it says.
class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        // The name is the text last given to say(); quiet() empties it.
        if (t == QAccessible::Name) return static_cast<Announcer*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A read-only text view read as one document: its whole text through the text interface,
// the caret and selection the view's own, so that a screen reader reads it in one go and
// line by line. The view keeps its class; its platform interface would call it a label.
class AccessibleDocument : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleDocument(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::EditableText) {}

    QTextEdit* view() const { return static_cast<QTextEdit*>(widget()); }
    QString plain() const { return view()->document()->toPlainText(); }

    // Offers the text interface on this object, so tools read the whole text through the methods
    // below.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Read-only and editable mirror the view, which keeps the interface right if the view
        // becomes editable.
        s.readOnly = view()->isReadOnly();
        s.editable = !view()->isReadOnly();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return plain();
        return QAccessibleWidget::text(t);
    }

    // The view has one cursor, so only selection 0 exists. Both offsets are 0 when there is no
    // selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = view()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection()) return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    // A new selection replaces the one selection the view has.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0) return;
        QTextCursor cursor = view()->textCursor();
        cursor.clearSelection();
        view()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) return;
        QTextCursor cursor(view()->document());
        // Both offsets are clamped to 0..characterCount(). The anchor stays at the start offset,
        // so an end before the start gives a selection made backwards.
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return view()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(clamped(position));
        view()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override {
        const QString all = plain();
        const int start = std::clamp(startOffset, 0, int(all.size()));
        // A negative end means the end of the text, and the end is never below the start. For
        // "abc", (1, -1) gives "bc" and (2, 1) gives "".
        const int end =
            endOffset < 0 ? int(all.size()) : std::clamp(endOffset, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(plain().size()); }
    QRect characterRect(int offset) const override {
        QTextCursor cursor(view()->document());
        cursor.setPosition(clamped(offset));
        QRect r = view()->cursorRect(cursor);
        const QString all = plain();
        // The width is the advance of the character at the offset, or 1 at the end of the text.
        // The rectangle is then moved from viewport to screen coordinates.
        r.setWidth(offset < all.size() ? view()->fontMetrics().horizontalAdvance(all[offset]) : 1);
        return QRect(view()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = view()->viewport()->mapFromGlobal(point);
        // Points outside the visible viewport give -1.
        if (!view()->viewport()->rect().contains(local)) return -1;
        return view()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        setSelection(0, startIndex, endIndex);
        view()->ensureCursorVisible();
    }
    // No text attributes are reported: each offset is an empty run with no attributes.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    // characterCount() rebuilds the plain text on every call.
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

// A factory Qt calls with a class name; returning null leaves the widget to other factories or to
// Qt's own interfaces.
QAccessibleInterface* labelFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Roles and document views are matched only when the name is the object's own class, so one
    // mark covers any class.
    if (className == QLatin1String(object->metaObject()->className())) {
        if (const QVariant role = object->property(roleProperty); role.isValid())
            return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
        if (object->property(documentProperty).toBool() && qobject_cast<QTextEdit*>(object))
            return new AccessibleDocument(widget);
    }
    // A plain QLabel counts only once it holds a LabelCommand.
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className()) ||
        (className == QLatin1String("QLabel") && commandOf(object)))
        return new AccessibleLabel(widget);
    // Editable combo boxes keep Qt's own interface.
    if (className == QLatin1String("QComboBox") && !static_cast<QComboBox*>(widget)->isEditable())
        return new AccessibleList(widget);
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AccessibleAnnouncer(widget);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    // A function-local static runs its initializer once, so the factory is installed once however
    // often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(labelFactory);
        return true;
    }();
    (void)installed;
}

void nameControl(QWidget* control, const QString& name, const QString& description) {
    if (!control) return;
    installAccessibleInterfaces();
    control->setAccessibleName(name);
    // An empty description leaves any earlier description in place.
    if (!description.isEmpty()) control->setAccessibleDescription(description);
}

void setAvailable(QWidget* command, bool available) {
    // Nothing changes and no event is sent when the state is already the one asked for. Otherwise
    // a change to "disabled" is sent, so tools ask for the state again.
    if (command->property(unavailableProperty).toBool() == !available) return;
    command->setProperty(unavailableProperty, !available);
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(command, changed);
    QAccessible::updateAccessibility(&event);
}

void readAsDocument(QTextEdit* view) {
    installAccessibleInterfaces();
    view->setProperty(documentProperty, true);
}

void setRole(QWidget* widget, int role) {
    installAccessibleInterfaces();
    widget->setProperty(roleProperty, role);
}

// The root is matched by its object name as well as all of its descendants, and every widget with
// that name gets the same texts.
void nameControls(QWidget* root, std::initializer_list<ControlName> names) {
    for (const ControlName& n : names) {
        const QString objectName = QLatin1String(n.objectName);
        // Spoken texts, in the user's language (QT_TRANSLATE_NOOP("Accessibility", ...)).
        const QString name = QCoreApplication::translate("Accessibility", n.name);
        const QString description =
            n.description ? QCoreApplication::translate("Accessibility", n.description) : QString();
        if (root->objectName() == objectName) nameControl(root, name, description);
        for (QWidget* control : root->findChildren<QWidget*>(objectName))
            nameControl(control, name, description);
    }
}

// Maps a key caption to its spoken name, marked for translation under "Accessibility". Captions
// that are not in the table give an empty string.
QString spokenKeyName(const QString& caption) {
    // clang-format off
    static const QHash<QString, const char*> names = {
        {QStringLiteral("0"), QT_TRANSLATE_NOOP("Accessibility", "Zero")},  {QStringLiteral("1"), QT_TRANSLATE_NOOP("Accessibility", "One")},
        {QStringLiteral("2"), QT_TRANSLATE_NOOP("Accessibility", "Two")},   {QStringLiteral("3"), QT_TRANSLATE_NOOP("Accessibility", "Three")},
        {QStringLiteral("4"), QT_TRANSLATE_NOOP("Accessibility", "Four")},  {QStringLiteral("5"), QT_TRANSLATE_NOOP("Accessibility", "Five")},
        {QStringLiteral("6"), QT_TRANSLATE_NOOP("Accessibility", "Six")},   {QStringLiteral("7"), QT_TRANSLATE_NOOP("Accessibility", "Seven")},
        {QStringLiteral("8"), QT_TRANSLATE_NOOP("Accessibility", "Eight")}, {QStringLiteral("9"), QT_TRANSLATE_NOOP("Accessibility", "Nine")},
        {QStringLiteral("."), QT_TRANSLATE_NOOP("Accessibility", "Decimal point")},
        {QStringLiteral("+"), QT_TRANSLATE_NOOP("Accessibility", "Plus")},
        {QStringLiteral("-"), QT_TRANSLATE_NOOP("Accessibility", "Minus")},
        {QStringLiteral("*"), QT_TRANSLATE_NOOP("Accessibility", "Times")},
        {QStringLiteral("/"), QT_TRANSLATE_NOOP("Accessibility", "Divided by")},
        {QStringLiteral("="), QT_TRANSLATE_NOOP("Accessibility", "Equals")},
        {QStringLiteral("+/-"), QT_TRANSLATE_NOOP("Accessibility", "Change sign")},
        {QStringLiteral("x^2"), QT_TRANSLATE_NOOP("Accessibility", "x squared")},
        {QStringLiteral("x^3"), QT_TRANSLATE_NOOP("Accessibility", "x cubed")},
        {QStringLiteral("Sqr"), QT_TRANSLATE_NOOP("Accessibility", "Square root")},
        {QStringLiteral("1/x"), QT_TRANSLATE_NOOP("Accessibility", "Reciprocal")},
        {QStringLiteral("Sin"), QT_TRANSLATE_NOOP("Accessibility", "Sine")},
        {QStringLiteral("Cos"), QT_TRANSLATE_NOOP("Accessibility", "Cosine")},
        {QStringLiteral("Tan"), QT_TRANSLATE_NOOP("Accessibility", "Tangent")},
        {QStringLiteral("n!"), QT_TRANSLATE_NOOP("Accessibility", "Factorial")},
        {QStringLiteral("CE"), QT_TRANSLATE_NOOP("Accessibility", "Clear entry")},
    };
    // clang-format on
    const char* name = names.value(caption);
    return name ? QCoreApplication::translate("Accessibility", name) : QString();
}

void nameKeys(QWidget* root) {
    for (QAbstractButton* key : root->findChildren<QAbstractButton*>()) {
        // Keys that already have a name keep it; keys whose caption is not in the table stay
        // unnamed.
        if (!key->accessibleName().isEmpty()) continue;
        const QString spoken = spokenKeyName(key->text());
        if (!spoken.isEmpty()) key->setAccessibleName(spoken);
    }
}

void makeCommand(QLabel* label, const QString& name, std::function<void()> action,
                 const QKeySequence& shortcut, const QString& description) {
    installAccessibleInterfaces();
    // The shortcut's QAction is a child of the command, so it goes with the label. With
    // Qt::WindowShortcut it fires anywhere in the label's window, and adding it to the label is
    // what makes it active.
    auto* command = new LabelCommand(label, action, shortcut);
    nameControl(label, name, description);
    if (!shortcut.isEmpty()) {
        auto* key = new QAction(command);
        key->setShortcut(shortcut);
        key->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(key, &QAction::triggered, command, [command] { command->run(); });
        label->addAction(key);
    }
}

void announce(QWidget* control) {
    if (!control) return;
    // A NameChanged event makes screen readers speak the control's current name again.
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void announce(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls)
        announce(control);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    installAccessibleInterfaces();
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The announcer takes no space, no clicks and no focus, and it stays hidden until say() is
    // called.
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::say(const QString& text) {
    text_ = text;
    // Showing it again is what is heard, also when the text is the same as last time.
    hide();
    show();
}

void Announcer::quiet() {
    // Hidden before the text is cleared, so tools are not given an empty name.
    hide();
    text_.clear();
}

QString spokenWords(const QString& joinedWords) {
    QString spoken;
    for (qsizetype i = 0; i < joinedWords.size(); ++i) {
        const QChar c = joinedWords[i];
        // A space goes in where a capital letter follows a small one, and that capital becomes
        // small: "RegularPolygon" reads "Regular polygon". Runs of capitals are not split.
        if (i > 0 && c.isUpper() && joinedWords[i - 1].isLower()) {
            spoken += u' ';
            spoken += c.toLower();
        } else {
            spoken += c;
        }
    }
    return spoken;
}

QString spokenResult(const QString& name, const QString& caption, const QString& prefix) {
    // Gives nothing for an empty caption, a caption ending in "*" or one without the prefix.
    // Otherwise, name "Area", caption "= 12.5" and prefix "= " give "Area 12.5".
    if (caption.isEmpty() || caption.endsWith(u'*') || !caption.startsWith(prefix)) return {};
    return name + u' ' + caption.mid(prefix.size());
}

void setTabChain(const QList<QWidget*>& chain) {
    // Orders each pair in turn, so a list of fewer than two widgets changes nothing.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void setTabChain(std::initializer_list<QWidget*> chain) {
    setTabChain(QList<QWidget*>(chain));
}

void drawFocusMark(QWidget* widget) {
    QPainter painter(widget);
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    option.rect = widget->rect();
    // The frame covers the whole widget and is drawn against the widget's own background colour.
    option.backgroundColor = widget->palette().color(widget->backgroundRole());
    // These controls take the focus only from the keyboard (Tab), never from a click.
    option.state |= QStyle::State_KeyboardFocusChange;
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
}

} // namespace geo::a11y
