#include "checks.h"
#include "configurations.h"
#include "workspace/calculation.h"
#include "workspace/catalogue.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cstdint>
#include <vector>

// Every solver configuration on arbitrary slot texts, through the calculation model's
// Calculate, checking each write as it happens (a caption overwritten later in the same run
// is checked too).
//
// Input: byte 0 picks the configuration, byte 1 how the slots are filled (typed, with the
// mirroring and the 14-character limit of the window, or put in as they are, reaching
// states typing cannot); the rest is UTF-8 text, one slot per line.

using namespace geo;
using fuzzcheck::check;

namespace {

bool isVerdict(Variant variant) {
    static constexpr Variant verdicts[] = {Variant::RightTriangle, Variant::EquilateralTriangle,
                                           Variant::Square, Variant::Circle, Variant::Cube};
    return std::find(std::begin(verdicts), std::end(verdicts), variant) != std::end(verdicts);
}

// Checks every write of a Calculate while `solving` is set.
void watchWrites(Calculation& calculation, const bool& solving) {
    QObject::connect(&calculation, &Calculation::titleWritten, &calculation, [&] {
        if (!solving) return;
        const VariantInfo& v = variantInfo(calculation.selection().variant);
        const QString title = calculation.title();
        fuzzcheck::checkWritten(title, "title");
        check(title == QLatin1String(v.title) || title == QLatin1String(failureTitle(v.failure)),
              "title neither the success nor the failure title", title);
    });
    QObject::connect(&calculation, &Calculation::resultWritten, &calculation, [&](Field field) {
        if (!solving) return;
        const FieldInfo& info = fieldInfo(field);
        const Calculation::Result& result = calculation.result(field);
        fuzzcheck::checkWritten(result.caption, info.name);
        switch (result.kind) {
        case Calculation::Result::Kind::Idle:
            check(result.caption == QLatin1String(info.idle), "idle caption", result.caption);
            break;
        case Calculation::Result::Kind::Verdict:
            check(field == Field::Determine && result.verdict && isVerdict(*result.verdict),
                  "verdict field", result.caption);
            break;
        case Calculation::Result::Kind::Value: {
            const QString prefix = QLatin1String(info.prefix);
            check(field != Field::Determine && result.caption.startsWith(prefix) &&
                      fuzzcheck::isNumberText(result.caption.mid(prefix.size())),
                  "value caption not a prefix and a number text", result.caption);
            break;
        }
        }
    });
    QObject::connect(&calculation, &Calculation::inputWritten, &calculation, [&](int slot) {
        check(slot >= 0 && slot < slotCount, "slot out of range", QString::number(slot));
        // A completed side: a number text, which may be longer than typing allows.
        if (solving)
            check(fuzzcheck::isNumberText(calculation.inputText(slot)),
                  "completion not a number text", calculation.inputText(slot));
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Selection> configurations = allConfigurations();
    if (size < 2) return 0;
    const Selection selection = configurations[data[0] % configurations.size()];
    const bool typed = (data[1] & 1) == 0;
    const QList<QByteArray> lines =
        QByteArray(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2)).split('\n');

    std::array<QString, slotCount> texts;
    for (int slot = 0; slot < slotCount && slot < lines.size(); ++slot)
        texts[std::size_t(slot)] = QString::fromUtf8(lines[slot]);
    Calculation calculation(selection, typed ? std::array<QString, slotCount>{} : texts);
    bool solving = false;
    watchWrites(calculation, solving);
    if (typed)
        for (int slot = 0; slot < slotCount; ++slot)
            calculation.setInputText(slot, texts[std::size_t(slot)].left(inputMaxLength));
    // Twice: the second run sees a side the first one completed.
    for (int run = 0; run < 2; ++run) {
        solving = true;
        calculation.calculate();
        solving = false;
        check(calculation.cardEnabled() == !calculation.failed(),
              "card availability does not follow the title", calculation.title());
        check(calculation.failed() == (calculation.outcome() == Calculation::Outcome::Failure),
              "outcome does not follow the title", calculation.title());
    }
    return 0;
}
