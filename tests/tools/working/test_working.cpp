#include "evaluator.h"

#include "tools/working/figure.h"
#include "tools/working/figurebuilder.h"
#include "workspace/calculation.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <tuple>
#include <vector>

using namespace geo;
using M = Method;

namespace {

struct Case {
    Method method;
    std::vector<const char*> typed;
};

// Valid inputs for each of the 35 configurations.
const std::vector<Case> cases = {
    {M::TriangleBySides, {"3", "4", "5"}},
    {M::TriangleByAngleA, {"30", "4", "5"}},
    {M::TriangleByAngleB, {"4", "120", "5"}},
    {M::TriangleByAngleC, {"4", "5", "90"}},
    {M::RightTriangleBySides, {"3", "4", "5"}},
    {M::RightTriangleBySideAndAngle, {"3", "30"}},
    {M::EquilateralBySides, {"2"}},
    {M::EquilateralByInradius, {"1"}},
    {M::EquilateralByCircumradius, {"2"}},
    {M::RectangleBySides, {"3", "4", "3", "4"}},
    {M::RectangleByDiagonal, {"3", "5"}},
    {M::RhombusBySideAndHeight, {"5", "4"}},
    {M::RhombusByDiagonals, {"6", "8"}},
    {M::SquareBySides, {"2"}},
    {M::SquareByDiagonal, {"2"}},
    {M::SquareByInradius, {"1"}},
    {M::SquareByCircumradius, {"1.5"}},
    {M::TrapeziumByBasesAndHeight, {"6", "4", "3"}},
    {M::TrapeziumBySides, {"10", "5", "4", "5"}},
    {M::CircleByRadius, {"1"}},
    {M::CircleByDiameter, {"3"}},
    {M::SectorByRadiusAndAngle, {"2", "90"}},
    {M::CuboidBySides, {"2", "3", "4"}},
    {M::CubeBySides, {"2"}},
    {M::CylinderByRadius, {"1", "1"}},
    {M::CylinderByDiameter, {"2", "3"}},
    {M::ConeByRadiusAndHeight, {"3", "4"}},
    {M::ConeByDiameterAndHeight, {"6", "4"}},
    {M::ConeByRadiusAndGeneratrix, {"3", "5"}},
    {M::ConeByDiameterAndGeneratrix, {"6", "5"}},
    {M::ConeByHeightAndGeneratrix, {"4", "5"}},
    {M::FrustumByHeight, {"1", "2", "1"}},
    {M::FrustumByGeneratrix, {"1", "4", "5"}},
    {M::GlobeByRadius, {"3"}},
    {M::GlobeByDiameter, {"6"}},
    // Odd but valid: a completed right triangle, a side that overflows nothing, tiny sides.
    {M::RightTriangleBySides, {"3", "4", ""}},
    {M::TriangleBySides, {"1e-7", "2e-7", "2.5e-7"}},
    {M::TriangleByAngleA, {"179.9", "1000000", "1"}},
};

// A calculation as the main window runs it: the texts typed into slots 0, 1, ... in order
// (an empty one not typed), then Calculate.
std::unique_ptr<Calculation> calculated(Method method, const std::vector<QString>& typed) {
    auto calculation = std::make_unique<Calculation>(method);
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (!typed[i].isEmpty()) calculation->setInputText(int(i), typed[i]);
    calculation->calculate();
    return calculation;
}

std::unique_ptr<Calculation> calculated(const Case& c) {
    std::vector<QString> typed;
    for (const char* t : c.typed)
        typed.push_back(QString::fromUtf8(t));
    return calculated(c.method, typed);
}

std::unique_ptr<Calculation> calculated(int method, const QStringList& typed) {
    return calculated(Method(method), std::vector<QString>(typed.cbegin(), typed.cend()));
}

std::vector<double> sideLengths(const drawing::Path& face) {
    std::vector<double> out;
    for (const QLineF& s : drawing::segments(face))
        out.push_back(s.length());
    return out;
}

// Every character 7 px wide, 14 px tall.
QSizeF evenMeasure(const QString& t) {
    return QSizeF(7.0 * t.size(), 14);
}

// Uneven widths, so that texts of one length differ in size.
QSizeF unevenMeasure(const QString& t) {
    double width = 0;
    for (const QChar c : t)
        width += 5 + c.unicode() % 7;
    return QSizeF(width, 13);
}

double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// How far `p` is from the box (0 inside it).
double distance(const QRectF& box, QPointF p) {
    return distance(p, QPointF(std::clamp(p.x(), box.left(), box.right()),
                               std::clamp(p.y(), box.top(), box.bottom())));
}

// What every placement of labels keeps to: no label touches a line of the figure (`lines`)
// or another label; each label is written next to its anchor, within one and a half of its
// lines, or else has a leader from its anchor to within a few pixels of its box. (A leader
// may pass over a label placed close to the same anchor.)
void checkPlacement(const std::vector<drawing::PlacedLabel>& labels,
                    const std::vector<QLineF>& lines, const std::vector<QLineF>& leaders) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QRectF box = labels[i].box;
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            QVERIFY2(!box.intersects(labels[j].box),
                     qPrintable(labels[i].text + QLatin1String(" / ") + labels[j].text));
        for (const QLineF& line : lines)
            QVERIFY2(!drawing::boxTouchesLine(box, line), qPrintable(labels[i].text));
        const QPointF anchor = labels[i].anchor;
        if (distance(box, anchor) <= 1.5 * box.height()) continue;
        const bool led = std::any_of(leaders.begin(), leaders.end(), [&](const QLineF& l) {
            return distance(l.p1(), anchor) < 1e-9 && distance(box, l.p2()) <= 3;
        });
        QVERIFY2(led, qPrintable(labels[i].text + QLatin1String(" is away from its anchor "
                                                                "without a leader")));
    }
}

// An angle label's value: "36.8699°" gives 36.8699; NaN when it is no number.
double angleValue(const QString& text) {
    bool ok = false;
    const double v = text.chopped(text.endsWith(QChar(0xb0)) ? 1 : 0).toDouble(&ok);
    return ok ? v : std::nan("");
}

// What every drawn triangle keeps to: three angles, each finite and strictly between 0° and
// 180°, that sum to 180° within the rounding of their labels and are the angles of the face
// drawn (counter-clockwise); the angle typed, at its corner `givenAt` (0 for A, 1 for B, 2 for
// C; -1 when none is typed), is labelled with its typed value. Empty when all holds, else the
// fault.
QString triangleAngleFault(const Working& working, int givenAt = -1, double given = 0) {
    const drawing::Figure figure = drawing::buildFigure(working);
    if (figure.empty()) return QStringLiteral("nothing drawn");
    if (figure.angles.size() != 3) return QStringLiteral("not three angles");
    QStringList texts;
    double sum = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const drawing::AngleMark& mark = figure.angles[i];
        texts << mark.text;
        const double v = angleValue(mark.text);
        if (!(std::isfinite(v) && v > 0 && v < 180))
            return mark.text + QLatin1String(" is no angle");
        sum += v;
        const QPointF u = drawing::unit(mark.from - mark.vertex);
        const QPointF w = drawing::unit(mark.to - mark.vertex);
        const double drawn =
            std::atan2(u.x() * w.y() - u.y() * w.x(), u.x() * w.x() + u.y() * w.y()) /
            drawing::degree;
        if (!(std::abs(drawn - v) <= 1e-3 + 5e-6 * v))
            return QStringLiteral("%1 drawn as %2°").arg(mark.text).arg(drawn, 0, 'g', 9);
        if (int(i) == givenAt && !(std::abs(v - given) <= 5e-6 * given))
            return QStringLiteral("%1 typed, %2 shown").arg(given, 0, 'g', 9).arg(mark.text);
    }
    // Each label is off by at most half a unit of its sixth digit.
    if (!(std::abs(sum - 180) <= 1.5e-3))
        return texts.join(QLatin1String(" + ")) + QStringLiteral(" = %1").arg(sum, 0, 'g', 9);
    return {};
}

} // namespace

class TestWorking : public QObject {
    Q_OBJECT
private slots:
    void everyResultHasAStepThatEvaluatesToIt_data();
    void everyResultHasAStepThatEvaluatesToIt();
    void failuresNameTheCondition_data();
    void failuresNameTheCondition();
    void verdictsShowTheirTest();
    void aFormulaThatCannotBeComputedIsNoted();
    void triangleIsDrawnToScale();
    void failedFiguresDrawNothing();
    void flatAndTinyTrianglesHaveTheirOwnAngles_data();
    void flatAndTinyTrianglesHaveTheirOwnAngles();
    void randomTrianglesHaveSoundAngles();
    void anglesOfTinyAndHugeFiguresKeepTheirArcs_data();
    void anglesOfTinyAndHugeFiguresKeepTheirArcs();
    void verdictLinesAgreeWithTheVerdictShown_data();
    void verdictLinesAgreeWithTheVerdictShown();
    void trianglesDrawTheSidesWorkedOut_data();
    void trianglesDrawTheSidesWorkedOut();
    void roundFiguresAreDrawnFromTheirSlotOrRadius_data();
    void roundFiguresAreDrawnFromTheirSlotOrRadius();
    void solidsAreLabelledFromTheirSlotsAndFields_data();
    void solidsAreLabelledFromTheirSlotsAndFields();
    void labelsKeepClearOfEachOtherAndTheLines_data();
    void labelsKeepClearOfEachOtherAndTheLines();
    void placementAvoidsObstacles();
    void crowdedPlacementKeepsClear();
    void paperLayoutIsTheScreensScaled_data();
    void paperLayoutIsTheScreensScaled();
    void sameFigureMeansEveryBit();
    void extremeMeasuresDrawASketchOrNothing_data();
    void extremeMeasuresDrawASketchOrNothing();
};

void TestWorking::everyResultHasAStepThatEvaluatesToIt_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(cases.size()); ++i) {
        const Configuration& c = configuration(cases[std::size_t(i)].method);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3")
                                     .arg(i)
                                     .arg(QString::fromUtf8(variantInfo(variantOf(c.id)).entry),
                                          QString::fromUtf8(c.method))))
            << i;
    }
}

void TestWorking::everyResultHasAStepThatEvaluatesToIt() {
    QFETCH(int, row);
    const auto sheet = calculated(cases[std::size_t(row)]);
    const Working& w = sheet->working();
    QVERIFY(w.calculated());
    QCOMPARE(w.lines().value(0), sheet->title());
    QVERIFY(w.lines().value(1).startsWith(QLatin1String("Given: ")));

    int shown = 0;
    for (int f = 0; f < fieldCount; ++f) {
        const FieldInfo& info = fieldInfo(Field(f));
        const QString caption = sheet->result(Field(f)).caption;
        const QString prefix = QString::fromUtf8(info.prefix);
        if (prefix.isEmpty() || caption == QLatin1String(info.idle)) continue;
        QVERIFY(caption.startsWith(prefix));
        ++shown;
        const QString value = caption.mid(prefix.size());
        bool found = false;
        for (const WorkingStep& s : w.steps())
            found = found || (s.field == Field(f) && s.value == value &&
                              s.name + QLatin1Char('=') == prefix);
        QVERIFY2(found, qPrintable(caption + QLatin1String(" has no step in\n") +
                                   w.lines().join(QLatin1Char('\n'))));
    }
    QVERIFY(shown > 0);
    for (const WorkingStep& s : w.steps()) {
        const auto read = Evaluator::evaluate(s.numbers);
        QVERIFY2(read, qPrintable(QLatin1String("unreadable: ") + s.text()));
        QVERIFY2(closeTo(*read, s.value.toDouble()),
                 qPrintable(s.text() + QLatin1String(" reads ") + QString::number(*read, 'g', 17)));
        QVERIFY(w.lines().contains(s.text()));
    }
    // A failed run draws nothing, even with the completed hypotenuse shown.
    QCOMPARE(drawing::buildFigure(w).empty(), w.failed());
}

void TestWorking::failuresNameTheCondition_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("condition");
    QTest::newRow("flat triangle") << int(M::TriangleBySides) << QStringList{"1", "2", "3"}
                                   << "Condition: a + b > c: 1 + 2 > 3 does not hold";
    QTest::newRow("angle too wide") << int(M::TriangleByAngleA) << QStringList{"200", "2", "3"}
                                    << "Condition: A < 180: 200 < 180 does not hold";
    QTest::newRow("right triangle too long")
        << int(M::RightTriangleBySides) << QStringList{"1", "1", "5"}
        << "Condition: c ≥ a + b: 5 ≥ 1 + 1 holds";
    QTest::newRow("cone with a short generatrix")
        << int(M::ConeByRadiusAndGeneratrix) << QStringList{"5", "5"}
        << "Condition: r ≥ l: 5 ≥ 5 holds";
    QTest::newRow("frustum upside down") << int(M::FrustumByHeight) << QStringList{"2", "2", "1"}
                                         << "Condition: r < R: 2 < 2 does not hold";
}

void TestWorking::failuresNameTheCondition() {
    QFETCH(int, method);
    QFETCH(QStringList, typed);
    QFETCH(QString, condition);
    const auto sheet = calculated(method, typed);
    const Working& w = sheet->working();
    QVERIFY(w.failed());
    QVERIFY2(w.lines().contains(condition), qPrintable(w.lines().join(QLatin1Char('\n'))));
    QVERIFY(w.steps().empty());
    QVERIFY(drawing::buildFigure(w).empty());
}

void TestWorking::verdictsShowTheirTest() {
    const auto right = calculated({M::TriangleBySides, {"3", "4", "5"}});
    QVERIFY2(right->working().lines().contains(
                 QStringLiteral("RightTriangle, since a² + b² = c²: 3^2 + 4^2 = 5^2 holds")),
             qPrintable(right->working().lines().join(QLatin1Char('\n'))));
    // The isosceles rule takes the verdict back, and its test with it.
    const auto isosceles = calculated({M::TriangleBySides, {"7", "7", "9.899494936611665"}});
    QCOMPARE(isosceles->result(Field::Determine).caption, QStringLiteral("Determine*"));
    for (const QString& line : isosceles->working().lines())
        QVERIFY(!line.contains(QLatin1String("since")));
}

void TestWorking::aFormulaThatCannotBeComputedIsNoted() {
    // The generatrix is shorter than R - r: the height's root has no value.
    const auto sheet = calculated({M::FrustumByGeneratrix, {"1", "4", "2"}});
    QCOMPARE(sheet->title(), QStringLiteral("Frustum of a Cone"));
    QVERIFY(sheet->working().lines().contains(
        QStringLiteral("h is not computed: √(2^2 − (4 − 1)^2) has no value")));
    QVERIFY(drawing::buildFigure(sheet->working()).empty());
}

void TestWorking::triangleIsDrawnToScale() {
    const auto sheet = calculated({M::TriangleByAngleC, {"3", "4", "90"}});
    const drawing::Figure figure = drawing::buildFigure(sheet->working());
    QCOMPARE(figure.paths.size(), std::size_t(1));
    std::vector<double> sides = sideLengths(figure.paths.front());
    std::sort(sides.begin(), sides.end());
    QCOMPARE(sides.size(), std::size_t(3));
    QVERIFY(std::abs(sides[0] / sides[2] - 0.6) < 1e-12);
    QVERIFY(std::abs(sides[1] / sides[2] - 0.8) < 1e-12);
    // The labels are the measures, the angles the figure's own.
    QStringList texts;
    for (const auto& l : figure.labels)
        texts << l.text;
    QVERIFY(texts.contains(QStringLiteral("c = 5")));
    QStringList angles;
    for (const auto& a : figure.angles)
        angles << a.text;
    angles.sort();
    QCOMPARE(angles, (QStringList{"36.8699°", "53.1301°", "90°"}));
}

// A side that is neither typed nor a result field is drawn all the same: the third side
// worked out from an angle, the leg of a right triangle by side and angle.
void TestWorking::trianglesDrawTheSidesWorkedOut_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("angle A") << int(M::TriangleByAngleA) << QStringList{"60", "2", "2"}
                             << QStringList{"a = 2", "b = 2", "c = 2"};
    QTest::newRow("angle B") << int(M::TriangleByAngleB) << QStringList{"3", "90", "4"}
                             << QStringList{"a = 3", "b = 5", "c = 4"};
    QTest::newRow("side and angle") << int(M::RightTriangleBySideAndAngle) << QStringList{"3", "30"}
                                    << QStringList{"a = 3", "b = 5.19615", "c = 6"};
}

void TestWorking::trianglesDrawTheSidesWorkedOut() {
    QFETCH(int, method);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, labels);
    const auto sheet = calculated(method, typed);
    const drawing::Figure figure = drawing::buildFigure(sheet->working());
    QCOMPARE(figure.paths.size(), std::size_t(1));
    QStringList texts;
    for (const auto& l : figure.labels)
        texts << l.text;
    texts.sort();
    QCOMPARE(texts, labels);
}

void TestWorking::failedFiguresDrawNothing() {
    Working never;
    QVERIFY(drawing::buildFigure(never).empty());
    const auto flat = calculated({M::TriangleBySides, {"1", "2", "3"}});
    QVERIFY(drawing::buildFigure(flat->working()).empty());
}

// Needle-like and tiny triangles, where the law of cosines loses the angles: each is drawn
// with angles that are its own (where `angles` is given, exactly those labels).
void TestWorking::flatAndTinyTrianglesHaveTheirOwnAngles_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("givenAt"); // the corner of the angle typed, -1 for none
    QTest::addColumn<QStringList>("angles");
    QTest::newRow("needle by angle C")
        << int(M::TriangleByAngleC) << QStringList{"0.00324088", "40746.1", "4.18969"} << 2
        << QStringList{};
    QTest::newRow("almost straight angle B")
        << int(M::TriangleByAngleB) << QStringList{"1", "179.9999", "1"} << 1
        << QStringList{"179.9999°", "5E-05°", "5E-05°"};
    QTest::newRow("tiny equilateral")
        << int(M::TriangleBySides) << QStringList{"1e-300", "1e-300", "1e-300"} << -1
        << QStringList{"60°", "60°", "60°"};
    QTest::newRow("tiny equilateral by sides")
        << int(M::EquilateralBySides) << QStringList{"1e-300"} << -1
        << QStringList{"60°", "60°", "60°"};
    QTest::newRow("tiny right triangle")
        << int(M::TriangleBySides) << QStringList{"3e-160", "4e-160", "5e-160"} << -1
        << QStringList{"36.8699°", "53.1301°", "90°"};
    QTest::newRow("tiny right triangle by side and angle")
        << int(M::RightTriangleBySideAndAngle) << QStringList{"3e-160", "36.87"} << 0
        << QStringList{"36.87°", "53.13°", "90°"};
}

void TestWorking::flatAndTinyTrianglesHaveTheirOwnAngles() {
    QFETCH(int, method);
    QFETCH(QStringList, typed);
    QFETCH(int, givenAt);
    QFETCH(QStringList, angles);
    const auto sheet = calculated(method, typed);
    QVERIFY(!sheet->working().failed());
    // The angle typed is the first of the slots that is no side.
    const double given =
        givenAt < 0 ? 0
                    : typed[method == int(M::RightTriangleBySideAndAngle) ? 1 : givenAt].toDouble();
    const QString fault = triangleAngleFault(sheet->working(), givenAt, given);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    if (angles.isEmpty()) return;
    QStringList drawn;
    for (const auto& a : drawing::buildFigure(sheet->working()).angles)
        drawn << a.text;
    drawn.sort();
    angles.sort();
    QCOMPARE(drawn, angles);
}

// Seeded random triangles of every method of the family, measures from 0.001 to 10^6 spread
// evenly over the decades and many of them needle-like: each one calculated is drawn, with
// sound angles.
void TestWorking::randomTrianglesHaveSoundAngles() {
    std::mt19937 random(31);
    const auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    const auto length = [&] { return std::pow(10.0, uniform(-3, 6)); };
    // Near 0 or near the limit as often as in between.
    const auto angle = [&](double limit) {
        const double small = std::pow(10.0, uniform(-3, std::log10(limit / 2)));
        return uniform(0, 1) < 0.5 ? small : limit - small;
    };
    const auto text = [](double v) { return QString::number(v, 'g', 9); };
    const Method methods[] = {
        M::TriangleBySides,    M::TriangleByAngleA,      M::TriangleByAngleB,
        M::TriangleByAngleC,   M::RightTriangleBySides,  M::RightTriangleBySideAndAngle,
        M::EquilateralBySides, M::EquilateralByInradius, M::EquilateralByCircumradius};
    int drawn = 0;
    QStringList faults;
    for (int run = 0; run < 4000; ++run) {
        const Method method = methods[run % std::size(methods)];
        QStringList typed;
        int givenAt = -1, givenSlot = -1; // the corner and the slot of the angle typed
        switch (method) {
        case M::TriangleBySides:
        case M::RightTriangleBySides: {
            // Two sides, and a third anywhere between their difference and their sum, often
            // a hair away from either end.
            const double a = length(), b = length();
            const double lo = std::abs(a - b), hi = a + b;
            const double t = std::pow(10.0, uniform(-9, 0));
            const double c = run % 3 == 0   ? lo + (hi - lo) * t
                             : run % 3 == 1 ? hi - (hi - lo) * t
                                            : uniform(lo, hi);
            typed << text(a) << text(b) << text(c);
            break;
        }
        case M::TriangleByAngleA:
            typed << text(angle(180)) << text(length()) << text(length());
            givenAt = givenSlot = 0;
            break;
        case M::TriangleByAngleB:
            typed << text(length()) << text(angle(180)) << text(length());
            givenAt = givenSlot = 1;
            break;
        case M::TriangleByAngleC:
            typed << text(length()) << text(length()) << text(angle(180));
            givenAt = givenSlot = 2;
            break;
        case M::RightTriangleBySideAndAngle:
            typed << text(length()) << text(angle(90));
            givenAt = 0;
            givenSlot = 1;
            break;
        default:
            typed << text(length());
            break;
        }
        const auto sheet = calculated(int(method), typed);
        if (sheet->working().failed()) continue; // no triangle after all
        ++drawn;
        const double given = givenSlot >= 0 ? typed[givenSlot].toDouble() : 0;
        const QString fault = triangleAngleFault(sheet->working(), givenAt, given);
        if (!fault.isEmpty())
            faults << QStringLiteral("%1 (method %2: %3)")
                          .arg(fault)
                          .arg(int(method))
                          .arg(typed.join(QLatin1String("; ")));
    }
    QVERIFY2(
        faults.isEmpty(),
        qPrintable(QStringLiteral("%1 of %2 faulty, among them:\n").arg(faults.size()).arg(drawn) +
                   faults.mid(0, 10).join(QLatin1Char('\n'))));
    QVERIFY2(drawn > 3000, qPrintable(QString::number(drawn)));
}

// An equilateral triangle laid out at any size: each arc spans its 60°, whatever the units
// of the figure (a full circle has its ends together).
void TestWorking::anglesOfTinyAndHugeFiguresKeepTheirArcs_data() {
    QTest::addColumn<QString>("side");
    for (const char* side : {"1e-300", "1e-20", "1", "1e300"})
        QTest::newRow(side) << QString::fromLatin1(side);
}

void TestWorking::anglesOfTinyAndHugeFiguresKeepTheirArcs() {
    QFETCH(QString, side);
    const auto sheet = calculated(int(M::EquilateralBySides), {side});
    const drawing::Figure figure = drawing::buildFigure(sheet->working());
    QCOMPARE(figure.angles.size(), std::size_t(3));
    const drawing::Layout layout =
        drawing::layoutFigure(figure, QRectF(0, 0, 400, 300), evenMeasure);
    int arcs = 0;
    for (const drawing::Path& p : layout.paths) {
        if (p.stroke != drawing::Stroke::Mark || p.points.size() <= 2) continue; // a leader
        ++arcs;
        double length = 0;
        for (const QLineF& s : drawing::segments(p))
            length += s.length();
        // The chord of a 60° arc is 3 / π of its length.
        const double chord = distance(p.points.front(), p.points.back());
        QVERIFY2(std::abs(chord / length - 3 / std::numbers::pi) < 0.01,
                 qPrintable(QString::number(chord / length)));
    }
    QCOMPARE(arcs, 3);
}

// The verdict's lines on the working sheet name the verdict the window shows, and only
// comparisons that hold: sides so small that their squares underflow are compared scaled.
void TestWorking::verdictLinesAgreeWithTheVerdictShown_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("tiny equilateral")
        << QStringList{"1e-300", "1e-300", "1e-300"} << "EquilateralTriangle"
        << QStringList{"EquilateralTriangle, since a = b: 1E-300 = 1E-300 holds",
                       "EquilateralTriangle, since c = b: 1E-300 = 1E-300 holds"};
    // A base far below the last digit of the legs' squares: the comparisons of both legs
    // hold as doubles; a triangle has one right angle, and the first one names it.
    QTest::newRow("needle, two right angles in rounding")
        << QStringList{"1e-9", "1", "1"} << "RightTriangle"
        << QStringList{"RightTriangle, since a² + b² = c²: 1E-09^2 + 1^2 = 1^2 holds"};
}

void TestWorking::verdictLinesAgreeWithTheVerdictShown() {
    QFETCH(QStringList, typed);
    QFETCH(QString, verdict);
    QFETCH(QStringList, lines);
    const auto sheet = calculated(int(M::TriangleBySides), typed);
    QCOMPARE(sheet->result(Field::Determine).caption, verdict);
    QStringList shown;
    for (const QString& line : sheet->working().lines())
        if (line.contains(QLatin1String(", since "))) shown << line;
    QCOMPARE(shown, lines);
}

// The drawings of the globe and the circle read their measures by slot and by field: the
// radius typed, or the radius field worked out from the diameter typed; the label names what
// was typed.
void TestWorking::roundFiguresAreDrawnFromTheirSlotOrRadius_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QString>("label");
    QTest::newRow("radius") << int(M::GlobeByRadius) << "3" << 3.0 << "r = 3";
    QTest::newRow("diameter") << int(M::GlobeByDiameter) << "7" << 3.5 << "d = 7";
    QTest::newRow("circle radius") << int(M::CircleByRadius) << "2" << 2.0 << "r = 2";
    QTest::newRow("circle diameter") << int(M::CircleByDiameter) << "5" << 2.5 << "d = 5";
}

void TestWorking::roundFiguresAreDrawnFromTheirSlotOrRadius() {
    QFETCH(int, method);
    QFETCH(QString, typed);
    QFETCH(double, radius);
    QFETCH(QString, label);
    const auto sheet = calculated(method, {typed});
    QVERIFY(sheet->working().input(0).has_value());
    QVERIFY(!sheet->working().input(1));
    const drawing::Figure figure = drawing::buildFigure(sheet->working());
    QVERIFY(!figure.empty());
    const drawing::Path& outline = figure.paths.front();
    QCOMPARE(outline.stroke, drawing::Stroke::Face);
    for (const QPointF& p : outline.points)
        QVERIFY(qAbs(std::hypot(p.x(), p.y()) - radius) < 1e-9);
    QCOMPARE(figure.labels.size(), std::size_t(1));
    QCOMPARE(figure.labels.front().text, label);
}

// The solids' drawings read each measure from its input slot or from the result field that
// shows it: a height, radius or generatrix worked out by the solver is labelled with the
// field's value, a diameter typed is halved into the radius drawn.
void TestWorking::solidsAreLabelledFromTheirSlotsAndFields_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("cuboid") << int(M::CuboidBySides) << QStringList{"2", "3", "4"}
                            << QStringList{"a = 2", "b = 3", "h = 4"};
    QTest::newRow("cylinder by radius") << int(M::CylinderByRadius) << QStringList{"1.5", "3"}
                                        << QStringList{"h = 3", "r = 1.5", "r = 1.5"};
    QTest::newRow("cylinder by diameter") << int(M::CylinderByDiameter) << QStringList{"2", "3"}
                                          << QStringList{"d = 2", "h = 3", "r = 1"};
    QTest::newRow("cone by radius and height")
        << int(M::ConeByRadiusAndHeight) << QStringList{"3", "4"}
        << QStringList{"h = 4", "l = 5", "r = 3"};
    QTest::newRow("cone by diameter and height")
        << int(M::ConeByDiameterAndHeight) << QStringList{"6", "4"}
        << QStringList{"h = 4", "l = 5", "r = 3"};
    QTest::newRow("cone by radius and generatrix")
        << int(M::ConeByRadiusAndGeneratrix) << QStringList{"5", "13"}
        << QStringList{"h = 12", "l = 13", "r = 5"};
    QTest::newRow("cone by diameter and generatrix")
        << int(M::ConeByDiameterAndGeneratrix) << QStringList{"10", "13"}
        << QStringList{"h = 12", "l = 13", "r = 5"};
    QTest::newRow("cone by height and generatrix")
        << int(M::ConeByHeightAndGeneratrix) << QStringList{"4", "5"}
        << QStringList{"h = 4", "l = 5", "r = 3"};
    QTest::newRow("frustum by height") << int(M::FrustumByHeight) << QStringList{"1", "4", "4"}
                                       << QStringList{"R = 4", "h = 4", "l = 5", "r = 1"};
    QTest::newRow("frustum by generatrix")
        << int(M::FrustumByGeneratrix) << QStringList{"1", "4", "5"}
        << QStringList{"R = 4", "h = 4", "l = 5", "r = 1"};
}

void TestWorking::solidsAreLabelledFromTheirSlotsAndFields() {
    QFETCH(int, method);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, labels);
    const auto sheet = calculated(method, typed);
    const drawing::Figure figure = drawing::buildFigure(sheet->working());
    QVERIFY(!figure.empty());
    QStringList drawn;
    for (const auto& label : figure.labels)
        drawn << label.text;
    drawn.sort();
    QCOMPARE(drawn, labels);
}

void TestWorking::labelsKeepClearOfEachOtherAndTheLines_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<bool>("uneven"); // texts of one length differ in width
    const auto at = [](QSizeF size) { return QRectF(QPointF(0, 0), size); };
    QTest::newRow("3 4 5") << int(M::TriangleBySides) << QStringList{"3", "4", "5"}
                           << at({400, 300}) << false;
    QTest::newRow("very flat") << int(M::TriangleBySides) << QStringList{"10", "10", "19.999"}
                               << at({400, 300}) << false;
    QTest::newRow("needle 1 : 10^6")
        << int(M::TriangleBySides) << QStringList{"1000000", "1000000", "1"} << at({400, 300})
        << false;
    QTest::newRow("wide angle, 1 : 10^6")
        << int(M::TriangleByAngleA) << QStringList{"179.9", "1000000", "1"} << at({300, 400})
        << false;
    QTest::newRow("small window") << int(M::TrapeziumBySides) << QStringList{"10", "5", "4", "5"}
                                  << at({240, 200}) << false;
    QTest::newRow("sector") << int(M::SectorByRadiusAndAngle) << QStringList{"2", "1"}
                            << at({400, 300}) << false;
    QTest::newRow("frustum") << int(M::FrustumByHeight) << QStringList{"1", "2", "1"}
                             << at({400, 300}) << false;
    QTest::newRow("flat cuboid") << int(M::CuboidBySides) << QStringList{"1000", "1", "0.001"}
                                 << at({400, 300}) << false;
    // Every configuration, at the sizes a window, a page and a small sheet give, away from
    // the origin.
    for (int i = 0; i < int(cases.size()); ++i) {
        const Case& c = cases[std::size_t(i)];
        if (drawing::buildFigure(calculated(c)->working()).empty()) continue; // nothing drawn
        QStringList typed;
        for (const char* t : c.typed)
            typed << QString::fromUtf8(t);
        for (const QSizeF size : {QSizeF(240, 200), QSizeF(400, 300), QSizeF(300, 400),
                                  QSizeF(560, 383), QSizeF(752, 452.5)})
            for (const bool uneven : {false, true})
                QTest::addRow("case %d, %gx%g%s", i, size.width(), size.height(),
                              uneven ? ", uneven" : "")
                    << int(c.method) << typed << QRectF(QPointF(12, 30), size) << uneven;
    }
}

void TestWorking::labelsKeepClearOfEachOtherAndTheLines() {
    QFETCH(int, method);
    QFETCH(QStringList, typed);
    QFETCH(QRectF, area);
    QFETCH(bool, uneven);
    const auto sheet = calculated(method, typed);
    const drawing::Figure figure = drawing::buildFigure(sheet->working());
    QVERIFY(!figure.empty());
    const drawing::Layout layout =
        drawing::layoutFigure(figure, area, uneven ? drawing::Measure(unevenMeasure) : evenMeasure);
    QCOMPARE(layout.labels.size(), figure.labels.size() + figure.angles.size());
    // The leaders are the marks of two points (an arc has more); every other path is a line
    // of the figure.
    std::vector<QLineF> lines, leaders;
    for (const drawing::Path& p : layout.paths) {
        if (p.stroke == drawing::Stroke::Mark && p.points.size() == 2)
            leaders.emplace_back(p.points[0], p.points[1]);
        else
            for (const QLineF& s : drawing::segments(p))
                lines.push_back(s);
    }
    for (const drawing::PlacedLabel& label : layout.labels)
        QVERIFY2(area.contains(label.box), qPrintable(label.text));
    checkPlacement(layout.labels, lines, leaders);
}

void TestWorking::placementAvoidsObstacles() {
    // Two labels asking for the same spot on a line: both move off it and apart.
    const std::vector<QLineF> lines{QLineF(0, 100, 300, 100), QLineF(150, 0, 150, 200)};
    const std::vector<drawing::LabelRequest> requests{{"first", {150, 100}, {0, -1}},
                                                      {"second", {150, 100}, {0, -1}},
                                                      {"third", {150, 100}, {0, -1}}};
    const drawing::Measure measure = [](const QString& t) { return QSizeF(7.0 * t.size(), 14); };
    std::vector<QLineF> leaders;
    const auto placed = drawing::placeLabels(requests, lines, measure, &leaders);
    QCOMPARE(placed.size(), std::size_t(3));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (const QLineF& l : lines)
            QVERIFY(!drawing::boxTouchesLine(placed[i].box, l));
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            QVERIFY(!placed[i].box.intersects(placed[j].box));
    }
    // The first stays next to its anchor, upwards, with no leader.
    QVERIFY(placed[0].box.bottom() <= 100 && placed[0].box.bottom() > 90);
    for (const QLineF& l : leaders)
        QVERIFY(!drawing::boxTouchesLine(placed[0].box, l));
}

void TestWorking::crowdedPlacementKeepsClear() {
    // Crowded random scenes: many lines, labels sharing anchors, some pushed far off.
    std::mt19937 random(24);
    std::uniform_real_distribution<double> x(0, 600), y(0, 400), turn(-1, 1);
    std::uniform_int_distribution<int> count(1, 12), length(1, 12), lineCount(0, 160);
    int ledAway = 0;
    for (int scene = 0; scene < 60; ++scene) {
        std::vector<QLineF> lines;
        for (int i = lineCount(random); i > 0; --i) {
            const QPointF a(x(random), y(random));
            lines.emplace_back(a, a + QPointF(turn(random), turn(random)) * 80);
        }
        std::vector<drawing::LabelRequest> requests;
        for (int i = count(random); i > 0; --i) {
            const QPointF at = i % 3 == 0 && !requests.empty() ? requests.back().anchor
                                                               : QPointF(x(random), y(random));
            requests.push_back({QString(length(random), QLatin1Char('m' + i % 3)), at,
                                QPointF(turn(random), turn(random))});
        }
        std::vector<QLineF> leaders;
        const auto placed = drawing::placeLabels(requests, lines, unevenMeasure, &leaders);
        QCOMPARE(placed.size(), requests.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            QCOMPARE(placed[i].text, requests[i].text);
            QCOMPARE(placed[i].box.size(), unevenMeasure(requests[i].text));
        }
        checkPlacement(placed, lines, leaders);
        if (QTest::currentTestFailed()) {
            qWarning("scene %d", scene);
            return;
        }
        ledAway += int(leaders.size());
    }
    QVERIFY(ledAway > 0); // the scenes are crowded enough to push some labels away
}

void TestWorking::paperLayoutIsTheScreensScaled_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<double>("unit");
    const struct {
        const char* name;
        Method method;
        QStringList typed;
    } figures[] = {{"triangle", M::TriangleBySides, {"3", "4", "5"}},
                   {"narrow triangle", M::TriangleBySides, {"1", "10", "10.5"}},
                   {"sector", M::SectorByRadiusAndAngle, {"2", "75"}},
                   {"frustum", M::FrustumByHeight, {"1", "2", "1"}}};
    // A PDF at 300 dpi, a printer at 1200 dpi.
    for (const auto& f : figures)
        for (const double unit : {3.125, 12.5})
            QTest::addRow("%s at %g", f.name, unit) << int(f.method) << f.typed << unit;
}

// On paper every size of the drawing grows with the device's unit, the fixed ones (arcs,
// gaps, margins) as much as the fitted ones: the page is the screen's layout, scaled.
void TestWorking::paperLayoutIsTheScreensScaled() {
    QFETCH(int, method);
    QFETCH(QStringList, typed);
    QFETCH(double, unit);
    const drawing::Figure figure = drawing::buildFigure(calculated(method, typed)->working());
    QVERIFY(!figure.empty());
    const QRectF area(12, 30, 560, 383);
    const drawing::Layout screen = drawing::layoutFigure(figure, area, evenMeasure);
    const drawing::Layout paper = drawing::layoutFigure(
        figure, QRectF(area.topLeft() * unit, area.size() * unit),
        [unit](const QString& t) { return evenMeasure(t) * unit; }, unit);
    const auto same = [unit](QPointF onScreen, QPointF onPaper) {
        return distance(onScreen * unit, onPaper) < 1e-6 * unit;
    };
    QCOMPARE(paper.paths.size(), screen.paths.size());
    for (std::size_t i = 0; i < screen.paths.size(); ++i) {
        QCOMPARE(paper.paths[i].points.size(), screen.paths[i].points.size());
        for (std::size_t k = 0; k < screen.paths[i].points.size(); ++k)
            QVERIFY2(same(screen.paths[i].points[k], paper.paths[i].points[k]),
                     qPrintable(QStringLiteral("path %1, point %2").arg(i).arg(k)));
    }
    QCOMPARE(paper.labels.size(), screen.labels.size());
    for (std::size_t i = 0; i < screen.labels.size(); ++i) {
        QVERIFY2(same(screen.labels[i].box.topLeft(), paper.labels[i].box.topLeft()) &&
                     same(screen.labels[i].box.bottomRight(), paper.labels[i].box.bottomRight()),
                 qPrintable(screen.labels[i].text));
    }
}

void TestWorking::sameFigureMeansEveryBit() {
    // The drawing keeps its picture while the figure is the same: a repeated Calculate is,
    // other values or a point moved by far less than QPointF's fuzzy comparison are not.
    const drawing::Figure figure =
        drawing::buildFigure(calculated({M::TriangleBySides, {"3", "4", "5"}})->working());
    QVERIFY(drawing::sameFigure(
        figure,
        drawing::buildFigure(calculated({M::TriangleBySides, {"3", "4", "5"}})->working())));
    QVERIFY(!drawing::sameFigure(
        figure,
        drawing::buildFigure(calculated({M::TriangleBySides, {"3", "4", "6"}})->working())));
    drawing::Figure moved = figure;
    QPointF& corner = moved.paths.front().points.back();
    corner.setY(std::nextafter(corner.y(), 10.0));
    QVERIFY(moved.paths.front().points.back() == figure.paths.front().points.back());
    QVERIFY(!drawing::sameFigure(figure, moved));
    drawing::Figure renamed = figure;
    renamed.angles.back().text = QStringLiteral("90.0001°");
    QVERIFY(!drawing::sameFigure(figure, renamed));
    QVERIFY(!drawing::sameFigure(figure, drawing::Figure()));
}

QTEST_APPLESS_MAIN(TestWorking)
#include "test_working.moc"

// Measures near the ends of the doubles: a figure that cannot be built to scale is built as
// a sketch of the same shape whose labels name the real measures, and whatever is laid out
// lies finite and inside the area.
void TestWorking::extremeMeasuresDrawASketchOrNothing_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("typed");
    // Labels the sketch shows; none where the figure may as well not be drawn (a side the
    // solver works out vanishes, a length vanishes beside a far larger one).
    QTest::addColumn<QStringList>("labels");
    const auto rows = std::vector<std::tuple<const char*, Method, QStringList, QStringList>>{
        {"cuboid 1e308",
         M::CuboidBySides,
         {"1e308", "1e308", "1e308"},
         {"a = 1E+308", "b = 1E+308", "h = 1E+308"}},
        {"rectangle 1e308", M::RectangleBySides, {"1e308", "1e308"}, {"a = 1E+308"}},
        {"cylinder 1.7e308", M::CylinderByDiameter, {"1.7e308", "1"}, {"d = 1.7E+308"}},
        {"globe 1e308", M::GlobeByDiameter, {"1e308"}, {"d = 1E+308"}},
        {"triangle 1e200",
         M::TriangleBySides,
         {"3e200", "4e200", "5e200"},
         {"a = 3E+200", "b = 4E+200", "c = 5E+200"}},
        {"cuboid 1e-300",
         M::CuboidBySides,
         {"1e-300", "2e-300", "3e-300"},
         {"a = 1E-300", "b = 2E-300", "h = 3E-300"}},
        {"circle 1e-300", M::CircleByRadius, {"1e-300"}, {"r = 1E-300"}},
        {"triangle 1e-300", M::TriangleByAngleA, {"30", "1e-300", "2e-300"}, {}},
        {"sector 1e308", M::SectorByRadiusAndAngle, {"1e308", "90"}, {"r = 1E+308", "90°"}},
        {"cone 1e308", M::ConeByRadiusAndHeight, {"1e308", "1e308"}, {"r = 1E+308", "h = 1E+308"}},
        {"frustum 1e-300",
         M::FrustumByHeight,
         {"1e-300", "2e-300", "1e-300"},
         {"r = 1E-300", "R = 2E-300", "h = 1E-300"}},
        {"both ends", M::CuboidBySides, {"1e308", "1e-300", "1"}, {}},
    };
    for (const auto& [name, method, typed, labels] : rows)
        QTest::newRow(name) << int(method) << typed << labels;
}

void TestWorking::extremeMeasuresDrawASketchOrNothing() {
    QFETCH(int, method);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, labels);
    const auto sheet = calculated(method, typed);
    const drawing::Figure figure = drawing::buildFigure(sheet->working());
    const QRectF area(0, 0, 560, 383);
    const drawing::Layout layout = drawing::layoutFigure(figure, area, evenMeasure);
    const QRectF room = area.adjusted(-1, -1, 1, 1);
    for (const drawing::Path& p : layout.paths)
        for (const QPointF& q : p.points)
            QVERIFY2(room.contains(q), qPrintable(QStringLiteral("%1, %2").arg(q.x()).arg(q.y())));
    QStringList texts;
    for (const drawing::PlacedLabel& l : layout.labels) {
        QVERIFY2(room.contains(l.box), qPrintable(l.text));
        texts << l.text;
    }
    for (const QString& label : labels)
        QVERIFY2(texts.contains(label), qPrintable(texts.join(QLatin1String(", "))));
    if (!labels.isEmpty()) QVERIFY(!layout.paths.empty());
}
