/*
 * Checks the figure catalogue against the shared configuration table: the totals, each
 * configuration's slot layout, frame height, result rows and hint, the lookups between names and
 * positions, and the failure titles. The helpers describeSlots and describeResults turn a
 * Configuration into the same compact text that a table row holds, so each data-driven row
 * compares as a single string. addConfigurationRows supplies the row indices, and configurations()
 * reads each one back from configurationTable.
 */
#include "tests/shared/configurationtable.h"
#include "workspace/catalogue.h"

#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>

using namespace geo;

namespace {

// Renders each slot use as label name, caption and top, joined by '|'. An empty slot becomes "-",
// so an unused slot keeps its position in the text.
QString describeSlots(const Configuration& c) {
    QStringList parts;
    for (const auto& slot : c.slotUses) {
        if (!slot) {
            parts << QStringLiteral("-");
            continue;
        }
        // The two-argument arg fills %1 and %2 with the label name and caption, and the chained
        // arg then fills the remaining %3 with the top position.
        parts << QStringLiteral("%1:%2:%3")
                     .arg(QLatin1String(sideLabelInfo(slot->label).name),
                          QLatin1String(slot->caption))
                     .arg(slot->top);
    }
    return parts.join(u'|');
}

// Renders the result rows as field name and top, joined by commas in the order the configuration
// lists them.
QString describeResults(const Configuration& c) {
    QStringList parts;
    for (const ResultRow& row : c.results)
        parts << QStringLiteral("%1:%2").arg(QLatin1String(fieldInfo(row.field).name)).arg(row.top);
    return parts.join(u',');
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    // The totals are summed through the family tree and must agree with the flat table below, so a
    // method added in one place but not the other fails here.
    void counts() {
        int variants = 0, configurations = 0;
        for (const FamilyInfo& f : families()) {
            variants += int(f.variants.size());
            for (const VariantInfo& v : f.variants)
                configurations += int(v.methods.size());
        }
        QCOMPARE(int(families().size()), 8);
        QCOMPARE(variants, 15);
        QCOMPARE(configurations, 35);
        // The flat table has one row per configuration: the same 35 that were counted through the
        // variants.
        QCOMPARE(int(std::size(configurationTable)), 35);
        QCOMPARE(int(methodSelectors().size()), 15);
    }

    void configurations_data() { addConfigurationRows(); }
    void configurations() {
        QFETCH(int, row);
        const ConfigurationRow& r = configurationTable[row];
        const Configuration& c = configuration(r.method);
        QCOMPARE(describeSlots(c), QString::fromLatin1(r.slotCells));
        QCOMPARE(c.frameHeight, r.frame);
        QCOMPARE(describeResults(c), QString::fromLatin1(r.results));
        QCOMPARE(c.hint ? QString::fromLatin1(c.hint) : QStringLiteral("-"),
                 QString::fromLatin1(r.hint));

        // The frame grows with the slots in use; no row holds two fields.
        const int frames[] = {0, 1750, 2350, 3000, 3600};
        // slotsInUse indexes the frame heights, so it must be 0 to 4. For example, two slots in
        // use need a frame height of 2350.
        QCOMPARE(c.frameHeight, frames[c.slotsInUse()]);
        QSet<int> rows;
        for (const ResultRow& result : c.results)
            rows.insert(result.top);
        // A set of tops shrinks on any duplicate, so equal sizes mean that every result row has
        // its own top.
        QCOMPARE(rows.size(), qsizetype(c.results.size()));
    }

    void methodSelectorsMatchVariants() {
        for (const MethodSelectorRef& m : methodSelectors())
            QCOMPARE(QLatin1String(variantInfo(m.variant).methodSelector), QLatin1String(m.name));
    }

    // Every variant and method name has exactly one row, found from its name and from its
    // position in its selector alike.
    void namesFindTheirRows() {
        // The sets catch an id that is listed twice across all families. At the end their sizes
        // must equal variantCount and methodCount, so no id is missing either.
        QSet<int> variantsSeen, methodsSeen;
        for (const FamilyInfo& f : families()) {
            for (int v = 0; v < int(f.variants.size()); ++v) {
                const VariantInfo& variant = f.variants[std::size_t(v)];
                QVERIFY(!variantsSeen.contains(int(variant.id)));
                variantsSeen.insert(int(variant.id));
                QCOMPARE(variant.family, f.family);
                QCOMPARE(familyOf(variant.id), f.family);
                QCOMPARE(variantEntry(variant.id), v);
                // The equal addresses show that variantInfo returns the catalogue entry itself.
                QCOMPARE(&variantInfo(variant.id), &variant);
                for (int m = 0; m < int(variant.methods.size()); ++m) {
                    const Method id = variant.methods[std::size_t(m)].id;
                    QVERIFY(!methodsSeen.contains(int(id)));
                    methodsSeen.insert(int(id));
                    // methodAt and methodEntry are inverses: position m in the variant's selector
                    // gives the id, and the id gives back m.
                    QCOMPARE(methodAt(variant.id, m), id);
                    QCOMPARE(methodEntry(id), m);
                    QCOMPARE(variantOf(id), variant.id);
                    QCOMPARE(Selection(id).family(), f.family);
                }
            }
        }
        QCOMPARE(int(variantsSeen.size()), variantCount);
        QCOMPARE(int(methodsSeen.size()), methodCount);
    }

    void failureTitlesNameTheFigure() {
        // Variants that fail alike (the three triangles) say the same title.
        for (const FamilyInfo& f : families())
            for (const VariantInfo& v : f.variants) {
                QVERIFY(QString::fromLatin1(v.failureTitle).startsWith(QLatin1String("Not a ")));
                QCOMPARE(QString::fromLatin1(failureTitle(v.failure)),
                         QString::fromLatin1(v.failureTitle));
            }
        // Every kind is some variant's, and no two kinds share a title.
        QSet<QString> titles;
        // Each Failure value from 0 to failureCount-1 must belong to at least one variant. The
        // QVERIFY2 message names the unused title.
        for (int k = 0; k < failureCount; ++k) {
            const bool used = std::ranges::any_of(families(), [&](const FamilyInfo& f) {
                return std::ranges::any_of(
                    f.variants, [&](const VariantInfo& v) { return int(v.failure) == k; });
            });
            QVERIFY2(used, failureTitle(Failure(k)));
            titles.insert(QString::fromLatin1(failureTitle(Failure(k))));
        }
        // The set drops duplicates, so its size equals failureCount only when all the titles
        // differ.
        QCOMPARE(titles.size(), failureCount);
    }
};

// Runs the tests without a GUI application. The moc include supplies the Q_OBJECT code for a class
// that is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
