#pragma once

#include <QString>

#include <optional>

// The regular polygon calculation: from the texts of the sides box and the side box to
// the three captions of the window. A caption left empty (nullopt) is not written.

namespace geo::polygon {

struct Captions {
    QString title;                           // `labelv`
    std::optional<QString> circumference;    // `labelcircumference`
    std::optional<QString> sumOfInnerAngles; // `labelsia`
};

// The fixed captions, in the user's language.
QString idleTitle();
QString failureTitle();
QString idleCircumference();
QString idleSumOfInnerAngles();

Captions calculate(const QString& sidesText, const QString& sideText);

} // namespace geo::polygon
