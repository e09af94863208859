/*
 * Checks geo::polygon::calculate row by row. It takes the side count and the side length as raw
 * text and returns Captions: a title plus optional circumference and angle-sum strings.
 * calculate_data lists each input pair with the captions it should give. calculate runs one row at
 * a time and maps an absent optional to the unchanged marker, so "left as it was" compares like
 * any other string.
 */
#include "tools/polygon/polygon.h"

#include <QTest>

using namespace geo::polygon;

namespace {
// Stands for an optional caption that calculate left empty. value_or puts it in place so a row can
// expect "no change" as text, which works only because no real caption reads like this.
const QString unchanged = QStringLiteral("(unchanged)");
}

class TestPolygon : public QObject {
    Q_OBJECT
private slots:
    // Columns hold both raw inputs and the three expected captions. For a whole count of 3 or
    // more, C = sides × side and the angle sum is (sides − 2) × 180: 5 and 2 give C=10 and 3 × 180
    // = 540°.
    void calculate_data() {
        QTest::addColumn<QString>("sides");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("circumference");
        QTest::addColumn<QString>("angles");

        // The starred captions are what a refused count sets for both results, so a refusal writes
        // them instead of leaving the old values.
        const QString yes = QStringLiteral("Regular Polygon");
        const QString no = QStringLiteral("Not a Regular Polygon");
        const QString idleC = QStringLiteral("Circumference*");
        const QString idleA = QStringLiteral("Sum of Inner Angles*");
        QTest::newRow("pentagon") << "5"
                                  << "2" << yes << "C=10"
                                  << "540°";
        QTest::newRow("triangle") << "3"
                                  << "4" << yes << "C=12"
                                  << "180°";
        QTest::newRow("fractional side") << "4"
                                         << "2.5" << yes << "C=10"
                                         << "360°";
        // Counts under 3, zero, negatives and the empty text all refuse the polygon.
        for (const char* sides : {"2", "1", "0", "-4", ""})
            QTest::newRow(qPrintable(QStringLiteral("sides '%1'").arg(QLatin1String(sides))))
                << sides << "3" << no << idleC << idleA;
        // A decimal point refuses the count even when the value is whole, as 4.0 shows.
        QTest::newRow("point zero rejects") << "4.0"
                                            << "3" << no << idleC << idleA;
        QTest::newRow("point five rejects") << "4.5"
                                            << "3" << no << idleC << idleA;
        // No whole number: the leading number counts.
        QTest::newRow("trailing letter") << "5x"
                                         << "2" << yes << "C=10"
                                         << "540°";
        // With no leading number the count reads as 0, yet the title stays regular: C = 0 × 2 = 0
        // and (0 − 2) × 180 = −360°.
        QTest::newRow("letters") << "abc"
                                 << "2" << yes << "C=0"
                                 << "-360°";
        // The exponent form is read as a number: 1e1 is 10 sides, so C = 10 × 1 and (10 − 2) × 180
        // = 1440°.
        QTest::newRow("exponent") << "1e1"
                                  << "1" << yes << "C=10"
                                  << "1440°";
        // The side is compared with "0" as text before it is used.
        for (const char* side : {"-3", "0", "", ".5"})
            QTest::newRow(qPrintable(QStringLiteral("side '%1'").arg(QLatin1String(side))))
                << "6" << side << yes << unchanged << "720°";
        // 00 is not the text 0, so it gets past the text check and reads as zero, giving C=0. The
        // angle sum still comes from the count.
        QTest::newRow("side double zero") << "6"
                                          << "00" << yes << "C=0"
                                          << "720°";
        // A side with no leading number reads as 0, unlike the refused side texts in the loop
        // above.
        QTest::newRow("side letter") << "6"
                                     << "x" << yes << "C=0"
                                     << "720°";
        // Only the leading number of the side counts: 2cm gives 6 × 2 = 12.
        QTest::newRow("side leading number") << "6"
                                             << "2cm" << yes << "C=12"
                                             << "720°";
        // 1e300 × 1e300 is out of double range, so the circumference is left unchanged. The angle
        // sum, about 1e300 × 180, is still shown in exponent form.
        QTest::newRow("product overflows") << "1e300"
                                           << "1e300" << yes << unchanged << "1.8E+302°";
    }
    // Each row calls calculate once and compares all three captions, with value_or turning an
    // absent result into the marker.
    void calculate() {
        QFETCH(QString, sides);
        QFETCH(QString, side);
        QFETCH(QString, title);
        QFETCH(QString, circumference);
        QFETCH(QString, angles);
        const Captions c = geo::polygon::calculate(sides, side);
        QCOMPARE(c.title, title);
        QCOMPARE(c.circumference.value_or(unchanged), circumference);
        QCOMPARE(c.sumOfInnerAngles.value_or(unchanged), angles);
    }
};

QTEST_GUILESS_MAIN(TestPolygon)
#include "test_polygon.moc"
