#pragma once

#include "common/numbers.h"

#include <QString>
#include <QtGlobal>

#include <cmath>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets count as a finding besides a crash, a hang or a sanitizer report:
// a text the program writes that shows an infinity or a NaN, that is not what the number
// rule writes where a number belongs, or that is longer than its field allows.

namespace fuzzcheck {

// The longest text the number rule writes: a sign, 15 digits, a point and "E+308".
inline constexpr qsizetype maxNumberTextLength = 22;

[[noreturn]] inline void finding(const char* what, const QString& text) {
    std::fprintf(stderr, "FINDING: %s: \"%s\"\n", what, text.toUtf8().constData());
    std::fflush(stderr);
    std::abort(); // libFuzzer stores the input as a crash
}

inline void check(bool holds, const char* what, const QString& text) {
    if (!holds) finding(what, text);
}

inline bool mentionsNonFinite(const QString& text) {
    return text.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("nan"), Qt::CaseInsensitive);
}

// A number exactly as the number rule writes it, at most as long as the rule allows.
inline bool isNumberText(const QString& text) {
    if (text.size() > maxNumberTextLength || mentionsNonFinite(text)) return false;
    const auto value = geo::strictValue(text);
    return value && std::isfinite(*value) && geo::numberText(*value) == text;
}

// Any text written into a caption or a box.
inline void checkWritten(const QString& text, const char* where) {
    check(!mentionsNonFinite(text), where, text);
}

// Quiets Qt's warnings (a corrupt picture prints one per input and slows the run down).
inline void silenceQtMessages() {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

// Every target is quiet from its start, before libFuzzer reads the first input.
inline const bool messagesSilenced = (silenceQtMessages(), true);

} // namespace fuzzcheck
