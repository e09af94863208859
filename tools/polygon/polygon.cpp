#include "tools/polygon/polygon.h"

#include "common/failure.h"
#include "common/numbers.h"
#include "common/real.h"

#include <QCoreApplication>

namespace geo::polygon {

QString idleTitle() {
    //: Fits about 280 pixels on one line; a longer text wraps.
    return QCoreApplication::translate("Polygon", "Regular Polygon");
}

QString failureTitle() {
    //: Fits about 280 pixels on one line; a longer text wraps.
    return QCoreApplication::translate("Polygon", "Not a Regular Polygon");
}

QString idleCircumference() {
    //: Result caption before a calculation; the star stays at the end. Fits about 280
    //: pixels; a longer text is set smaller.
    return QCoreApplication::translate("Polygon", "Circumference*");
}

QString idleSumOfInnerAngles() {
    //: Result caption before a calculation; the star stays at the end. Fits about 280
    //: pixels; a longer text is set smaller.
    return QCoreApplication::translate("Polygon", "Sum of Inner Angles*");
}

Captions calculate(const QString& sidesText, const QString& sideText) {
    const Captions notPolygon{failureTitle(), idleCircumference(), idleSumOfInnerAngles()};
    // Both values start at 0: a reading that fails (a number beyond a double) leaves 0.
    Real n;
    Real a;
    attempt([&] { n = lenientValue(sidesText); });
    attempt([&] { a = lenientValue(sideText); });

    if (sidesText.contains(u'.') || sidesText.isEmpty()) return notPolygon;
    // A text that is no whole number fails this test and so goes on with its leading
    // number: '5x' counts as 5 sides, 'abc' as 0.
    if (const auto sides = strictValue(sidesText); sides && *sides <= 2) return notPolygon;

    Captions result{idleTitle(), std::nullopt, std::nullopt};
    attempt([&] { result.sumOfInnerAngles = numberText((n - 2) * 180) + QChar(0x00B0); });
    // Compared as texts by character codes: "-3", ".5", "0" and "" come at or before "0".
    if (sideText.compare(QLatin1String("0")) > 0)
        attempt([&] { result.circumference = QStringLiteral("C=") + numberText(n * a); });
    return result;
}

} // namespace geo::polygon
