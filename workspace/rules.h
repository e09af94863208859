#pragma once

#include "workspace/catalogue.h"

#include <QString>

#include <optional>
#include <span>

// The workspace's rules that need no display: which slots an input is copied into, where a
// keypad key goes and how much of a text a slot takes.
// The main window applies them to its controls; tests read them directly.

namespace geo {

// The slots (0-based, in copying order) that a change of `slot` is copied into, for the
// configurations that force sides to be equal (`Configuration::copies`); empty for every
// other figure.
std::span<const int> mirrorTargets(const Selection& selection, int slot);

// The slot (0-based) that keypad keys and the back-space key act on: the first slot
// whatever is marked while a family whose row says so (a circle, a globe) is shown.
int keypadSlot(std::optional<Family> shownFamily, int markedSlot);

// A slot's text after a keypad key: the character is appended only while the text is
// shorter than a slot's length limit, so a key never cuts a longer text written by the
// program.
QString keypadText(const QString& text, QChar key);

// A slot's text after Paste or a drop: `inserted` replaces `length` characters at `start`.
// Control characters and line breaks are dropped from the inserted text, and what does not
// fit within the length limit is cut off its end, never between the halves of a
// surrogate pair.
struct Insertion {
    QString text;
    int cursor; // just after the inserted part
};
Insertion insertFitting(const QString& text, int start, int length, const QString& inserted);

// The part of `text` that a slot takes in `room` characters: control characters and line
// breaks dropped, the rest cut to `room` without splitting a surrogate pair.
QString fittingPart(const QString& text, qsizetype room);

} // namespace geo
