#pragma once

#include "workspace/calculation.h"
#include "workspace/catalogue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What the summary card shows, worked out from the calculation the main window shows: its
// figure, the texts of the four input slots and the results of its fields. The card
// computes no geometry; it copies the results' captions and re-reads the inputs.

namespace geo {

struct CardRow {
    QString name;  // e.g. "Volume"
    QString value; // the field's caption, copied unchanged
};

struct CardContent {
    QString title;
    QString picture;        // Data-relative path, e.g. "\Data\Image\Shape\Globe.jpg"
    int height = 0;         // twips: 3720, 4170, 4620 or 5070
    QStringList inputs;     // texts of pr(0), pr(1), ... in order; the rest are hidden
    QList<CardRow> results; // rows l(k)/ll(k) in order; the rest are hidden
};

// Card geometry in twips.
inline constexpr int cardWidth = 5775;
inline constexpr int cardLayoutHeight = 5310;
// The border rectangle starts below the header and always ends 370 twips above the
// card's bottom edge.
inline constexpr int cardBorderTop = 360;
inline constexpr int borderHeight(int cardHeight) {
    return cardHeight - 370;
}

// True when at least one of the ten consulted result fields is not idle; hypotenuse,
// side a, side b, side h and generatrix do not count.
bool cardAvailable(const Calculation& calculation);

CardContent composeCard(const Calculation& calculation);

} // namespace geo
