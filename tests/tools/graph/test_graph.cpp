/*
 * Checks the window-free graphing logic in geo::graph against fixed tables: intercept and
 * evaluation texts, whether parameters describe a function, what a plot should do, how text is
 * read into parameters and scales, how the x range is sampled and mapped to pixels, how numbers
 * and pointer positions are written, and how wheel turns become scroll steps. Most checks come in
 * Qt pairs: a _data method declares typed columns and named rows, and the slot of the same name
 * fetches one row per run. A function that gives no result is compared through value_or against a
 * fixed marker text, so one QString column can hold both outcomes.
 */
#include "tools/graph/graph.h"
#include "tools/graph/pointer.h"
#include "tools/graph/sampling.h"

#include <QTest>

#include <cfloat>
#include <climits>
#include <cmath>

using namespace geo::graph;

// Lets Family and Parameters travel through QTest data columns, which store their cells as
// QVariant.
Q_DECLARE_METATYPE(Family)
Q_DECLARE_METATYPE(Parameters)

namespace {
// value_or substitutes this text when a function returns nothing, so a row that expects no result
// names it in the same QString column.
const QString unchanged = QStringLiteral("(unchanged)");

// Trailing parameters default to 0, so params(2, 4) is {2, 4, 0, 0}; this matches the four-value
// braces used for Parameters elsewhere.
Parameters params(double p0, double p1 = 0, double p2 = 0, double p3 = 0) {
    return {p0, p1, p2, p3};
}
} // namespace

class TestGraph : public QObject {
    Q_OBJECT
private slots:
    // The quadratic rows follow x = (-b ± √D) / 2a with the + root first: for (1, 0, -4), D = 16
    // and the roots are 4 / 2 = 2 and -4 / 2 = -2, while for (-1, 0, 4) the division by -2 swaps
    // them to -2, 2. The expected texts carry x roots only when D = 0, c = 0 or a and c differ in
    // sign.
    void intercepts_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<Parameters>("p");
        QTest::addColumn<QString>("text");
        // QString::fromUtf8 turns each literal into the QString that the text column holds.
        const auto row = [](const char* name, Family f, Parameters p, const char* text) {
            QTest::newRow(name) << f << p << QString::fromUtf8(text);
        };
        // Spells the marker as a plain literal so it can pass through the row lambda, which takes
        // const char*.
        const char* same = "(unchanged)";
        // clang-format off
        row("linear", Family::Linear, params(2, 4), "[ x = 0 ] y = 4 ; [ y = 0 ] x = -2");
        // -1 / 3 is written to 15 significant digits, which fixes how long the expected text is.
        row("linear fraction", Family::Linear, params(3, 1), "[ x = 0 ] y = 1 ; [ y = 0 ] x = -0.333333333333333");
        row("linear through 0", Family::Linear, params(2, 0), "[ x = 0 ] y = 0 ; [ y = 0 ] x = 0");
        row("linear k = 0", Family::Linear, params(0, 4), same);
        // -b / k = -1e300 / 1e-300 overflows the double range, so no intercept text is produced.
        row("linear root overflows", Family::Linear, params(1e-300, 1e300), same);
        row("a > 0, c < 0", Family::Quadratic, params(1, 0, -4), "[ x = 0 ] y = -4 ; [ y = 0 ] x = 2 , -2");
        row("a < 0, c > 0", Family::Quadratic, params(-1, 0, 4), "[ x = 0 ] y = 4 ; [ y = 0 ] x = -2 , 2");
        row("irrational roots", Family::Quadratic, params(1, 0, -2), "[ x = 0 ] y = -2 ; [ y = 0 ] x = 1.4142135623731 , -1.4142135623731");
        row("c = 0", Family::Quadratic, params(1, -2, 0), "[ x = 0 ] y = 0 ; [ y = 0 ] x = 2 , 0");
        row("c = 0, a < 0", Family::Quadratic, params(-2, 3, 0), "[ x = 0 ] y = 0 ; [ y = 0 ] x = 0 , 1.5");
        row("D = 0", Family::Quadratic, params(1, 2, 1), "[ x = 0 ] y = 1 ; [ y = 0 ] x = -1");
        row("D = 0, both negative", Family::Quadratic, params(-1, 2, -1), "[ x = 0 ] y = -1 ; [ y = 0 ] x = 1");
        // Roots 1 and 2 exist here, yet with a and c of the same sign the expected text holds only
        // the y-intercept.
        row("D > 0, both positive", Family::Quadratic, params(1, -3, 2), "[ x = 0 ] y = 2");
        row("D > 0, both negative", Family::Quadratic, params(-1, 4, -3), "[ x = 0 ] y = -3");
        row("D < 0", Family::Quadratic, params(1, 0, 4), "[ x = 0 ] y = 4");
        row("D < 0, both negative", Family::Quadratic, params(-1, 0, -4), "[ x = 0 ] y = -4");
        // Failed roots stay 0; a failed D also counts as D = 0.
        row("a = 0, c = 0", Family::Quadratic, params(0, 3, 0), "[ x = 0 ] y = 0 ; [ y = 0 ] x = 0 , 0");
        // With a = 0 and a nonzero c no text is expected, unlike the a = 0, c = 0 row above.
        row("a = 0, c > 0", Family::Quadratic, params(0, 3, 5), same);
        row("a = 0, c < 0", Family::Quadratic, params(0, 3, -5), same);
        // b² = 1e400 overflows, so D fails; with a and c of opposite signs both roots are still
        // written, each left at 0.
        row("D overflows, signs differ", Family::Quadratic, params(1, 1e200, -1), "[ x = 0 ] y = -1 ; [ y = 0 ] x = 0 , 0");
        // With the same overflow but a and c of the same sign, the failed D is read as D = 0 and
        // only the single root 0 is written.
        row("D overflows, same signs", Family::Quadratic, params(1, 1e200, 1), "[ x = 0 ] y = 1 ; [ y = 0 ] x = 0");
        row("cubics", Family::Cubics, params(1, 2, 3, 4), same);
        row("sine", Family::Sine, params(1, 1), same);
        row("cosine", Family::Cosine, params(1, 1), same);
        row("tangent", Family::Tangent, params(1, 1), same);
        // a ^ 0 = 1 for every base, so the y-intercept is 1 even for the negative base in the next
        // row.
        row("exponential", Family::Exponential, params(2), "[ x = 0 ] y = 1");
        row("exponential, any base", Family::Exponential, params(-2), "[ x = 0 ] y = 1");
        // clang-format on
    }
    void intercepts() {
        QFETCH(Family, family);
        QFETCH(Parameters, p);
        QFETCH(QString, text);
        QCOMPARE(interceptText(family, p).value_or(unchanged), text);
    }

    // A function needs k ≠ 0 for linear, a ≠ 0 for quadratic and cubics, A ≠ 0 and ω ≠ 0 for the
    // three trigonometric families, and a base above 0 other than 1 for exponential.
    void verdict_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<Parameters>("p");
        QTest::addColumn<bool>("valid");
        // clang-format off
        QTest::newRow("linear") << Family::Linear << params(2, 4) << true;
        QTest::newRow("linear k = 0") << Family::Linear << params(0, 4) << false;
        QTest::newRow("quadratic") << Family::Quadratic << params(-1) << true;
        QTest::newRow("quadratic a = 0") << Family::Quadratic << params(0, 1, 1) << false;
        QTest::newRow("cubics") << Family::Cubics << params(0.5) << true;
        QTest::newRow("cubics a = 0") << Family::Cubics << params(0, 1, 1, 1) << false;
        for (Family f : {Family::Sine, Family::Cosine, Family::Tangent}) {
            // Row names must differ, so each trigonometric row carries its family's enum number.
            const QByteArray name = QByteArray::number(int(f));
            QTest::newRow("trig " + name) << f << params(-1, 2) << true;
            QTest::newRow("trig A = 0 " + name) << f << params(0, 2, 1, 1) << false;
            QTest::newRow("trig ω = 0 " + name) << f << params(1, 0, 1, 1) << false;
        }
        QTest::newRow("exponential 2") << Family::Exponential << params(2) << true;
        QTest::newRow("exponential 0.5") << Family::Exponential << params(0.5) << true;
        QTest::newRow("exponential 1") << Family::Exponential << params(1) << false;
        QTest::newRow("exponential 0") << Family::Exponential << params(0) << false;
        QTest::newRow("exponential -2") << Family::Exponential << params(-2) << false;
        // clang-format on
    }
    void verdict() {
        QFETCH(Family, family);
        QFETCH(Parameters, p);
        QFETCH(bool, valid);
        QCOMPARE(isFunction(family, p), valid);
    }

    // Plot draws a function with its intercepts; no function shows none, even where the
    // family has a text for them.
    void plotOutcomes_data() {
        // Each row holds whether the graph is drawn and the intercept text, or the marker where
        // the intercept label keeps what it shows.
        QTest::addColumn<Family>("family");
        QTest::addColumn<Parameters>("p");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QString>("intercepts");
        // clang-format off
        QTest::newRow("linear") << Family::Linear << params(2, 4) << true << "[ x = 0 ] y = 4 ; [ y = 0 ] x = -2";
        QTest::newRow("exponential 2") << Family::Exponential << params(2) << true << "[ x = 0 ] y = 1";
        QTest::newRow("cubics keeps pf") << Family::Cubics << params(1, 2, 3, 4) << true << unchanged;
        QTest::newRow("sine keeps pf") << Family::Sine << params(1, 1) << true << unchanged;
        QTest::newRow("linear k = 0") << Family::Linear << params(0, 4) << false << unchanged;
        QTest::newRow("quadratic a = 0, c = 0") << Family::Quadratic << params(0, 3, 0) << false << unchanged;
        QTest::newRow("exponential 1") << Family::Exponential << params(1) << false << unchanged;
        QTest::newRow("tangent ω = 0") << Family::Tangent << params(1, 0, 1, 1) << false << unchanged;
        // clang-format on
    }
    void plotOutcomes() {
        QFETCH(Family, family);
        QFETCH(Parameters, p);
        QFETCH(bool, drawn);
        QFETCH(QString, intercepts);
        // Drawing and the intercept text are checked separately, since cubics and sine draw yet
        // leave the label as it is.
        const PlotOutcome outcome = plotOutcome(family, p);
        QCOMPARE(outcome.drawn, drawn);
        QCOMPARE(outcome.intercepts.value_or(unchanged), intercepts);
    }

    // Worked rows: 2·3 + 4 = 10; an empty x reads as 0, giving 4; "1.5cm" reads its leading 1.5,
    // giving 7; an x too large for a double reads as 0. A quadratic with a = 0 is still evaluated:
    // 2·3 + 1 = 7. Results that are not finite numbers (0⁻¹, (-2)^0.5, 10⁴⁰⁰, 1e300·1e10) and
    // every trigonometric family give no text.
    void evaluation_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<Parameters>("p");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("linear") << Family::Linear << params(2, 4) << "3" << "y = 10";
        QTest::newRow("empty x") << Family::Linear << params(2, 4) << "" << "y = 4";
        QTest::newRow("x read leniently") << Family::Linear << params(2, 4) << "1.5cm" << "y = 7";
        QTest::newRow("x beyond a double reads 0") << Family::Linear << params(2, 4) << "1e999" << "y = 4";
        QTest::newRow("quadratic a = 0") << Family::Quadratic << params(0, 2, 1) << "3" << "y = 7";
        QTest::newRow("quadratic") << Family::Quadratic << params(1, -3, 2) << "0.5" << "y = 0.75";
        QTest::newRow("cubics") << Family::Cubics << params(1, 1, 1, 1) << "-1" << "y = 0";
        QTest::newRow("cubics fraction") << Family::Cubics << params(1, 0, 0, 0) << "0.1" << "y = 0.001";
        QTest::newRow("exponential") << Family::Exponential << params(2) << "10" << "y = 1024";
        QTest::newRow("square root") << Family::Exponential << params(2) << "0.5" << "y = 1.4142135623731";
        QTest::newRow("0 to the 0") << Family::Exponential << params(0) << "0" << "y = 1";
        QTest::newRow("0 to a negative power") << Family::Exponential << params(0) << "-1" << "(unchanged)";
        QTest::newRow("negative base, fraction") << Family::Exponential << params(-2) << "0.5" << "(unchanged)";
        QTest::newRow("negative base, whole") << Family::Exponential << params(-2) << "3" << "y = -8";
        QTest::newRow("power overflows") << Family::Exponential << params(10) << "400" << "(unchanged)";
        QTest::newRow("product overflows") << Family::Linear << params(1e300) << "1e10" << "(unchanged)";
        QTest::newRow("sine") << Family::Sine << params(1, 1) << "1" << "(unchanged)";
        QTest::newRow("cosine") << Family::Cosine << params(1, 1) << "0" << "(unchanged)";
        QTest::newRow("tangent") << Family::Tangent << params(1, 1) << "0" << "(unchanged)";
        // clang-format on
    }
    void evaluation() {
        QFETCH(Family, family);
        QFETCH(Parameters, p);
        QFETCH(QString, x);
        QFETCH(QString, text);
        QCOMPARE(evaluationText(family, p, x).value_or(unchanged), text);
    }

    // The parameters are A, ω, φ, M in that order, so each value must equal A·f(ωx + φ) + M
    // computed with the standard library's radian functions.
    void trigonometryIsInRadians() {
        const double x = 0.5;
        QCOMPARE(*valueAt(Family::Sine, params(2, 3, 1, 4), x), 2 * std::sin(3 * x + 1) + 4);
        QCOMPARE(*valueAt(Family::Cosine, params(2, 3, 1, 4), x), 2 * std::cos(3 * x + 1) + 4);
        QCOMPARE(*valueAt(Family::Tangent, params(2, 3, 1, 4), x), 2 * std::tan(3 * x + 1) + 4);
    }

    // "1.5x" reads its leading 1.5; "1e999" overflows, so the second parameter keeps its 5; an
    // empty text and "abc" both set 0 rather than keeping the old value.
    void failedReadingKeepsTheParameter() {
        Parameters p = params(5, 5, 5, 5);
        readParameters(
            p, {QStringLiteral("1.5x"), QStringLiteral("1e999"), QString(), QStringLiteral("abc")});
        QCOMPARE(p, params(1.5, 5, 0, 0));
    }

    // Sampling runs from -s in steps of s / 10000, which gives 20001 samples when the last one
    // lands at or below s.
    void sampling_data() {
        QTest::addColumn<float>("s");
        QTest::addColumn<long>("samples");
        QTest::addColumn<double>("last");
        // The step is added again and again; its rounding decides whether a last sample
        // lands just below s or beyond it (7, 0.3). Values from an independent recount.
        QTest::newRow("10") << 10.0f << 20001L << 9.99999999999979;
        QTest::newRow("1") << 1.0f << 20001L << 0.999999999999812;
        QTest::newRow("0.3") << 0.3f << 20000L << 0.299970011919761;
        QTest::newRow("7") << 7.0f << 20000L << 6.99930000000189;
        // Both 30000 and its step of 3 are exact in binary, so the sum reaches s exactly and the
        // last sample is s itself.
        QTest::newRow("30000 reaches s") << 30000.0f << 20001L << 30000.0;
    }
    void sampling() {
        QFETCH(float, s);
        QFETCH(long, samples);
        QFETCH(double, last);
        // NaN marks the first sample as not yet seen, and -infinity lets that first x pass the
        // rising check.
        double first = NAN, lastX = NAN, previous = -INFINITY;
        bool rising = true;
        const long count = sample(Family::Linear, params(1), s, [&](double x, double y) {
            if (std::isnan(first)) first = x;
            // params(1) is y = x, so every y must equal its x and each x must be strictly larger
            // than the one before.
            rising = rising && x > previous && y == x;
            previous = lastX = x;
        });
        QCOMPARE(count, samples);
        QCOMPARE(first, -double(s));
        QVERIFY(rising);
        QCOMPARE(QString::number(lastX, 'g', 15), QString::number(last, 'g', 15));
        // The last sample must lie within one step below s: for s = 10 the step is 0.001, so the
        // last x must be above 9.999.
        QVERIFY(lastX <= s && lastX + double(s) / 10000 > s);
    }

    // A half range of 0 or below is sampled as 1: 20001 samples from -1 up to just below or at 1.
    void scaleOfZeroOrLessWorksAtOne() {
        for (float s : {0.0f, -5.0f}) {
            double low = INFINITY, high = -INFINITY;
            const long count = sample(Family::Linear, params(1), s, [&](double x, double) {
                low = std::min(low, x);
                high = std::max(high, x);
            });
            QCOMPARE(count, 20001L);
            QCOMPARE(low, -1.0);
            QVERIFY(high <= 1 && high > 0.9999);
        }
    }

    // The returned count includes samples whose y fails; the callback is only called for finite y.
    void failingSamplesAreSkipped() {
        long drawn = 0;
        double widest = 0;
        // 9e307 x overflows beyond |x| = 1.997...
        const long count = sample(Family::Linear, params(9e307), 10, [&](double x, double y) {
            ++drawn;
            widest = std::max(widest, std::fabs(x));
            QVERIFY(std::isfinite(y));
        });
        QCOMPARE(count, 20001L);
        // |x| up to about 1.997 with a step of 0.001 on both sides of 0 gives roughly 2 × 1997 ≈
        // 3994 drawn samples.
        QVERIFY(drawn > 3900 && drawn < 4100);
        QVERIFY(widest < 1.9976);
        // 10 ^ x overflows beyond x = 308.25; a negative base has no fractional powers.
        double right = -INFINITY;
        // At s = 30000 the step is 3, so the last x drawn must fall within one step below 308.25.
        sample(Family::Exponential, params(10), 30000, [&](double x, double) { right = x; });
        QVERIFY(right > 305 && right < 308.26);
        drawn = 0;
        sample(Family::Exponential, params(-2), 10, [&](double, double) { ++drawn; });
        QVERIFY(drawn < 30); // only the whole x that the summed steps hit exactly
    }

    // The exponential plot computes y only where it must: its pixels and its count of
    // samples are those of every sample computed one by one.
    void exponentialPlotSkipsNoPixel_data() {
        // onPlane says whether any sample lands on the plane: 1.0000001^x stays near 1 over [-0.3,
        // 0.3], above the top edge at y = 0.3, while at s = 1.5 the same curve crosses the plane.
        QTest::addColumn<double>("a");
        QTest::addColumn<float>("s");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("onPlane");
        const QSize plane(404, 404);
        QTest::newRow("2, 10") << 2.0 << 10.0f << plane << true;
        QTest::newRow("0.5, 10") << 0.5 << 10.0f << plane << true;
        QTest::newRow("10, 30000") << 10.0 << 30000.0f << plane << true;
        QTest::newRow("0.1, 30000") << 0.1 << 30000.0f << plane << true;
        QTest::newRow("nearly level") << 1.0000001 << 1.5f << plane << true;
        QTest::newRow("level above the plane") << 1.0000001 << 0.3f << plane << false;
        QTest::newRow("1, 1") << 1.0 << 1.0f << plane << true;
        QTest::newRow("1.5, 7, dense") << 1.5 << 7.0f << QSize(808, 808) << true;
        QTest::newRow("1e-300, 2") << 1e-300 << 2.0f << plane << true;
        QTest::newRow("1e300, 3") << 1e300 << 3.0f << plane << true;
        QTest::newRow("e, 1, one row") << std::exp(1.0) << 1.0f << QSize(404, 1) << true;
    }
    void exponentialPlotSkipsNoPixel() {
        QFETCH(double, a);
        QFETCH(float, s);
        QFETCH(QSize, size);
        QFETCH(bool, onPlane);
        // Both ways of plotting use the same scale object, so any difference comes from which
        // samples are computed.
        const PlaneScale scale(s, size.width(), size.height());
        QList<bool> expected(size.width() * size.height()), plotted(expected.size());
        const long samples = sample(Family::Exponential, params(a), s, [&](double x, double y) {
            int column, row;
            // Marks the pixel of each sample in a row-major grid; samples off the plane are
            // skipped.
            if (scale.pixel(x, y, column, row)) expected[row * size.width() + column] = true;
        });
        const long count =
            plotPixels(Family::Exponential, params(a), s, size.width(), size.height(),
                       [&](int column, int row) { plotted[row * size.width() + column] = true; });
        QCOMPARE(count, samples);
        QCOMPARE(expected.contains(true), onPlane);
        QCOMPARE(plotted, expected);
    }

    // At s = 10 on 404 pixels a unit is 20.2 pixels: (0, 4) maps to column 10·20.2 = 202 and row
    // 6·20.2 = 121.2, rounded down to 121; x = 10 maps to column 404, one past the last.
    void pixelsOfThePlane_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QPoint>("pixel");
        const QPoint outside(-1, -1);
        QTest::newRow("(0, 4)") << 0.0 << 4.0 << QPoint(202, 121);
        QTest::newRow("(-2, 0)") << -2.0 << 0.0 << QPoint(161, 202);
        QTest::newRow("top left") << -10.0 << 10.0 << QPoint(0, 0);
        QTest::newRow("just inside") << 9.999 << -9.999 << QPoint(403, 403);
        QTest::newRow("right edge") << 10.0 << 0.0 << outside;
        QTest::newRow("below") << 0.0 << -10.0 << outside;
        QTest::newRow("far above") << 0.0 << 1e300 << outside;
        QTest::newRow("far below") << 0.0 << -1e300 << outside;
        QTest::newRow("NaN") << 0.0 << double(NAN) << outside;
    }
    void pixelsOfThePlane() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QPoint, pixel);
        QPoint at(-1, -1);
        int column = -1, row = -1;
        // pixel returns false for points off the plane, leaving at at (-1, -1) to match the
        // outside rows.
        if (PlaneScale(10, 404, 404).pixel(x, y, column, row)) at = QPoint(column, row);
        QCOMPARE(at, pixel);
    }

    // Values above the range clamp to 30000, and texts reading 0 or less, none or an overflowing
    // number give 1; fractions round half to even, and a fraction that rounds to 0 (0.3, 0.5)
    // gives no value, while 1.5 and 2.5 both give 2.
    void scaleTextToScrollBar_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // 0: refused, the scroll bar keeps its value
        QTest::newRow("99999") << "99999" << 30000;
        QTest::newRow("25") << "25" << 25;
        QTest::newRow("leading number") << "12abc" << 12;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("negative") << "-5" << 1;
        QTest::newRow("letters") << "abc" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("beyond a double") << "1e999" << 1;
        QTest::newRow("0.3") << "0.3" << 0;
        QTest::newRow("0.5 to even") << "0.5" << 0;
        QTest::newRow("0.6") << "0.6" << 1;
        QTest::newRow("1.5 to even") << "1.5" << 2;
        QTest::newRow("2.5 to even") << "2.5" << 2;
    }
    void scaleTextToScrollBar() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(scrollValueFor(text).value_or(0), value);
    }

    // Strict reading accepts only a whole number, surrounding spaces allowed; lenient reading
    // takes a leading number and reads letters as 0. Both fail beyond the single-precision range,
    // which ends near 3.4e38, so 1e39 fails.
    void halfRangeReadings() {
        const float failed = -1e30f;
        QCOMPARE(strictHalfRange(QStringLiteral("10")).value_or(failed), 10.0f);
        QCOMPARE(strictHalfRange(QStringLiteral(" 0.3 ")).value_or(failed), 0.3f);
        QCOMPARE(strictHalfRange(QStringLiteral("-5")).value_or(failed), -5.0f);
        QCOMPARE(strictHalfRange(QStringLiteral("12x")).value_or(failed), failed);
        QCOMPARE(strictHalfRange(QString()).value_or(failed), failed);
        QCOMPARE(strictHalfRange(QStringLiteral("1e39")).value_or(failed), failed); // beyond single
        QCOMPARE(lenientHalfRange(QStringLiteral("12x")).value_or(failed), 12.0f);
        QCOMPARE(lenientHalfRange(QStringLiteral("abc")).value_or(failed), 0.0f);
        QCOMPARE(lenientHalfRange(QStringLiteral("1e39")).value_or(failed), failed);
        QCOMPARE(lenientHalfRange(QStringLiteral("1e999")).value_or(failed), failed);
    }

    // Four significant digits, trailing zeros dropped and never an exponent: 12345.6 becomes
    // 12350, 9.99996 rounds up to 10, negative zero prints as 0, and a value that is not finite
    // gives an empty text.
    void significantDigits_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("zero")            << 0.0           << "0";
        QTest::newRow("negative zero")   << -0.0          << "0";
        QTest::newRow("tiny")            << -0.00004      << "-0.00004";
        QTest::newRow("whole")           << 5.0           << "5";
        QTest::newRow("four digits")     << 4.851485      << "4.851";
        QTest::newRow("trailing zeros")  << -9.950495     << "-9.95";
        QTest::newRow("small")           << 0.0024752475  << "0.002475";
        QTest::newRow("large, no e")     << 12345.6       << "12350";
        QTest::newRow("largest scale")   << -30000.0      << "-30000";
        QTest::newRow("rounds up a digit") << 9.99996     << "10";
        QTest::newRow("not finite")      << double(INFINITY) << "";
        // clang-format on
    }
    void significantDigits() {
        QFETCH(double, value);
        // QTEST fetches the "text" column itself and compares it with the result.
        QTEST(significantText(value, 4), "text");
    }

    // x = column · 2s / width - s and y = s - row · 2s / height: for (404, 101) at s = 10, x = 20
    // - 10 = 10 and y = 10 - 5 = 5; at s = 0 the scale is 1, so (101, 0) gives -0.5, 1.
    void pointerOnThePlane() {
        // The plane's corners and centre at s = 10 on 404 pixels; s <= 0 works at 1.
        QCOMPARE(planePosition({0, 0}, {404, 404}, 10), QPointF(-10, 10));
        QCOMPARE(planePosition({202, 202}, {404, 404}, 10), QPointF(0, 0));
        QCOMPARE(planePosition({404, 101}, {404, 404}, 10), QPointF(10, 5));
        QCOMPARE(planePosition({101, 0}, {404, 404}, 0), QPointF(-0.5, 1));
        QCOMPARE(pointerText({0, -2.5}), QStringLiteral("x = 0 ; y = -2.5"));
    }

    // 120 units make one step, and the remainder carries over: 40 + 40 + 50 = 130 gives 1 and
    // keeps 10; adding 100 holds 110; the -100 turns back, so the 110 is dropped; the further -20
    // makes -120, one step back.
    void wheelSteps() {
        WheelSteps wheel;
        QCOMPARE(wheel.add(120), 1);
        QCOMPARE(wheel.add(-360), -3);
        QCOMPARE(wheel.add(40), 0); // a touchpad's small turns add up
        QCOMPARE(wheel.add(40), 0);
        QCOMPARE(wheel.add(50), 1);
        QCOMPARE(wheel.add(100), 0);  // 10 left over, and 100 more
        QCOMPARE(wheel.add(-100), 0); // turning back forgets what was gathered
        QCOMPARE(wheel.add(-20), -1);
        // Away from the user is a closer look: towards the minimum; Ctrl ten times.
        QCOMPARE(wheelScrollValue(10, 1, false), 9);
        QCOMPARE(wheelScrollValue(10, -2, true), 30);
        QCOMPARE(wheelScrollValue(1, 1, false), 0); // the scroll bar keeps it at 1
        QCOMPARE(wheelScrollValue(INT_MAX, -1, true), INT_MAX);
    }

    // ω and φ must each be a single UTF-16 code unit (U+03C9, U+03C6) at the start of their
    // captions, with the title written the same way.
    void greekLettersAreUnicode() {
        const FamilyInfo& sine = familyInfo(Family::Sine);
        QCOMPARE(sine.captions[1].at(0).unicode(), char16_t(0x03C9));
        QCOMPARE(sine.captions[2].at(0).unicode(), char16_t(0x03C6));
        QCOMPARE(sine.title, QString::fromUtf8("y = A Sin ( \u03C9 x + \u03C6 ) + M"));
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestGraph)
#include "test_graph.moc"
