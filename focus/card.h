#pragma once

#include "workspace/catalogue.h"
#include "workspace/sheet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What the Focus card shows, worked out from what the main window shows: the current
// figure, the texts of the four input slots and the captions of the result fields.
// The card computes no geometry; it copies captions and re-reads the inputs.

namespace geo {

// Filled by the main window each time the card is asked for.
struct CardSource {
    Selection selection;
    std::array<QString, slotCount> inputTexts; // Text1..Text4
    std::array<QString, fieldCount> captions;  // indexed by Field

    const QString& caption(Field field) const { return captions[static_cast<int>(field)]; }
    void setCaption(Field field, const QString& text) { captions[static_cast<int>(field)] = text; }
    // Every field at its idle caption, as after a result reset.
    static CardSource idle(Selection selection = {});
};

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

// True when at least one of the ten consulted result fields shows something other than
// its idle caption; hypotenuse, side a, side b, side h and generatrix do not count.
bool cardAvailable(const CardSource& source);

CardContent composeCard(const CardSource& source);

} // namespace geo
