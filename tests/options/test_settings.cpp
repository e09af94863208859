/*
 * Tests the option helpers from sharedsettings: how alignments map to Qt flags, how colour and
 * draw-width text is clamped, how colours are sampled, and how SettingsStore creates its record
 * lazily. Each `_data` slot fills a table whose columns the slot of the same name reads with
 * QFETCH. The store tests use QSignalSpy to count the created and drawWidthPushed signals around
 * first use and discard.
 */
#include "options/sharedsettings.h"

#include <QSignalSpy>
#include <QTest>

using namespace geo::options;

// Registers Alignment as a metatype so QTest can hold it as a column value; addColumn<Alignment>
// needs this.
Q_DECLARE_METATYPE(Alignment)

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void inputAlignments_data() {
        QTest::addColumn<Alignment>("setting");
        QTest::addColumn<Qt::Alignment>("alignment");
        // The expected value is wrapped in Qt::Alignment because QFETCH must read the exact column
        // type, and the column holds the flags type, not a single flag.
        QTest::newRow("left") << Alignment::Left << Qt::Alignment(Qt::AlignLeft);
        QTest::newRow("right") << Alignment::Right << Qt::Alignment(Qt::AlignRight);
        QTest::newRow("middle") << Alignment::Middle << Qt::Alignment(Qt::AlignHCenter);
    }
    void inputAlignments() {
        QFETCH(Alignment, setting);
        QFETCH(Qt::Alignment, alignment);
        QCOMPARE(inputAlignment(setting), alignment);
    }

    void colourText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The expected results: numbers above 255, including "1e5", become "255". A minus or plus
        // sign, a leading point or blank, or empty text becomes "0". "00" and text that starts
        // with letters or has letters after the number are kept as typed.
        QTest::newRow("in range") << "12"
                                  << "12";
        QTest::newRow("top") << "255"
                             << "255";
        QTest::newRow("above") << "256"
                               << "255";
        QTest::newRow("far above") << "300"
                                   << "255";
        QTest::newRow("exponent above") << "1e5"
                                        << "255";
        QTest::newRow("negative") << "-5"
                                  << "0";
        QTest::newRow("plus sign") << "+1"
                                   << "0";
        QTest::newRow("point first") << ".5"
                                     << "0";
        QTest::newRow("leading blank") << " 7"
                                       << "0";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("zero") << "0"
                              << "0";
        QTest::newRow("double zero sorts after zero") << "00"
                                                      << "00";
        QTest::newRow("letters stay") << "abc"
                                      << "abc";
        QTest::newRow("number then letters") << "2x"
                                             << "2x";
    }
    void colourText() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(clampedColourText(typed), kept);
        // Clamping the kept text again must give it back unchanged, e.g. "256" becomes "255", and
        // "255" stays "255".
        QCOMPARE(clampedColourText(kept), kept); // the rerun accepts what was written
    }

    void sample() {
        using Rgb = std::array<int, 3>;
        QCOMPARE(sampleColour({"255", "0", "0"}), std::optional<Rgb>(Rgb{255, 0, 0}));
        // "2.5" gives 2 and "3.5" gives 4, so halves round to even; "00" reads as 0.
        QCOMPARE(sampleColour({"2.5", "3.5", "00"}), std::optional<Rgb>(Rgb{2, 4, 0}));
        // A channel that is not wholly numeric gives no colour, even "2x", which clampedColourText
        // keeps.
        QVERIFY(!sampleColour({"0", "abc", "0"}));
        QVERIFY(!sampleColour({"0", "0", "2x"}));
    }

    void drawWidthText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("slider");
        // Width text below 1, empty or without digits becomes "1", and text above 50 becomes "50".
        // Fractional text and text with trailing letters are kept as typed, while the slider value
        // rounds halves to even.
        QTest::newRow("in range") << "6"
                                  << "6" << 6;
        QTest::newRow("zero") << "0"
                              << "1" << 1;
        QTest::newRow("empty") << ""
                               << "1" << 1;
        QTest::newRow("letters") << "abc"
                                 << "1" << 1;
        QTest::newRow("above") << "75"
                               << "50" << 50;
        QTest::newRow("half to even down") << "2.5"
                                           << "2.5" << 2;
        QTest::newRow("half to even up") << "3.5"
                                         << "3.5" << 4;
        QTest::newRow("leading number") << "6x"
                                        << "6x" << 6;
    }
    void drawWidthText() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, slider);
        QCOMPARE(clampedDrawWidthText(typed), kept);
        // The slider reads the kept text, so "6x" gives 6 and "3.5" gives 4.
        QCOMPARE(drawWidthSliderValue(kept), slider);
    }

    void recordIsCreatedAtFirstUseWithDefaults() {
        SettingsStore store;
        QSignalSpy created(&store, &SettingsStore::created);
        QSignalSpy pushed(&store, &SettingsStore::drawWidthPushed);
        // A new store holds no record until something first reads or writes it.
        QVERIFY(!store.exists());

        const SharedSettings& s = store.current();
        QVERIFY(store.exists());
        QCOMPARE(s.alignment, Alignment::Left);
        QCOMPARE(s.angleUnit, AngleUnit::Degree);
        QCOMPARE(s.backgroundPicture, QString());
        QCOMPARE(s.colourText(Channel::Red), QStringLiteral("0"));
        QCOMPARE(s.drawWidth, 3);
        QCOMPARE(s.drawWidthText, QStringLiteral("3"));
        QVERIFY(s.eraser);
        // First use emits created once and pushes the default width, 3, once.
        QCOMPARE(created.count(), 1);
        QCOMPARE(pushed.count(), 1);
        QCOMPARE(pushed.at(0).at(0).toInt(), 3); // creating the settings pushes the width

        // A second read reuses the record, so created is not emitted again.
        store.current();
        QCOMPARE(created.count(), 1);
    }

    void resetDiscardsAndDefaultsReturn() {
        SettingsStore store;
        store.setAngleUnit(AngleUnit::Gradient); // a write also creates the record first
        store.setDrawWidth(20);
        store.setColourText(Channel::Blue, QStringLiteral("9"));
        QCOMPARE(store.current().angleUnit, AngleUnit::Gradient);
        QCOMPARE(store.current().colourText(Channel::Blue), QStringLiteral("9"));

        QSignalSpy pushed(&store, &SettingsStore::drawWidthPushed);
        store.discard();
        QVERIFY(!store.exists());
        // Discarding pushes nothing. The next current() builds a new record with the defaults, so
        // Blue reads "0" again, and the width 3 is pushed once more.
        QCOMPARE(pushed.count(), 0);
        QCOMPARE(store.current().angleUnit, AngleUnit::Degree);
        QCOMPARE(store.current().colourText(Channel::Blue), QStringLiteral("0"));
        QCOMPARE(pushed.count(), 1);
        QCOMPARE(pushed.at(0).at(0).toInt(), 3);
    }
};

// Runs the tests under a core application without a GUI.
QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
