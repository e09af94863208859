/*
 * Holds the rules behind the option boxes and the store that keeps the shared record. Each clamp
 * helper returns either the text unchanged or a boundary text that it would itself keep, so
 * running it again on its own result changes nothing. SettingsStore creates its record lazily in
 * current(). Every setter goes through edit(), so the first write creates the defaults and emits
 * created and drawWidthPushed before the change is made.
 */
#include "options/sharedsettings.h"

#include "common/failure.h"
#include "common/numbers.h"

#include <algorithm>
#include <cmath>

namespace geo::options {
namespace {

// A box's text read leniently; a number too large for a double counts as very large.
double leadingValue(const QString& text) {
    double value = 0;
    // When the lenient reading fails, a leading minus gives negative infinity: "-1e999" therefore
    // clamps to "1" in the draw-width box.
    if (!attempt([&] { value = lenientValue(text); }))
        value = text.trimmed().startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
    return value;
}

} // namespace

QString clampedColourText(const QString& text) {
    if (leadingValue(text) > 255) return QStringLiteral("255");
    if (text.compare(QLatin1String("0")) <= 0) return QStringLiteral("0");
    return text;
}

std::optional<std::array<int, 3>> sampleColour(const std::array<QString, 3>& texts) {
    std::array<int, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        const auto v = toInt16(texts[i]);
        // One box that is not a number leaves the whole sample empty; values outside 0 to 255 are
        // clamped, so -5 gives 0.
        if (!v) return std::nullopt;
        rgb[i] = std::clamp<int>(*v, 0, 255);
    }
    return rgb;
}

Qt::Alignment inputAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::Left:
        return Qt::AlignLeft;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Middle:
        return Qt::AlignHCenter;
    }
    // Reached only for a value outside the three enumerators.
    return Qt::AlignLeft;
}

QString clampedDrawWidthText(const QString& text) {
    const double value = leadingValue(text);
    if (value < 1) return QStringLiteral("1");
    if (value > 50) return QStringLiteral("50");
    return text;
}

int drawWidthSliderValue(const QString& text) {
    // nearbyint rounds under the default mode, halves to even, so "2.5" gives 2 and "3.5" gives 4.
    return std::clamp(static_cast<int>(std::nearbyint(leadingValue(text))), 1, 50);
}

const SharedSettings& SettingsStore::current() {
    if (!record_) {
        record_.emplace();
        emit created();
        // The palette's board receives the default width as soon as the record exists.
        emit drawWidthPushed(record_->drawWidth);
    }
    return *record_;
}

SharedSettings& SettingsStore::edit() {
    // Called for its side effects: a missing record is created, with its signals, before the
    // caller changes a field.
    current();
    return *record_;
}

void SettingsStore::setDrawWidth(int width) {
    edit().drawWidth = width;
    emit drawWidthPushed(width);
}

} // namespace geo::options
