/*
 * Aborts with a finding unless the title is the idle or failure title, a failure leaves both other
 * captions at their idle texts, and each written circumference or angle sum is its marker around
 * an exact number text.
 */
#include "tools/polygon/polygon.h"
#include "checks.h"

#include <QByteArray>

#include <cstdint>

// The regular polygon calculation on arbitrary texts of its two boxes (the sides, then the
// side, split at the first line break).

using namespace geo;
using fuzzcheck::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // With no line break the whole input is the sides box and the side box stays empty; "5\n2"
    // gives sides "5" and side "2", and later line breaks stay in the side text.
    const qsizetype split = bytes.indexOf('\n');
    const QString sides = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QString side = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));

    const polygon::Captions c = polygon::calculate(sides, side);
    fuzzcheck::checkWritten(c.title, "labelv");
    check(c.title == polygon::idleTitle() || c.title == polygon::failureTitle(), "labelv", c.title);
    // The early return keeps the number checks below for the idle title only.
    if (c.title == polygon::failureTitle()) {
        check(c.circumference == polygon::idleCircumference(), "labelcircumference after failure",
              c.circumference.value_or("(not written)"));
        check(c.sumOfInnerAngles == polygon::idleSumOfInnerAngles(), "labelsia after failure",
              c.sumOfInnerAngles.value_or("(not written)"));
        return 0;
    }
    if (c.circumference) {
        fuzzcheck::checkWritten(*c.circumference, "labelcircumference");
        check(c.circumference->startsWith(QLatin1String("C=")) &&
                  fuzzcheck::isNumberText(c.circumference->mid(2)),
              "labelcircumference", *c.circumference);
    }
    if (c.sumOfInnerAngles) {
        const QString& s = *c.sumOfInnerAngles;
        fuzzcheck::checkWritten(s, "labelsia");
        // chopped(1) drops the degree sign, so "540°" leaves "540" to be matched against the
        // number rule.
        check(s.endsWith(QChar(0x00B0)) && fuzzcheck::isNumberText(s.chopped(1)), "labelsia", s);
    }
    return 0;
}
