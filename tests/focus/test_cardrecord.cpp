/*
 * Tests the saved form of a card. It builds records from the shared examples and checks that a
 * live Calculation yields the same record through cardRecord. It also checks that cardRecordText
 * and parseCardRecord give that record back, and that the cone's written text stays fixed
 * character for character. Each edited or cut text must be refused with Damaged, and an empty one
 * with Missing. calculatedExample and coneText feed every test, and replaced derives the damaged
 * texts from coneText.
 */
#include "focus/card.h"
#include "focus/cardrecord.h"
#include "tests/shared/cardexamples.h"
#include "tests/shared/configurationtable.h"

#include <QTest>

using namespace geo;

namespace {

// The state the workspace reaches when the example is chosen, typed and calculated.
CardRecord calculatedExample(const CardExample& e) {
    // The record is filled field by field like a workspace selection, and the results come from
    // recalculated, so each test compares against what a calculation of the typed texts would
    // write.
    CardRecord record;
    record.family = Family(e.family);
    record.variant = e.variant;
    record.method = e.method;
    // All slotCount texts are copied, including those of slots the method does not use; an empty
    // typed text stays an empty QString.
    for (int slot = 0; slot < slotCount; ++slot)
        record.inputs[std::size_t(slot)] = QString::fromUtf8(e.typed[std::size_t(slot)]);
    return recalculated(record);
}

// A circular cone of radius 3 and height 4, as its card writes it.
const QString coneText = QStringLiteral("tessaly-card=1\n"
                                        "family=Circular Cone\n"
                                        "variant=Circular Cone\n"
                                        "method=Radius;Height\n"
                                        "Text1=3\n"
                                        "Text2=4\n"
                                        "Text3=\n"
                                        "Text4=\n"
                                        "labelvolume=V=37.6991118430775\n"
                                        "labelsurfacearea=S=75.398223686155\n"
                                        "labelbasalarea=s=28.2743338823081\n"
                                        "labelgeneratrix=l=5");

// QString::replace changes every occurrence, not only the first: the "Windows line ends" row turns
// each of the eleven line breaks into CR LF. A pattern that is absent leaves the text sound, and
// damagedRecordsAreRefused would then fail on it.
QString replaced(const QString& text, const QString& from, const QString& to) {
    QString result = text;
    result.replace(from, to);
    return result;
}

} // namespace

class TestCardRecord : public QObject {
    Q_OBJECT

private slots:
    // The first std::size(configurationTable) examples line up index by index with the table and
    // are checked against it; any further examples are only checked for the round trip.
    void everyConfigurationRoundTrips() {
        QVERIFY(std::size(cardExamples) >= std::size(configurationTable));
        for (std::size_t i = 0; i < std::size(cardExamples); ++i) {
            const CardExample& e = cardExamples[i];
            if (i < std::size(configurationTable)) {
                const ConfigurationRow& row = configurationTable[i];
                // A Selection built from the row's method gives the family, variant and method
                // that the example at the same index must carry.
                const Selection expected(row.method);
                QCOMPARE(Family(e.family), expected.family());
                QCOMPARE(e.variant, variantEntry(expected.variant));
                QCOMPARE(e.method, methodEntry(expected.method));
            }
            const CardRecord record = calculatedExample(e);
            // A valid calculation: something for the card to show.
            const Configuration& c = configuration(record.family, record.variant, record.method);
            // The live calculation is typed only in slots the configuration uses and whose example
            // text is non-empty, so cardRecord must reach the same inputs that calculatedExample
            // copied wholesale.
            Calculation source(c.id);
            for (int slot = 0; slot < slotCount; ++slot)
                if (c.slotUses[std::size_t(slot)] && e.typed[std::size_t(slot)][0])
                    source.setInputText(slot, QString::fromUtf8(e.typed[std::size_t(slot)]));
            source.calculate();
            QVERIFY2(cardAvailable(source), qPrintable(QString::number(i)));
            // The record taken from the live calculation must equal the one rebuilt by
            // recalculated, so both paths write the same results.
            QCOMPARE(cardRecord(source), record);

            const QString text = cardRecordText(record);
            // The error starts as Damaged so that comparing it with None proves parseCardRecord
            // wrote it.
            CardRecordError error = CardRecordError::Damaged;
            const auto back = parseCardRecord(text, &error);
            QVERIFY2(back, qPrintable(text));
            QCOMPARE(error, CardRecordError::None);
            QCOMPARE(*back, record);
        }
    }

    // Records already written must stay readable: the names, order and versions are fixed.
    void theWrittenFormat() {
        // Radius 3 and height 4 give the results in coneText: V = π·9·4/3 = 12π ≈ 37.699, l =
        // √(9+16) = 5, S = π·3·(3+5) = 24π ≈ 75.398 and s = 9π ≈ 28.274.
        const CardRecord cone = calculatedExample({5, 0, 0, {"3", "4", "", ""}});
        QCOMPARE(cardRecordText(cone), coneText);
        // A single trailing line break after the last line is still accepted.
        QVERIFY(parseCardRecord(coneText + u'\n'));
        // Tied slots that are hidden keep what the tie wrote into them.
        const CardRecord rectangle = calculatedExample({1, 0, 1, {"3", "5", "", ""}});
        QCOMPARE(rectangle.inputs, (std::array<QString, 4>{"3", "5", "3", "5"}));
        // The tie's copies in slots 2 and 3 parse, unlike the "text in an unused slot" row, so the
        // reader tells tied text apart from stray text.
        QVERIFY(parseCardRecord(cardRecordText(rectangle)));
        // A text the lenient reading takes as the same number is the user's text, kept.
        const QString spelled = replaced(coneText, "Text1=3\n", "Text1=3.0\n");
        // The input is not normalised to "3" on reading.
        QCOMPARE(parseCardRecord(spelled)->inputs[0], QStringLiteral("3.0"));
    }

    // Each row changes one thing in coneText, so every refusal is owed to that one change.
    void damagedRecordsAreRefused_data() {
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, const QString& text) { QTest::newRow(name) << text; };
        row("unknown figure", replaced(coneText, "family=Circular Cone", "family=Hexagon"));
        row("family of another variant",
            replaced(coneText, "family=Circular Cone", "family=Globe"));
        row("unknown variant", replaced(coneText, "variant=Circular Cone", "variant=Cone"));
        row("unknown method", replaced(coneText, "method=Radius;Height", "method=Radius;Width"));
        row("method of another variant",
            replaced(coneText, "method=Radius;Height", "method=Side a;Side b;Height"));
        // Only the last digit of the volume differs, so the reader must compare the stored results
        // with its own exactly, not within a tolerance.
        row("edited result", replaced(coneText, "V=37.6991118430775", "V=37.6991118430776"));
        row("edited prefix", replaced(coneText, "labelgeneratrix=l=5", "labelgeneratrix=5"));
        // The input changes while the results stay those of radius 3, so the results no longer
        // belong to the inputs.
        row("edited input", replaced(coneText, "Text1=3\n", "Text1=4\n"));
        row("text in an unused slot", replaced(coneText, "Text3=\n", "Text3=5\n"));
        // Each result value is swapped for the field name and a star, the form an uncalculated row
        // takes (compare "Diagonal*" on the focus card).
        row("uncalculated",
            replaced(replaced(replaced(replaced(coneText, "V=37.6991118430775", "Volume*"),
                                       "S=75.398223686155", "Surface Area*"),
                              "s=28.2743338823081", "Basal Area*"),
                     "l=5", "Generatrix*"));
        row("other version", replaced(coneText, "tessaly-card=1", "tessaly-card=2"));
        row("no version", replaced(coneText, "tessaly-card=1\n", ""));
        row("missing input line", replaced(coneText, "Text2=4\n", ""));
        // The pattern includes the preceding line break, so the text still ends cleanly, just one
        // line short.
        row("missing result line", replaced(coneText, "\nlabelgeneratrix=l=5", ""));
        row("extra line", coneText + "\nlabelradius=r=3");
        row("lines swapped", replaced(coneText, "Text1=3\nText2=4", "Text2=4\nText1=3"));
        row("key in another case", replaced(coneText, "Text1=", "text1="));
        row("blank line", replaced(coneText, "Text4=\n", "Text4=\n\n"));
        row("Windows line ends", replaced(coneText, "\n", "\r\n"));
        // "3.000000000000000" is 17 characters, the same number as "3" written long.
        row("input longer than a slot holds",
            replaced(coneText, "Text1=3\n", "Text1=3.000000000000000\n"));
        row("control character in an input", replaced(coneText, "Text1=3\n", "Text1=3\t\n"));
    }
    void damagedRecordsAreRefused() {
        QFETCH(QString, text);
        // This guards against a broken coneText making every row pass for the wrong reason.
        QVERIFY(parseCardRecord(coneText)); // the record they were made from is sound
        // The error starts as None so that the Damaged comparison proves the reader set it.
        CardRecordError error = CardRecordError::None;
        QVERIFY(!parseCardRecord(text, &error));
        QCOMPARE(error, CardRecordError::Damaged);
    }

    // Every proper prefix from one character up to one short of the whole is refused, including
    // cuts that end exactly after a line break or inside a result such as "l=".
    void everyCutIsRefused() {
        for (qsizetype length = 1; length < coneText.size(); ++length) {
            CardRecordError error = CardRecordError::None;
            QVERIFY2(!parseCardRecord(coneText.left(length), &error),
                     qPrintable(coneText.left(length)));
            QCOMPARE(error, CardRecordError::Damaged);
        }
        CardRecordError error = CardRecordError::None;
        // An empty text is reported as Missing, not Damaged, so callers can tell "no record" from
        // "broken record".
        QVERIFY(!parseCardRecord(QString(), &error));
        QCOMPARE(error, CardRecordError::Missing);
    }
};

QTEST_GUILESS_MAIN(TestCardRecord)
#include "test_cardrecord.moc"
