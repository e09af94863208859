#include "common/numbers.h"
#include "fakesheet.h"
#include "tests/shared/fuzzinputs.h"
#include "workspace/solvers.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <random>

using namespace geo;

// Calculate on a few thousand random input texts in every configuration. Each text runs
// twice, on two sheets prefilled with different sentinel captions: whatever a run writes
// depends only on the inputs, so a field that differs between the two sheets was written
// by neither and must still hold its own sentinel exactly (a failing statement writes
// nothing, not even a prefix).

namespace {

constexpr int runsPerConfiguration = 3000;

bool containsNonNumber(const QString& text) {
    return text.contains(u"inf", Qt::CaseInsensitive) || text.contains(u"nan", Qt::CaseInsensitive);
}

// A number exactly as the number-to-text rule writes it.
bool isNumberText(const QString& text) {
    const auto value = strictValue(text);
    return value && std::isfinite(*value) && numberText(*value) == text && !containsNonNumber(text);
}

bool isWellFormed(Field field, const QString& caption) {
    const FieldInfo& info = fieldInfo(field);
    if (caption == QLatin1String(info.idle)) return true;
    if (field == Field::Determine) {
        static const QSet<QString> verdicts = {"RightTriangle", "EquilateralTriangle", "Square",
                                               "Circle", "Cube"};
        return verdicts.contains(caption);
    }
    const QString prefix = QLatin1String(info.prefix);
    return caption.startsWith(prefix) && isNumberText(caption.mid(prefix.size()));
}

// Sentinel captions per sheet ('A' or 'B'), for fields 0..14 and the title (-1).
const QString& sentinelFor(char sheet, int field) {
    static const auto make = [](char name) {
        std::array<QString, fieldCount + 1> all;
        for (int f = -1; f < fieldCount; ++f)
            all[std::size_t(f + 1)] = QStringLiteral("%1#%2").arg(name).arg(f);
        return all;
    };
    static const auto a = make('A'), b = make('B');
    return (sheet == 'A' ? a : b)[std::size_t(field + 1)];
}

void prefill(FakeSheet& sheet, char name) {
    sheet.setTitle(sentinelFor(name, -1));
    for (int f = 0; f < fieldCount; ++f)
        sheet.setCaption(Field(f), sentinelFor(name, f));
}

} // namespace

// Like QVERIFY2, but the message is only composed when the check fails.
#define FUZZ_VERIFY(condition, message)                                                            \
    do {                                                                                           \
        if (!(condition)) QFAIL(qPrintable(message));                                              \
    } while (false)

class TestFuzz : public QObject {
    Q_OBJECT
    int keptFields_ = 0;    // shown result fields a run left untouched
    int valueCaptions_ = 0; // value captions written
    int completions_ = 0;   // slots written back
    int configurationsRun_ = 0;

private slots:
    void everyConfiguration_data() {
        QTest::addColumn<int>("method");
        for (const FamilyInfo& family : families())
            for (const VariantInfo& variant : family.variants)
                for (const Configuration& c : variant.methods)
                    QTest::addRow("%s / %s", variant.title, c.method) << int(c.id);
    }

    void everyConfiguration() {
        QFETCH(int, method);
        const Selection selection(Method{method});
        const VariantInfo& info = variantInfo(selection.variant);
        const auto shown = configuration(selection.method).results;
        // The seeds the runs had when they were numbered by family, variant and method.
        std::mt19937 rng(std::mt19937::result_type(1000 + int(selection.family()) * 100 +
                                                   variantEntry(selection.variant) * 10 +
                                                   methodEntry(selection.method)));

        ++configurationsRun_;
        for (int run = 0; run < runsPerConfiguration; ++run) {
            std::array<QString, slotCount> texts;
            for (QString& t : texts)
                t = randomText(rng);
            // Even runs type (with mirroring), odd runs also reach states typing cannot.
            FakeSheet a(selection), b(selection);
            for (FakeSheet* sheet : {&a, &b})
                for (int slot = 0; slot < slotCount; ++slot) {
                    if (run % 2 == 0)
                        sheet->setInputText(slot, texts[std::size_t(slot)]);
                    else
                        sheet->putRaw(slot, texts[std::size_t(slot)]);
                }
            std::array<QString, slotCount> before;
            for (int slot = 0; slot < slotCount; ++slot)
                before[std::size_t(slot)] = a.inputText(slot);
            prefill(a, 'A');
            prefill(b, 'B');

            calculate(a);
            calculate(b);

            const auto context = [&] {
                return QStringLiteral("inputs [%1]")
                    .arg(QStringList(before.begin(), before.end()).join(u'|'));
            };
            const QString title = a.title();
            FUZZ_VERIFY(title == b.title() ||
                            (title == sentinelFor('A', -1) && b.title() == sentinelFor('B', -1)),
                        context());
            FUZZ_VERIFY(title == QLatin1String(info.title) ||
                            title == QLatin1String(info.failureTitle) ||
                            title == sentinelFor('A', -1),
                        (context() + " title " + title));
            FUZZ_VERIFY(a.focusUnlocked() == !title.startsWith(u"Not"), context());

            for (int f = 0; f < fieldCount; ++f) {
                const Field field = Field(f);
                const QString ca = a.caption(field), cb = b.caption(field);
                const bool kept = ca == sentinelFor('A', f);
                FUZZ_VERIFY(
                    ca == cb || (kept && cb == sentinelFor('B', f)),
                    (context() + " field " + fieldInfo(field).name + ": " + ca + " / " + cb));
                FUZZ_VERIFY(kept || isWellFormed(field, ca),
                            (context() + " field " + fieldInfo(field).name + ": " + ca));
                const bool isShown =
                    std::any_of(shown.begin(), shown.end(),
                                [&](const ResultRow& r) { return r.field == field; });
                if (isShown && kept) ++keptFields_;
                if (!kept && ca != QLatin1String(fieldInfo(field).idle) &&
                    field != Field::Determine)
                    ++valueCaptions_;
            }

            for (int slot = 0; slot < slotCount; ++slot) {
                QCOMPARE(a.inputText(slot), b.inputText(slot));
                if (a.inputText(slot) == before[std::size_t(slot)]) continue;
                ++completions_;
                FUZZ_VERIFY(selection.method == Method::RightTriangleBySides, context());
                FUZZ_VERIFY(isNumberText(a.inputText(slot)),
                            (context() + " wrote " + a.inputText(slot)));
            }
        }
    }

    // The checks above must have met both kinds of run, or they prove nothing. Checked
    // once every run is over, and only when every configuration ran (a single row chosen
    // on the command line may meet neither kind).
    void cleanupTestCase() {
        if (configurationsRun_ < methodCount) return;
        QVERIFY(keptFields_ > 0);
        QVERIFY(valueCaptions_ > 0);
        QVERIFY(completions_ > 0);
    }
};

QTEST_GUILESS_MAIN(TestFuzz)
#include "test_fuzz.moc"
