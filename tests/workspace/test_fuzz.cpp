#include "common/numbers.h"
#include "tests/shared/fuzzinputs.h"
#include "workspace/calculation.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <random>

using namespace geo;

// Calculate on a few thousand random input texts in every configuration. Each text runs
// twice, on two calculations prefilled with different sentinels: whatever a run writes
// depends only on the inputs, so a field that differs between the two was written by
// neither and must still hold its own sentinel exactly (a failing statement writes
// nothing). The title's sentinels are the variant's own title in one and its failure title
// in the other.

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

// Sentinel values per calculation ('A' or 'B') for fields 0..14: numbers no solver writes
// (the verdict field, which shows no number, holds one all the same).
double sentinelValue(char name, int field) {
    return (name == 'A' ? -1e-9 : -2e-9) * (field + 1);
}
QString sentinelFor(char name, int field) {
    return QLatin1String(fieldInfo(Field(field)).prefix) + numberText(sentinelValue(name, field));
}

void prefill(Calculation& calculation, char name) {
    if (name == 'A')
        calculation.succeed();
    else
        calculation.fail();
    for (int f = 0; f < fieldCount; ++f)
        calculation.showValue(Field(f), sentinelValue(name, f));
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
            // Even runs type (with mirroring); odd runs put the texts in as they are, reaching
            // states typing cannot.
            const bool typed = run % 2 == 0;
            const std::array<QString, slotCount> put =
                typed ? std::array<QString, slotCount>{} : texts;
            Calculation a(selection, put), b(selection, put);
            if (typed)
                for (Calculation* calculation : {&a, &b})
                    for (int slot = 0; slot < slotCount; ++slot)
                        calculation->setInputText(slot, texts[std::size_t(slot)]);
            std::array<QString, slotCount> before;
            for (int slot = 0; slot < slotCount; ++slot)
                before[std::size_t(slot)] = a.inputText(slot);
            prefill(a, 'A');
            prefill(b, 'B');

            a.calculate();
            b.calculate();

            const auto context = [&] {
                return QStringLiteral("inputs [%1]")
                    .arg(QStringList(before.begin(), before.end()).join(u'|'));
            };
            // The sentinels: A's title is the variant's, B's its failure title.
            const QString title = a.title();
            const QString failure = QLatin1String(failureTitle(info.failure));
            FUZZ_VERIFY(title == b.title() ||
                            (title == QLatin1String(info.title) && b.title() == failure),
                        context());
            FUZZ_VERIFY(title == QLatin1String(info.title) || title == failure,
                        (context() + " title " + title));
            FUZZ_VERIFY(a.failed() == (title == failure), context());
            FUZZ_VERIFY(a.cardEnabled() == !a.failed(), context());

            for (int f = 0; f < fieldCount; ++f) {
                const Field field = Field(f);
                const QString ca = a.result(field).caption, cb = b.result(field).caption;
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
