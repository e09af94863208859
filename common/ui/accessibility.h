#pragma once

#include <QKeySequence>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QLabel;
class QTextEdit;

// What a screen reader needs from the windows: a name for every control, labels that act
// as buttons, result captions read out when they change, and a keyboard path through a
// window.

namespace geo::a11y {

// Makes labels that act as buttons (ClickableLabel, and plain labels made commands below)
// known to assistive tools as buttons with a press action. Safe to call more than once.
void installAccessibleInterfaces();

// Gives a control the name a screen reader announces, and optionally a description. A
// drop-down list so named keeps its shown entry as its value (this platform's own
// interface would call it by that entry).
void nameControl(QWidget* control, const QString& name, const QString& description = {});

struct ControlName {
    const char* objectName;
    const char* name;
    const char* description = nullptr;
};
// Names every descendant of `root` whose objectName is listed (all of them when several
// share a name).
void nameControls(QWidget* root, std::initializer_list<ControlName> names);

// The spoken name of a key caption ("7" -> "Seven", "." -> "Decimal point",
// "x^2" -> "x squared"), or an empty text for a caption that reads well as it is.
QString spokenKeyName(const QString& caption);
// Names the push buttons under `root` whose caption spokenKeyName() knows, unless a name
// was given already.
void nameKeys(QWidget* root);

// Makes a plain label a command: it gets a name, a description, the press action that
// runs `action`, and a window shortcut when one is given. The label's mouse handling is
// left to its owner.
void makeCommand(QLabel* label, const QString& name, std::function<void()> action,
                 const QKeySequence& shortcut = {}, const QString& description = {});

// Tells assistive tools that the text of each control changed, so that a screen reader
// reads the new caption (the accessible name of a label without a fixed name is its
// caption).
void announce(std::initializer_list<QWidget*> controls);
void announce(QWidget* control);

// A command that cannot run now (the Focus launcher while the card is locked) is reported
// unavailable to assistive tools; it keeps its place in the Tab order and its look.
void setAvailable(QWidget* command, bool available);

// Gives a widget a role other than the one its class has (a drawing surface is a canvas,
// a plain top-level widget a window). Call it before anything asks for the widget's
// accessible interface.
void setRole(QWidget* widget, int role);

// Makes a read-only text view (a QTextBrowser among them, which assistive tools would take
// for a label) a document whose whole text a screen reader reads in one go. Call it before
// anything asks for the view's accessible interface.
void readAsDocument(QTextEdit* view);

// Says a text to a screen reader without moving the keyboard focus: an unseen, empty
// notification that appears (becomes showing) each time it has something to say, with the
// text as its name. Orca speaks a notification when it shows; a name change of a control
// without the focus (a result label) it leaves unsaid.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);
    void say(const QString& text);
    // The last text said, kept for a screen reader's review until quiet() hides it.
    const QString& text() const { return text_; }
    void quiet();

private:
    QString text_;
};

// "RightTriangle" reads "Right triangle".
QString spokenWords(const QString& joinedWords);
// A result as it is spoken: "S=6" with the prefix "S=" and the name "Square" reads
// "Square 6"; an empty text for a caption without a value (an idle caption ends in '*').
QString spokenResult(const QString& name, const QString& caption, const QString& prefix);

// Sets the Tab order to the given sequence; hidden and disabled controls are skipped
// by Tab as usual, so a chain may list alternatives shown one at a time.
void setTabChain(std::initializer_list<QWidget*> chain);
void setTabChain(const QList<QWidget*>& chain);

// The style's focus mark around the widget, for controls that paint themselves.
void drawFocusMark(QWidget* widget);

} // namespace geo::a11y
