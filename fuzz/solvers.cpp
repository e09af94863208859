#include "workspace/solvers.h"
#include "checks.h"
#include "tests/workspace/fakesheet.h"
#include "workspace/catalogue.h"

#include <QByteArray>
#include <QList>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <vector>

// Every solver configuration on arbitrary slot texts, through the pure Calculate with a
// sheet that checks each write as it happens (a caption overwritten later in the same run
// is checked too).
//
// Input: byte 0 picks the configuration, byte 1 how the slots are filled (typed, with the
// mirroring and the 14-character limit of the window, or put raw, reaching states typing
// cannot); the rest is UTF-8 text, one slot per line.

using namespace geo;
using fuzzcheck::check;

namespace {

std::vector<Selection> allConfigurations() {
    std::vector<Selection> all;
    for (const FamilyInfo& family : families())
        for (int v = 0; v < int(family.variants.size()); ++v)
            for (int m = 0; m < int(family.variants[std::size_t(v)].methods.size()); ++m)
                all.push_back(Selection(methodAt(family.variants[std::size_t(v)].id, m)));
    return all;
}

bool isVerdict(const QString& caption) {
    static const QSet<QString> verdicts = {"RightTriangle", "EquilateralTriangle", "Square",
                                           "Circle", "Cube"};
    return verdicts.contains(caption);
}

class RecordingSheet : public FakeSheet {
public:
    using FakeSheet::FakeSheet;
    bool solving = false;

    void setTitle(const QString& title) override {
        if (solving) {
            const VariantInfo& v = variantInfo(selection().variant);
            fuzzcheck::checkWritten(title, "title");
            check(title == QLatin1String(v.title) || title == QLatin1String(v.failureTitle),
                  "title neither the success nor the failure title", title);
        }
        FakeSheet::setTitle(title);
    }
    void setCaption(Field field, const QString& caption) override {
        if (solving) {
            const FieldInfo& info = fieldInfo(field);
            fuzzcheck::checkWritten(caption, info.name);
            if (field == Field::Determine)
                check(caption == QLatin1String(info.idle) || isVerdict(caption), "verdict field",
                      caption);
            else if (caption != QLatin1String(info.idle)) {
                const QString prefix = QLatin1String(info.prefix);
                check(caption.startsWith(prefix) &&
                          fuzzcheck::isNumberText(caption.mid(prefix.size())),
                      "value caption not a prefix and a number text", caption);
            }
        }
        FakeSheet::setCaption(field, caption);
    }
    void setInputText(int slot, const QString& text) override {
        check(slot >= 0 && slot < slotCount, "slot out of range", QString::number(slot));
        // A completed side: a number text, which may be longer than typing allows.
        if (solving) check(fuzzcheck::isNumberText(text), "completion not a number text", text);
        FakeSheet::setInputText(slot, text);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Selection> configurations = allConfigurations();
    if (size < 2) return 0;
    const Selection selection = configurations[data[0] % configurations.size()];
    const bool typed = (data[1] & 1) == 0;
    const QList<QByteArray> lines =
        QByteArray(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2)).split('\n');

    RecordingSheet sheet(selection);
    for (int slot = 0; slot < slotCount && slot < lines.size(); ++slot) {
        const QString text = QString::fromUtf8(lines[slot]);
        if (typed)
            sheet.setInputText(slot, text.left(inputMaxLength));
        else
            sheet.putRaw(slot, text);
    }
    // Twice: the second run sees a side the first one completed.
    for (int run = 0; run < 2; ++run) {
        sheet.solving = true;
        calculate(sheet);
        sheet.solving = false;
        check(sheet.focusUnlocked() == !sheet.title().startsWith(QLatin1String("Not")),
              "Focus availability does not follow the title", sheet.title());
    }
    return 0;
}
