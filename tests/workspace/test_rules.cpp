/*
 * Tests the workspace rules that are fixed per method, variant or family: which slots a typed
 * change is copied into, what choosing a method empties and makes idle, the rail caption style,
 * and which slot the keypad writes to. It also tests the text rules for keypad entry and pasting.
 * Most tests are data-driven: each _data slot builds rows, and the matching slot fetches them by
 * column name. One test drives a WorkspaceModel to show that the marked slot survives changes of
 * family.
 */
#include "workspace/catalogue.h"
#include "workspace/rules.h"
#include "workspace/workspacemodel.h"

#include <QStringList>
#include <QTest>

using namespace geo;

// Registering these enums lets QTest::addColumn and QFETCH carry them as column types.
Q_DECLARE_METATYPE(geo::Method)
Q_DECLARE_METATYPE(geo::Variant)
Q_DECLARE_METATYPE(geo::Family)
Q_DECLARE_METATYPE(geo::RailCaption)

namespace {

// Slots as the user counts them: "2,3" means Text2 then Text3.
QString slotList(std::span<const int> targets) {
    // An empty span yields an empty string, which mirroring() shows as "-".
    QStringList names;
    for (int s : targets)
        names << QString::number(s + 1);
    return names.join(u',');
}

// Joins the fields' names in span order, so the expected idle lists must follow the order that the
// reset stores.
QString fieldList(std::span<const Field> fields) {
    QStringList names;
    for (Field f : fields)
        names << QLatin1String(fieldInfo(f).name);
    return names.join(u',');
}

} // namespace

class TestRules : public QObject {
    Q_OBJECT
private slots:
    // Per method: what a change of Text1..Text4 is copied into, "-" for nothing.
    void mirroring_data() {
        QTest::addColumn<Method>("method");
        QTest::addColumn<QStringList>("copies");
        // Each list has one entry per slot, Text1 to Text4. threeEqual copies among the first
        // three slots only, rectangle pairs slot 1 with 3 and slot 2 with 4, and fourEqual copies
        // each slot into the other three.
        const QStringList none = {"-", "-", "-", "-"};
        const QStringList threeEqual = {"2,3", "1,3", "1,2", "-"};
        const QStringList rectangle = {"3", "4", "1", "2"};
        const QStringList fourEqual = {"2,3,4", "1,3,4", "1,2,4", "1,2,3"};
        for (const FamilyInfo& family : families())
            for (const VariantInfo& variant : family.variants)
                for (const Configuration& c : variant.methods) {
                    QStringList copies = none;
                    // The expectation is chosen by variant, so every method of a listed variant
                    // mirrors alike. The exception is Trapezium, where only TrapeziumBySides
                    // copies slot 2 into slot 4 and back. Every other method expects "-" for all
                    // four slots.
                    switch (variant.id) {
                    case Variant::EquilateralTriangle:
                    case Variant::Cube:
                        copies = threeEqual;
                        break;
                    case Variant::Rectangle:
                        copies = rectangle;
                        break;
                    case Variant::Square:
                        copies = fourEqual;
                        break;
                    case Variant::Trapezium:
                        if (c.id == Method::TrapeziumBySides) copies = {"-", "4", "-", "2"};
                        break;
                    default:
                        break;
                    }
                    QTest::addRow("%s / %s", variant.title, c.method) << c.id << copies;
                }
    }
    void mirroring() {
        QFETCH(Method, method);
        QFETCH(QStringList, copies);
        for (int slot = 0; slot < slotCount; ++slot) {
            const QString got = slotList(mirrorTargets(method, slot));
            QCOMPARE(got.isEmpty() ? QStringLiteral("-") : got, copies[slot]);
        }
        // Slot index 4 is one past the last slot and must give no targets.
        QVERIFY(mirrorTargets(method, 4).empty());
    }

    // What choosing a method empties and makes idle, per method selector.
    void methodReset_data() {
        // hasProcedure, slotsEmptied and the idle field list are read directly from the variant's
        // MethodReset. The variants without a procedure expect zero slots emptied and an empty
        // list.
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<bool>("hasProcedure");
        QTest::addColumn<int>("emptied");
        QTest::addColumn<QString>("idle");
        // The three triangle variants share one idle list, and cylinder and globe share another.
        // The names compare case-sensitively, so the capitalised entries must match exactly as
        // written.
        const QString triangle = "labelsquare,labelcircumference,labelhypotenuse,labeldetermine";
        const QString cylinder =
            "labelvolume,labelsurfacearea,labelbasalarea,labelradius,Labeldiameter";
        // clang-format off
        QTest::newRow("triangle")    << Variant::Triangle << true << 3 << triangle;
        QTest::newRow("right")       << Variant::RightTriangle << true << 3 << triangle;
        QTest::newRow("equilateral") << Variant::EquilateralTriangle << true << 3 << triangle;
        QTest::newRow("rectangle")   << Variant::Rectangle << true << 4 << "labelsquare,labelcircumference,Labeldiagonal,labeldetermine,labelside0b";
        QTest::newRow("rhombus")     << Variant::Rhombus << true << 4 << "labelsquare,labelcircumference,labeldetermine,labelside0a";
        QTest::newRow("square")      << Variant::Square << true << 4 << "labelsquare,labelcircumference,Labeldiagonal,labelside0a";
        QTest::newRow("trapezium")   << Variant::Trapezium << true << 4 << "labelsquare,labelcircumference";
        QTest::newRow("circle")      << Variant::Circle << true << 1 << "labelsquare,labelcircumference,Labeldiameter,labelradius,labeldetermine";
        QTest::newRow("sector")      << Variant::Sector << false << 0 << "";
        QTest::newRow("cuboid")      << Variant::Cuboid << false << 0 << "";
        QTest::newRow("cube")        << Variant::Cube << false << 0 << "";
        QTest::newRow("cylinder")    << Variant::CircularCylinder << true << 2 << cylinder;
        QTest::newRow("cone")        << Variant::CircularCone << true << 2 << "labelvolume,labelsurfacearea,labelbasalarea,labelradius,Labeldiameter,labelgeneratrix,labelside0h";
        QTest::newRow("frustum")     << Variant::FrustumOfACone << true << 4 << "labelvolume,labelsurfacearea,labelbasalarea,labelgeneratrix,labelside0h";
        QTest::newRow("globe")       << Variant::Globe << true << 1 << cylinder;
        // clang-format on
    }
    void methodReset() {
        QFETCH(Variant, variant);
        QFETCH(bool, hasProcedure);
        QFETCH(int, emptied);
        QFETCH(QString, idle);
        const MethodReset& reset = variantInfo(variant).methodReset;
        QCOMPARE(reset.hasProcedure, hasProcedure);
        QCOMPARE(reset.slotsEmptied, emptied);
        // The list is compared as text, so both the members of reset.idle and their order must
        // match.
        QCOMPARE(fieldList(reset.idle), idle);
    }

    // The rail caption style is fixed per family, not per variant, so there is one row for each of
    // the eight families.
    void railCaptions_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<RailCaption>("style");
        // clang-format off
        QTest::newRow("triangle")      << Family::Triangle << RailCaption::Large;
        QTest::newRow("quadrilateral") << Family::Quadrilateral << RailCaption::Small;
        QTest::newRow("circle")        << Family::Circle << RailCaption::Large;
        QTest::newRow("cuboid")        << Family::Cuboid << RailCaption::Large;
        QTest::newRow("cylinder")      << Family::CircularCylinder << RailCaption::TwoLines;
        QTest::newRow("cone")          << Family::CircularCone << RailCaption::Small;
        QTest::newRow("frustum")       << Family::FrustumOfACone << RailCaption::TwoLines;
        QTest::newRow("globe")         << Family::Globe << RailCaption::Large;
        // clang-format on
    }
    void railCaptions() {
        QFETCH(Family, family);
        QFETCH(RailCaption, style);
        QCOMPARE(familyInfo(family).railCaptionStyle, style);
    }

    // In these rows Circle and Globe send the keypad to slot 0 whatever is marked, Triangle and
    // CircularCylinder keep the marked slot, and with nothing shown the mark is used as it is.
    void keypadSlot_data() {
        QTest::addColumn<int>("family"); // -1: no variant selector shown
        QTest::addColumn<int>("marked");
        QTest::addColumn<int>("target");
        // clang-format off
        QTest::newRow("triangle slot 3")  << int(Family::Triangle) << 2 << 2;
        QTest::newRow("triangle slot 4")  << int(Family::Triangle) << 3 << 3;
        QTest::newRow("circle slot 3")    << int(Family::Circle) << 2 << 0;
        QTest::newRow("globe slot 2")     << int(Family::Globe) << 1 << 0;
        QTest::newRow("cylinder slot 2")  << int(Family::CircularCylinder) << 1 << 1;
        QTest::newRow("nothing shown")    << -1 << 1 << 1;
        // clang-format on
    }
    void keypadSlot() {
        QFETCH(int, family);
        QFETCH(int, marked);
        QFETCH(int, target);
        // A negative family becomes nullopt, which is the case where no variant selector is shown.
        const std::optional<Family> shown =
            family < 0 ? std::nullopt : std::optional<Family>(Family(family));
        QCOMPARE(geo::keypadSlot(shown, marked), target);
    }

    // The mark outlives a change of family, and the keypad follows the family shown.
    void modelKeepsTheMarkAcrossFamilies() {
        // A fresh model starts on the Triangle family.
        WorkspaceModel model;
        QCOMPARE(model.family(), Family::Triangle);
        model.markSlot(2);
        model.markSlot(4); // no such slot: the mark stays
        model.markSlot(-1);
        // Both out-of-range marks, 4 and -1, were ignored, so slot 2 is still marked.
        QCOMPARE(model.markedSlot(), 2);
        model.showFamily(Family::Globe);
        // Globe routes the keypad to slot 0 while the mark stays 2. Switching to Cuboid then gives
        // slot 2 back.
        QCOMPARE(model.keypadSlot(), 0);
        QCOMPARE(model.markedSlot(), 2);
        model.showFamily(Family::Cuboid);
        QCOMPARE(model.keypadSlot(), 2);
    }

    // A key press appends its character only below 14 characters. Thirteen characters plus "5"
    // make 14, while a 14-character text, or a written 16-character number, stays unchanged.
    void keypadText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        // clang-format off
        QTest::newRow("empty")             << "" << "5";
        QTest::newRow("thirteen")          << "1234567890123" << "12345678901235";
        QTest::newRow("fourteen")          << "12345678901234" << "12345678901234";
        QTest::newRow("written, sixteen")  << "2.23606797749979" << "2.23606797749979";
        // clang-format on
    }
    void keypadText() {
        QFETCH(QString, text);
        QFETCH(QString, after);
        QCOMPARE(geo::keypadText(text, u'5'), after);
    }

    // Columns: current text, selection start and length, pasted text, expected text and cursor.
    // The slot holds at most 14 UTF-16 units. In "replaces selection", removing "345" leaves 7
    // characters, so only 7 of the 8 pasted letters fit. That gives "12abcdefg67890" with the
    // cursor after the g, at 9.
    void insertFitting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");
        const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // one character, two halves
        // clang-format off
        QTest::newRow("fits")              << "12" << 1 << 0 << "ab" << "1ab2" << 3;
        QTest::newRow("replaces selection") << "1234567890" << 2 << 3 << "abcdefgh" << "12abcdefg67890" << 9;
        // An 18-character paste into an empty slot is cut to its first 14 characters, and the
        // cursor ends at the end of the text.
        QTest::newRow("long text cut")     << "" << 0 << 0 << "123456789012345678" << "12345678901234" << 14;
        QTest::newRow("full slot")         << "12345678901234" << 3 << 0 << "9" << "12345678901234" << 3;
        // An empty paste over a selection of the whole text simply deletes it, leaving an empty
        // text and cursor 0.
        QTest::newRow("empty clipboard")   << "77" << 0 << 2 << "" << "" << 0;
        // Line breaks and the other control characters are dropped before fitting, so "12\r\n34\n"
        // inserts "1234".
        QTest::newRow("line breaks")       << "" << 0 << 0 << "12\r\n34\n" << "1234" << 4;
        QTest::newRow("control chars")     << "1" << 1 << 0 << QString::fromUtf8("\t2\x01" "3\x7f\u2028") << "123" << 3;
        // With 12 units used, 2 remain. "a" takes one, and the pair would need two, so the whole
        // pair is dropped rather than split. Without the "a", the pair exactly fills units 13 and
        // 14, and the cursor ends at 14.
        QTest::newRow("pair kept whole")   << "123456789012" << 12 << 0 << "a" + clef << "123456789012a" << 13;
        QTest::newRow("pair fits")         << "123456789012" << 12 << 0 << clef << "123456789012" + clef << 14;
        // A start beyond the text behaves as its end, so "3" is appended and the cursor lands at
        // 3.
        QTest::newRow("start past end")    << "12" << 9 << 0 << "3" << "123" << 3;
        // clang-format on
    }
    void insertFitting() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        const Insertion result = geo::insertFitting(text, start, length, inserted);
        QCOMPARE(result.text, after);
        QCOMPARE(result.cursor, cursor);
        // In every row, the result never ends in a lone high surrogate, which would be the first
        // half of a split pair.
        QVERIFY(!result.text.isEmpty() ? !result.text.back().isHighSurrogate() : true);
    }
};

// Runs without a GUI application. The moc include provides the Q_OBJECT code for this class.
QTEST_GUILESS_MAIN(TestRules)
#include "test_rules.moc"
