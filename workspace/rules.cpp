#include "workspace/rules.h"

#include <algorithm>
#include <array>

namespace geo {
namespace {

using Copies = std::array<std::span<const int>, slotCount>;

constexpr int to0[] = {0}, to1[] = {1}, to2[] = {2}, to3[] = {3};
constexpr int to12[] = {1, 2}, to02[] = {0, 2}, to01[] = {0, 1};
constexpr int to123[] = {1, 2, 3}, to023[] = {0, 2, 3}, to013[] = {0, 1, 3}, to012[] = {0, 1, 2};

constexpr Copies threeEqual = {{to12, to02, to01, {}}};
constexpr Copies rectangleCopies = {{to2, to3, to0, to1}};
constexpr Copies fourEqual = {{to123, to023, to013, to012}};
constexpr Copies legCopies = {{{}, to3, {}, to1}};

const Copies* copiesFor(const Selection& s) {
    switch (s.variant) {
    case Variant::EquilateralTriangle:
    case Variant::Cube:
        return &threeEqual;
    case Variant::Rectangle:
        return &rectangleCopies;
    case Variant::Square:
        return &fourEqual;
    case Variant::Trapezium:
        return s.method == Method::TrapeziumBySides ? &legCopies : nullptr;
    default:
        return nullptr;
    }
}

bool dropped(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

} // namespace

std::span<const int> mirrorTargets(const Selection& selection, int slot) {
    const Copies* copies = copiesFor(selection);
    if (!copies || slot < 0 || slot >= slotCount) return {};
    return (*copies)[std::size_t(slot)];
}

int keypadSlot(std::optional<Family> shownFamily, int markedSlot) {
    if (shownFamily == Family::Circle || shownFamily == Family::Globe) return 0;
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
    if (room <= 0) return {};
    if (kept.size() <= room) return kept;
    // A high surrogate at the cut would lose its low half: leave the whole pair out.
    if (kept[room - 1].isHighSurrogate()) --room;
    return kept.left(room);
}

Insertion insertFitting(const QString& text, int start, int length, const QString& inserted) {
    start = std::clamp(start, 0, int(text.size()));
    length = std::clamp(length, 0, int(text.size()) - start);
    const QString kept = text.left(start) + text.mid(start + length);
    const QString part = fittingPart(inserted, inputMaxLength - kept.size());
    return {kept.left(start) + part + kept.mid(start), int(start + part.size())};
}

} // namespace geo
