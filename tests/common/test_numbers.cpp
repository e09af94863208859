/*
 * Checks the number rules every window shares: lenient and strict reading of typed text, checked
 * conversion to 16- and 32-bit integers, the 15-digit text form and its round trip, the pi
 * constants, the checked `Real` arithmetic with `attempt` and `holdsOrFailed`, and the
 * comma-to-point step for typed decimals. Data-driven slots pair a `_data` table with a body that
 * fetches each row.
 */
#include "common/failure.h"
#include "common/numbers.h"

#include <QLocale>
#include <QTest>

#include <limits>

using namespace geo;

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each reading and writing below must keep to a point as
    // its decimal separator whatever the default locale says.
    void init() { QLocale::setDefault(QLocale(QLocale::German)); } // a comma locale must not matter

    // The lenient reading takes the longest number at the start of the text and drops the rest:
    // "1.2.3" stops at the second point, giving 1.2. Text with no digits there gives 0. An
    // exponent counts only with digits after it, so "3e+x" reads as 3.
    void lenient_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("digits") << "12" << 12.0;
        QTest::newRow("trailing letters") << "12abc" << 12.0;
        QTest::newRow("unit") << "7cm" << 7.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("two points") << "1.2.3" << 1.2;
        QTest::newRow("negative") << "-3" << -3.0;
        QTest::newRow("plus") << "+4.25" << 4.25;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("exponent") << "1e2" << 100.0;
        QTest::newRow("upper exponent") << "2.5E-1" << 0.25;
        QTest::newRow("exponent without digits") << "3e" << 3.0;
        QTest::newRow("exponent sign without digits") << "3e+x" << 3.0;
        QTest::newRow("only exponent") << "e5" << 0.0;
        QTest::newRow("leading blanks") << "  8" << 8.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("comma stops") << "1,5" << 1.0;
        // Too small for a double gives 0 rather than a failure; too large fails, as the next test
        // shows.
        QTest::newRow("tiny underflows to zero") << "1e-999" << 0.0;
        QTest::newRow("largest") << "1e308" << 1e308;
        QTest::newRow("non-ascii digit") << QString::fromUtf8("\xd9\xa3") << 0.0;
    }
    void lenient() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(lenientValue(text), value);
    }

    // Overflow throws `NumericFailure` rather than giving an infinity. "99999999999e300" is about
    // 1e311, beyond the 1.8e308 limit.
    void lenientOverflowFails() {
        for (const char* text : {"1e999", "-1e309", "99999999999e300"}) {
            bool failed = false;
            try {
                lenientValue(QString::fromLatin1(text));
            } catch (const NumericFailure&) {
                failed = true;
            }
            QVERIFY2(failed, text);
        }
    }

    // The strict reading allows blanks only around the number, and everything else in the text
    // must belong to it. Any other text gives no value rather than a partial one.
    void strict_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("zero") << "0" << true << 0.0;
        QTest::newRow("ninety") << "90" << true << 90.0;
        QTest::newRow("blanks around") << " 360 " << true << 360.0;
        QTest::newRow("exponent") << "1.5e3" << true << 1500.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("letters after") << "12abc" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("blank inside") << "1 2" << false << 0.0;
        QTest::newRow("overflow") << "1e999" << false << 0.0;
        QTest::newRow("dangling exponent") << "2e" << false << 0.0;
    }
    void strict() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto v = strictValue(text);
        QCOMPARE(v.has_value(), ok);
        if (ok) QCOMPARE(*v, value);
    }

    // -99999 and -9999999999 in a row mean "no value": each lies outside the type it stands for,
    // so it cannot be mistaken for a result.
    void integers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("int16");    // -99999: fails
        QTest::addColumn<qint64>("int32"); // -9999999999: fails
        // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
        QTest::newRow("half down to even") << "2.5" << 2 << qint64(2);
        QTest::newRow("half up to even") << "3.5" << 4 << qint64(4);
        QTest::newRow("negative half") << "-2.5" << -2 << qint64(-2);
        QTest::newRow("16-bit top") << "32767" << 32767 << qint64(32767);
        QTest::newRow("16-bit overflow") << "32768" << -99999 << qint64(32768);
        // Rounding comes before the range check: -32768.4 rounds to -32768, which still fits 16
        // bits.
        QTest::newRow("16-bit bottom") << "-32768.4" << -32768 << qint64(-32768);
        QTest::newRow("32-bit overflow") << "2147483648" << -99999 << qint64(-9999999999);
        QTest::newRow("not a number") << "x" << -99999 << qint64(-9999999999);
    }
    void integers() {
        QFETCH(QString, text);
        QFETCH(int, int16);
        QFETCH(qint64, int32);
        const auto a = toInt16(text);
        const auto b = toInt32(text);
        QCOMPARE(a.has_value(), int16 != -99999);
        if (a) QCOMPARE(int(*a), int16);
        QCOMPARE(b.has_value(), int32 != -9999999999);
        if (b) QCOMPARE(qint64(*b), int32);
    }

    // Numbers are written to 15 significant digits with no trailing zeros. Magnitudes from 1e15 up
    // and below 0.0001 take the E form with a sign and at least two exponent digits, such as
    // "1.234E-05".
    void text_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("third") << 1.0 / 3.0 << "0.333333333333333";
        QTest::newRow("ten thirds") << 10.0 / 3.0 << "3.33333333333333";
        QTest::newRow("pi") << pi * 1 * 1 << "3.14159265358979";
        QTest::newRow("two pi") << twoPi << "6.28318530717958";
        QTest::newRow("four pi rounds") << fourPi << "12.5663706143592";
        QTest::newRow("integral") << 100.0 << "100";
        QTest::newRow("quarter") << 0.25 << "0.25";
        QTest::newRow("half") << 2.5 << "2.5";
        QTest::newRow("negative") << -0.5 << "-0.5";
        // A negative zero is written without its sign.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("rounded to 15 digits") << 1.4142135623730951 << "1.4142135623731";
        QTest::newRow("fifteen digit integer") << 999999999999999.0 << "999999999999999";
        QTest::newRow("too big for plain") << 1e15 << "1E+15";
        QTest::newRow("big with fraction") << 1.5e20 << "1.5E+20";
        QTest::newRow("small plain") << 0.0001 << "0.0001";
        QTest::newRow("small exponent") << 0.00001234 << "1.234E-05";
        QTest::newRow("huge") << 1.234567890123456e300 << "1.23456789012346E+300";
        // Rounding up would give a text beyond the range of a double, unreadable.
        QTest::newRow("largest double")
            << std::numeric_limits<double>::max() << "1.79769313486231E+308";
        QTest::newRow("largest negative")
            << -std::numeric_limits<double>::max() << "-1.79769313486231E+308";
        QTest::newRow("largest writable") << 1.79769313486231e308 << "1.79769313486231E+308";
        QTest::newRow("smallest subnormal")
            << std::numeric_limits<double>::denorm_min() << "4.94065645841247E-324";
    }
    // Each row checks the writing and then that reading the text back and writing it again gives
    // the same text.
    void text() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numberText(value), text);
        // What the rule writes, the lenient reading reads back (to 15 digits).
        QCOMPARE(numberText(lenientValue(text)), text);
    }

    // `pi` holds only 15 significant digits. `twoPi` is exactly twice that value, while `fourPi`
    // and the thirds keep more digits than the text form shows.
    void piProducts() {
        QCOMPARE(pi, 3.14159265358979);
        QCOMPARE(twoPi, 6.28318530717958);
        QCOMPARE(fourPi, 12.56637061435916);
        QCOMPARE(fourThirdsPi, 4.188790204786386);
        QCOMPARE(oneThirdPi, 1.0471975511965965);
        // Converting 180 degrees gives exactly `pi`: the value is multiplied by `pi` and then
        // divided by 180.
        QCOMPARE(radians(180).value(), pi * 180 / 180);
        QCOMPARE(radians(90).value(), 90 * pi / 180);
    }

    // Each checked operation on `Real` fails rather than giving an infinity or NaN, and `attempt`
    // returns false when its body failed. Zero is a valid root, so the last body runs to its end
    // and `attempt` returns true.
    void checkedArithmetic() {
        const Real big = 1e308;
        QVERIFY(!attempt([&] { (void)(big * 10); }));
        QVERIFY(!attempt([&] { (void)(Real(1) / 0); }));
        QVERIFY(!attempt([&] { (void)sqrt(Real(-1)); }));
        QVERIFY(!attempt([&] { (void)pow(Real(10), 400); }));
        QVERIFY(attempt([&] { QCOMPARE(sqrt(Real(0)).value(), 0.0); }));
    }

    void failureRule() {
        // A failing statement leaves its target as it was; the next one still runs.
        QString caption = QStringLiteral("Volume*");
        int after = 0;
        // The root of -4 fails before the assignment, so `caption` keeps "Volume*".
        attempt([&] { caption = QStringLiteral("V=") + numberText(sqrt(Real(-4))); });
        attempt([&] { after = 1; });
        QCOMPARE(caption, QStringLiteral("Volume*"));
        QCOMPARE(after, 1);
        // A failing test enters the body; a false one does not.
        QVERIFY(holdsOrFailed([&] { return Real(1e308) + 1e308 > 0; }));
        QVERIFY(!holdsOrFailed([&] { return Real(1) > 2; }));
    }

    // What a typed or pasted text becomes before the number rules read it, under a locale
    // that writes decimals with a comma and under one that writes a point.
    void typedDecimals_data() {
        // The separator column stands for the locale's decimal separator. Only a comma separator
        // turns each comma into a point. Points and all other characters stay as typed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("kept");
        const QChar comma(u','), point(u'.');
        QTest::newRow("comma locale: decimal") << "2,5" << comma << "2.5";
        QTest::newRow("comma locale: comma alone") << "," << comma << ".";
        QTest::newRow("comma locale: each comma") << "1,2,3" << comma << "1.2.3";
        QTest::newRow("comma locale: point kept") << "6.5" << comma << "6.5";
        QTest::newRow("comma locale: other text") << "7cm -3e2" << comma << "7cm -3e2";
        QTest::newRow("point locale: comma kept") << "2,5" << point << "2,5";
        QTest::newRow("point locale: point kept") << "2.5" << point << "2.5";
    }
    void typedDecimals() {
        QFETCH(QString, typed);
        QFETCH(QChar, separator);
        QFETCH(QString, kept);
        QCOMPARE(geo::typedDecimals(typed, separator), kept);
    }
};

// Needs no windows, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
