/*
 * Applies the slot rules on plain values. mirrorTargets reads the copy table of the selection's
 * method. keypadSlot and keypadText decide where a keypad key goes and whether it is appended.
 * fittingPart and insertFitting bring pasted or dropped text within inputMaxLength.
 */
#include "workspace/rules.h"

#include <algorithm>
#include <array>

namespace geo {
namespace {

// Unicode control characters, which include tab and newline, and the line and paragraph
// separators.
bool dropped(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

} // namespace

std::span<const int> mirrorTargets(const Selection& selection, int slot) {
    const SlotCopies* copies = configuration(selection.method).copies;
    // A method with no copy table, or a slot outside 0..slotCount-1, gives an empty span.
    if (!copies || slot < 0 || slot >= slotCount) return {};
    return (*copies)[std::size_t(slot)];
}

int keypadSlot(std::optional<Family> shownFamily, int markedSlot) {
    if (shownFamily && familyInfo(*shownFamily).keypadTypesInFirstSlot) return 0;
    return markedSlot;
}

QString keypadText(const QString& text, QChar key) {
    if (text.size() >= inputMaxLength) return text;
    return text + key;
}

QString fittingPart(const QString& text, qsizetype room) {
    QString kept;
    for (QChar c : text)
        if (!dropped(c)) kept += c;
    // The filtering runs first, but a room of zero or less always gives an empty text.
    if (room <= 0) return {};
    if (kept.size() <= room) return kept;
    // A high surrogate at the cut would lose its low half: leave the whole pair out.
    if (kept[room - 1].isHighSurrogate()) --room;
    return kept.left(room);
}

Insertion insertFitting(const QString& text, int start, int length, const QString& inserted) {
    // The clamps keep start within the text and stop length at its end. With "abcd", start 1 and
    // length 2, kept is "ad", the room is inputMaxLength − 2, and the cursor lands at 1 plus the
    // inserted size.
    start = std::clamp(start, 0, int(text.size()));
    length = std::clamp(length, 0, int(text.size()) - start);
    const QString kept = text.left(start) + text.mid(start + length);
    const QString part = fittingPart(inserted, inputMaxLength - kept.size());
    return {kept.left(start) + part + kept.mid(start), int(start + part.size())};
}

} // namespace geo
