#pragma once

#include "focus/card.h"
#include "workspace/catalogue.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The record a saved card keeps inside its picture file: the figure, variant and method
// (by their catalogue names, so a record stays readable if the lists are ever reordered),
// the four typed input texts and the captions of the configuration's result fields.
//
// It is a small versioned key=value text, one entry a line, in a fixed order:
//
//   tessaly-card=1
//   family=Circular Cone
//   variant=Circular Cone
//   method=Radius;Height
//   Text1=3
//   Text2=4
//   Text3=
//   Text4=
//   labelvolume=V=37.6991118430775
//   ...                               (every result field of the configuration, in row order)
//
// A value runs from the first "=" to the end of its line.

namespace geo {

struct CardRecord {
    Family family = Family::Triangle;
    int variant = 0; // entry of the family's variant selector
    int method = 0;  // entry of the variant's method selector
    std::array<QString, slotCount> inputs;
    struct Result {
        Field field;
        QString caption;
        bool operator==(const Result&) const = default;
    };
    QList<Result> results; // the configuration's result fields, in row order

    bool operator==(const CardRecord&) const = default;
};

// The key under which the record is stored in a picture's text (PNG text chunk, JPEG
// comment).
inline constexpr const char* cardRecordKey = "TessalyCard";

// The record of what the card shows.
CardRecord cardRecord(const Calculation& calculation);

QString cardRecordText(const CardRecord& record);

enum class CardRecordError {
    None,
    Missing, // no record at all
    Damaged, // not the format, an unknown name, a missing, extra or edited entry
};

// Reads a record back. It is accepted only when it is whole and consistent: the version
// is known; every line is present, in order, and nothing follows; the family, variant and
// method name an existing configuration; the input texts are ones the slots can hold; and
// choosing that configuration, typing the texts and running Calculate gives back exactly
// the stored input texts and result captions. Anything else is damage.
std::optional<CardRecord> parseCardRecord(const QString& text, CardRecordError* error = nullptr);

// What choosing the record's configuration, typing its texts into the slots in use (in
// slot order, an empty text not typed, with the slot ties the workspace applies) and
// running Calculate gives.
CardRecord recalculated(const CardRecord& record);

} // namespace geo
