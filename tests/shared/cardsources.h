#pragma once

#include "focus/card.h"

// A valid calculation's card: a rectangle of sides 3.5 and 2, typed as "3.50" and "2"; its
// diagonal stays idle.
inline geo::CardSource rectangleCardSource() {
    using namespace geo;
    CardSource source = CardSource::idle(Method::RectangleBySides);
    source.inputTexts = {QStringLiteral("3.50"), QStringLiteral("2"), QStringLiteral("3.5"),
                         QStringLiteral("2")};
    source.setCaption(Field::Area, QStringLiteral("S=7"));
    source.setCaption(Field::Circumference, QStringLiteral("C=11"));
    return source;
}
