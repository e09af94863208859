/*
 * Tests for Calculation that drive it the way the main window does: build it for a Method, write
 * input texts, run calculate, then check the outcome, title, field results, card availability and
 * working. A write that changes a slot copies the text into the slots tied to it and resets every
 * result to idle, and several tests check exactly that. SignalLog records each emitted signal as
 * one line in order, and folds runs of field writes so the signal order of a reset block can be
 * compared. allIdle checks that every field has gone back to its idle kind and caption.
 */
#include "workspace/calculation.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

using namespace geo;
using Outcome = Calculation::Outcome;
using Kind = Calculation::Result::Kind;

// Registering Method and Failure as metatypes lets QTest::addColumn and QFETCH carry them in
// data-driven rows.
Q_DECLARE_METATYPE(geo::Method)
Q_DECLARE_METATYPE(geo::Failure)

namespace {

// Every signal of a calculation as one short line, in the order they came.
class SignalLog {
public:
    // Each connection uses the calculation as its context object, so it ends when the calculation
    // is destroyed. The calculation and the log live in one thread, so the calls are direct and
    // lines_ keeps the order of emission.
    explicit SignalLog(Calculation& calculation) {
        QObject::connect(&calculation, &Calculation::inputWritten, &calculation,
                         [this](int slot) { lines_ << QStringLiteral("input %1").arg(slot); });
        QObject::connect(&calculation, &Calculation::titleWritten, &calculation,
                         [this] { lines_ << QStringLiteral("title"); });
        QObject::connect(&calculation, &Calculation::resultWritten, &calculation,
                         [this](Field field) {
                             // The field's name makes each write its own line, which fieldWrites
                             // counts and folded merges.
                             lines_ << QStringLiteral("field %1").arg(fieldInfo(field).name);
                         });
        QObject::connect(&calculation, &Calculation::cardAvailabilityChanged, &calculation,
                         [this](bool on) { lines_ << QStringLiteral("card %1").arg(on); });
        QObject::connect(&calculation, &Calculation::resultsReset, &calculation,
                         [this] { lines_ << QStringLiteral("reset"); });
    }
    // The lines with the runs of field writes folded into one "fields" line.
    QStringList folded() const {
        // For example, the lines input 0, title, field A, field B, card 0 fold to input 0, title,
        // fields, card 0.
        QStringList out;
        for (const QString& line : lines_) {
            if (!line.startsWith(u"field ")) {
                out << line;
            } else if (out.isEmpty() || out.constLast() != QLatin1String("fields")) {
                out << QStringLiteral("fields");
            }
        }
        return out;
    }
    // Counts the raw field lines that folded hides, so a test can check how many fields each reset
    // wrote.
    qsizetype fieldWrites() const {
        return std::count_if(lines_.begin(), lines_.end(),
                             [](const QString& l) { return l.startsWith(u"field "); });
    }

private:
    QStringList lines_;
};

// A field counts as idle only when both its kind is Idle and its caption equals that field's idle
// text from fieldInfo.
bool allIdle(const Calculation& calculation) {
    for (int f = 0; f < fieldCount; ++f) {
        const Calculation::Result& r = calculation.result(Field(f));
        if (r.kind != Kind::Idle || r.caption != QLatin1String(fieldInfo(Field(f)).idle))
            return false;
    }
    return true;
}

} // namespace

class TestCalculation : public QObject {
    Q_OBJECT
private slots:
    void startsIdle() {
        // A new calculation is built idle, with the variant's title, no card and no verdict.
        const Calculation calculation(Method::CuboidBySides);
        QCOMPARE(calculation.outcome(), Outcome::Idle);
        QCOMPARE(calculation.title(), QStringLiteral("Cuboid(Cuboid)"));
        QVERIFY(allIdle(calculation));
        QVERIFY(!calculation.cardEnabled());
        QVERIFY(!calculation.verdict());
    }

    // results -> an input write -> idle, and the card withdrawn with them.
    void inputWriteResetsResults() {
        Calculation calculation(Method::CuboidBySides);
        calculation.setInputText(0, QStringLiteral("2"));
        calculation.setInputText(1, QStringLiteral("3"));
        calculation.setInputText(2, QStringLiteral("4"));
        // With sides 2, 3 and 4 the volume is 2·3·4 = 24, so the caption is "V=24".
        calculation.calculate();
        QCOMPARE(calculation.outcome(), Outcome::Results);
        QVERIFY(calculation.calculated());
        QVERIFY(calculation.cardEnabled());
        const Calculation::Result& volume = calculation.result(Field::Volume);
        QCOMPARE(volume.kind, Kind::Value);
        QCOMPARE(volume.caption, QStringLiteral("V=24"));
        QCOMPARE(volume.value, 24.0);
        QVERIFY(!calculation.working().steps().empty());

        // A single changed slot is enough to bring every result back to idle, while the new text
        // is kept.
        calculation.setInputText(2, QStringLiteral("5"));
        QCOMPARE(calculation.outcome(), Outcome::Idle);
        QVERIFY(!calculation.calculated());
        QVERIFY(!calculation.cardEnabled());
        QVERIFY(allIdle(calculation));
        QCOMPARE(calculation.title(), QStringLiteral("Cuboid(Cuboid)"));
        QCOMPARE(calculation.inputText(2), QStringLiteral("5"));
        // The working keeps no step that stood for a result shown before.
        for (const WorkingStep& step : calculation.working().steps())
            QVERIFY(!step.field);
    }

    // A failed run resets to idle on an input write too, and its failure goes with it.
    void failureResetsOnInputWrite() {
        Calculation calculation(Method::GlobeByRadius);
        // With nothing typed, Globe fails, and the title shows the failure.
        calculation.calculate();
        QCOMPARE(calculation.outcome(), Outcome::Failure);
        // The write drops the failure and restores the title "Globe".
        calculation.setInputText(0, QStringLiteral("1"));
        QCOMPARE(calculation.outcome(), Outcome::Idle);
        QVERIFY(!calculation.failure());
        QCOMPARE(calculation.title(), QStringLiteral("Globe"));
    }

    void verdict() {
        Calculation calculation(Method::RectangleBySides);
        calculation.setInputText(0, QStringLiteral("3"));
        calculation.setInputText(1, QStringLiteral("3"));
        // Equal sides 3 and 3 make the rectangle a square, so the verdict is Square.
        calculation.calculate();
        QCOMPARE(calculation.outcome(), Outcome::Verdict);
        QCOMPARE(calculation.verdict(), std::optional(Variant::Square));
        const Calculation::Result& shown = calculation.result(Field::Determine);
        QCOMPARE(shown.kind, Kind::Verdict);
        QCOMPARE(shown.caption, QStringLiteral("Square")); // the variant's selector entry

        // Unequal sides: the verdict field goes back to idle, the figure is still formed.
        calculation.setInputText(1, QStringLiteral("4"));
        // With sides 3 and 4 there is no verdict, but the run still produces results.
        calculation.calculate();
        QCOMPARE(calculation.outcome(), Outcome::Results);
        QVERIFY(!calculation.verdict());
        QCOMPARE(calculation.result(Field::Determine).kind, Kind::Idle);
    }

    // Every variant with nothing typed fails with its own failure kind.
    void failureKindOfEveryVariant_data() {
        QTest::addColumn<Method>("method");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("title");
        // Each row is named after the variant's selector entry and uses the first method that
        // variant lists.
        const auto row = [](Variant v, Failure f, const char* title) {
            QTest::newRow(variantInfo(v).entry)
                << variantInfo(v).methods.front().id << f << QString::fromLatin1(title);
        };
        // clang-format off
        row(Variant::Triangle,            Failure::NotATriangle,         "Not a Triangle");
        row(Variant::RightTriangle,       Failure::NotATriangle,         "Not a Triangle");
        row(Variant::EquilateralTriangle, Failure::NotATriangle,         "Not a Triangle");
        row(Variant::Rectangle,           Failure::NotARectangle,        "Not a Rectangle");
        row(Variant::Rhombus,             Failure::NotARhombus,          "Not a Rhombus");
        row(Variant::Square,              Failure::NotASquare,           "Not a Square");
        row(Variant::Trapezium,           Failure::NotATrapezium,        "Not a Trapezium");
        row(Variant::Circle,              Failure::NotACircle,           "Not a Circle");
        row(Variant::Sector,              Failure::NotASector,           "Not a Sector");
        row(Variant::Cuboid,              Failure::NotACuboid,           "Not a Cuboid");
        row(Variant::Cube,                Failure::NotACube,             "Not a Cube");
        row(Variant::CircularCylinder,    Failure::NotACircularCylinder, "Not a Circular Cylinder");
        row(Variant::CircularCone,        Failure::NotACircularCone,     "Not a Circular Cone");
        row(Variant::FrustumOfACone,      Failure::NotAFrustumOfACone,   "Not a Frustum of a Cone");
        row(Variant::Globe,               Failure::NotAGlobe,            "Not a Globe");
        // clang-format on
    }
    void failureKindOfEveryVariant() {
        QFETCH(Method, method);
        QFETCH(Failure, failure);
        QFETCH(QString, title);
        Calculation calculation(method);
        // Every input is still empty, so each variant must fail with its own Failure and failure
        // title.
        calculation.calculate();
        QCOMPARE(calculation.outcome(), Outcome::Failure);
        QCOMPARE(calculation.failure(), std::optional(failure));
        QCOMPARE(calculation.title(), title);
        QVERIFY(calculation.working().failed());
        QVERIFY(!calculation.cardEnabled());

        // A window's selection restores the variant's own title.
        calculation.showTitle(variantOf(method));
        QVERIFY(!calculation.failed());
    }

    // The change handling runs inside the write, in the window's order: the slot, the
    // copies into the tied slots (each an input change of its own, its reset included),
    // then this slot's reset.
    void inputWriteOrder() {
        Calculation calculation(Method::RectangleBySides);
        SignalLog log(calculation);
        // For RectangleBySides the write mirrors slot 0 into slot 2 only, so slot 1 stays empty.
        calculation.setInputText(0, QStringLiteral("3"));
        const QStringList reset = {"title", "fields", "card 0", "reset"};
        // The inner write to slot 2 logs its input and then its full reset. That reset comes
        // before slot 0's reset, which is why both input lines come first.
        QCOMPARE(log.folded(), QStringList({"input 0", "input 2"}) + reset + reset);
        // Two resets each write every field once, giving 2·fieldCount field lines.
        QCOMPARE(log.fieldWrites(), 2 * fieldCount);
        QCOMPARE(calculation.inputText(2), QStringLiteral("3"));
        QCOMPARE(calculation.inputText(1), QString());
    }

    void sameTextIsNoChange() {
        Calculation calculation(Method::SquareBySides);
        // For SquareBySides one write fills all four slots.
        calculation.setInputText(0, QStringLiteral("2"));
        QCOMPARE(calculation.inputTexts(), (std::array<QString, slotCount>{"2", "2", "2", "2"}));
        SignalLog log(calculation);
        // Slot 3 already holds "2", so the write emits no signal at all.
        calculation.setInputText(3, QStringLiteral("2"));
        QCOMPARE(log.folded(), QStringList());
    }

    // Texts given to the constructor are taken as they are: no mirroring, no reset.
    void constructedInputsRunNothing() {
        // The constructor's texts are stored as given: nothing is mirrored and no reset runs, so
        // the calculation stays idle.
        const Calculation calculation(Method::EquilateralBySides, {"1", "2", "3", ""});
        QCOMPARE(calculation.inputText(1), QStringLiteral("2"));
        QCOMPARE(calculation.outcome(), Outcome::Idle);
    }

    // A completion written by the solver resets inside the run; the run then goes on and
    // is still the calculation shown.
    void completionInsideCalculate() {
        Calculation calculation(Method::RightTriangleBySides);
        calculation.setInputText(0, QStringLiteral("3"));
        calculation.setInputText(1, QStringLiteral("4"));
        QSignalSpy resets(&calculation, &Calculation::resultsReset);
        // The solver writes 5 into slot 2 during the run, and that input change resets once. After
        // it the run goes on, so calculated stays true.
        calculation.calculate();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(calculation.inputText(2), QStringLiteral("5"));
        QVERIFY(calculation.calculated());
        QCOMPARE(calculation.outcome(), Outcome::Failure);
    }

    void shownCaptions() {
        Calculation calculation(Method::CuboidBySides);
        // The Determine field is shown with the verdict Cube's entry, and Volume is shown with the
        // value 8.
        calculation.showVerdict(Variant::Cube);
        calculation.showValue(Field::Volume, 8);
        QCOMPARE(shownCaption(Field::Determine, calculation.result(Field::Determine)),
                 QStringLiteral("Cube"));
        QCOMPARE(shownCaption(Field::Volume, calculation.result(Field::Volume)),
                 QStringLiteral("V=8"));
        // Area was never shown, and its caption is expected as "Square*".
        QCOMPARE(shownCaption(Field::Area, calculation.result(Field::Area)),
                 QStringLiteral("Square*"));
    }
};

// Runs the tests under a core application without a GUI. The moc include is needed because this
// .cpp file declares a Q_OBJECT class.
QTEST_GUILESS_MAIN(TestCalculation)
#include "test_calculation.moc"
