#include "tools/graph/graph.h"
#include "checks.h"
#include "tools/graph/sampling.h"

#include <QByteArray>
#include <QList>

#include <cmath>
#include <cstdint>

// The graphing window's maths on arbitrary texts: the first byte picks the family, the
// rest is split at line breaks into the four parameter boxes, the x box and the scale box.

using namespace geo;
using fuzzcheck::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto family = graph::Family(data[0] % graph::familyCount);
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split('\n');
    auto part = [&](int i) { return i < parts.size() ? QString::fromUtf8(parts[i]) : QString(); };

    graph::Parameters p{};
    graph::readParameters(p, {part(0), part(1), part(2), part(3)});
    for (double v : p)
        check(std::isfinite(v), "parameter", QString::number(v));

    if (graph::isFunction(family, p)) {
        if (const auto text = graph::interceptText(family, p)) fuzzcheck::checkWritten(*text, "pf");
    }
    if (const auto text = graph::evaluationText(family, p, part(4)))
        fuzzcheck::checkWritten(*text, "pf");
    if (const auto y = graph::valueAt(family, p, 1.5))
        check(std::isfinite(*y), "valueAt", QString::number(*y));

    const QString scale = part(5);
    if (const auto value = graph::scrollValueFor(scale))
        check(*value >= 1 && *value <= 30000, "hs", QString::number(*value));
    for (const auto s : {graph::strictHalfRange(scale), graph::lenientHalfRange(scale)}) {
        if (!s) continue;
        const double half = graph::usableHalfRange(*s);
        check(half > 0 && std::isfinite(half), "half range", QString::number(half));
    }
    return 0;
}
