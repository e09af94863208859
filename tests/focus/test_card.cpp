/*
 * Checks the card that composeCard builds from a Calculation: its title, picture path, height,
 * input rows and result rows. Table rows describe a calculation as a Source (method, slot texts,
 * optional verdict), and calculation() turns it into a Calculation in which every shown field
 * holds a value of its own. Each card result can then be matched against the caption the
 * calculation itself gives. cardAvailable is checked on its own, for which shown fields let a card
 * open. A sweep over families() checks that each catalogue method yields a card matching its
 * variant's title and picture.
 */
#include "focus/card.h"

#include <QTest>

#include <memory>

using namespace geo;

namespace {

// What a row's calculation shows: the figure, the slot texts and the verdict, if any.
struct Source {
    // Passed straight to the Calculation constructor; everyConfigurationHasACard fills it from a
    // catalogue method id.
    Selection selection;
    // Slot texts in slot order; calculation() copies them by index into the fixed array, so there
    // may be no more than slotCount of them.
    QStringList inputs;
    // When set, calculation() passes it to showVerdict; for most methods the table expects a
    // verdict to add a Determine row and change the picture.
    std::optional<Variant> verdict;
};

// The verdict defaults to none, so most table rows name only the method and the texts.
Source calculated(Selection selection, const QStringList& inputs,
                  std::optional<Variant> verdict = std::nullopt) {
    return {selection, inputs, verdict};
}

// Every field carries a value that names it, so a row that copies the wrong field shows.
std::unique_ptr<Calculation> calculation(const Source& source) {
    // Slots past the given inputs keep default-constructed, empty strings.
    std::array<QString, slotCount> texts;
    for (int i = 0; i < source.inputs.size(); ++i)
        texts[std::size_t(i)] = source.inputs[i];
    auto calculation = std::make_unique<Calculation>(source.selection, texts);
    // Field i shows 100 + i, so the field with index 3 shows 103. Determine is skipped because it
    // holds a verdict rather than a number, and it is set only through showVerdict below.
    for (int i = 0; i < fieldCount; ++i)
        if (Field(i) != Field::Determine) calculation->showValue(Field(i), 100 + i);
    if (source.verdict) calculation->showVerdict(*source.verdict);
    return calculation;
}

// Every table row uses these to exercise the number rules: the table expects 3.50 to show as 3.5,
// 7cm as 7 and 1e1 as 10, while 2 stays 2. Methods with fewer slots show only the leading texts.
const QStringList standardInputs = {QStringLiteral("3.50"), QStringLiteral("2"),
                                    QStringLiteral("7cm"), QStringLiteral("1e1")};

} // namespace

// Registered so that Field and Source can be table columns read back with QFETCH.
Q_DECLARE_METATYPE(geo::Field)
Q_DECLARE_METATYPE(Source)

class TestCard : public QObject {
    Q_OBJECT
private slots:
    // One row per field. opens says whether showing that field alone lets cardAvailable say yes:
    // results such as area or volume do, and so does a verdict, but side lengths, the hypotenuse
    // and the generatrix do not.
    void gateNeedsAConsultedValue_data() {
        QTest::addColumn<Field>("field");
        QTest::addColumn<bool>("opens");
        const std::pair<Field, bool> rows[] = {
            {Field::Area, true},      {Field::Circumference, true}, {Field::Diagonal, true},
            {Field::Diameter, true},  {Field::Radius, true},        {Field::ArcLength, true},
            {Field::Volume, true},    {Field::SurfaceArea, true},   {Field::BasalArea, true},
            {Field::Determine, true}, {Field::Hypotenuse, false},   {Field::Side0a, false},
            {Field::Side0b, false},   {Field::Side0h, false},       {Field::Generatrix, false},
        };
        // Row names come from fieldInfo, so a failure names the field.
        for (auto [field, opens] : rows)
            QTest::newRow(fieldInfo(field).name) << field << opens;
    }
    // Starts from a fresh GlobeByRadius calculation, which must not allow a card yet, and then
    // shows one field. The expected answer depends only on the field, whatever figure it belongs
    // to.
    void gateNeedsAConsultedValue() {
        QFETCH(Field, field);
        QFETCH(bool, opens);
        Calculation source(Method::GlobeByRadius);
        QVERIFY(!cardAvailable(source));
        // Determine carries no number, so it is shown through a verdict instead of a value.
        if (field == Field::Determine)
            source.showVerdict(Variant::Cube);
        else
            source.showValue(field, 1);
        QCOMPARE(cardAvailable(source), opens);
    }

    // Each row gives the expected card for one Source. The heights in the table grow by 450 per
    // result row: 3720 for one result or none, 4170 for two, 4620 for three and 5070 for four,
    // whatever the number of input rows.
    void figureTable_data() {
        QTest::addColumn<Source>("source");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<Field>>("fields");

        using F = Field;
        using enum Family;
        const QStringList abc = {"Side a=3.5", "Side b=2", "Side c=7"};
        const QStringList abcd = {"Side a=3.5", "Side b=2", "Side c=7", "Side d=10"};
        const QStringList two = {"Square", "Circumference"};
        const QList<F> twoF = {F::Area, F::Circumference};
        const QStringList solid = {"Volume", "Surface Area", "Basal Area"};
        const QList<F> solidF = {F::Volume, F::SurfaceArea, F::BasalArea};
        // Adds one data row. names and fields run in parallel, so the k-th name labels the result
        // of the k-th field.
        auto row = [&](const char* name, const Source& source, const char* title,
                       const char* picture, int height, const QStringList& inputs,
                       const QStringList& names, const QList<F>& fields) {
            QTest::newRow(name) << source << QString::fromLatin1(title)
                                << QString::fromLatin1(picture) << height << inputs << names
                                << fields;
        };
        const QStringList& in = standardInputs;

        // clang-format off
        row("triangle abc", calculated(Method::TriangleBySides, in), "Triangle", "Triangle-Triangle.jpg",
            4170, abc, two, twoF);
        // A right-triangle verdict on a sides method adds a Determine row and switches the
        // picture; the third result raises the height from 4170 to 4620.
        row("triangle abc, right", calculated(Method::TriangleBySides, in, Variant::RightTriangle), "Triangle",
            "Triangle-RightTriangle.jpg", 4620, abc, two + QStringList{"Determine"},
            twoF + QList<F>{F::Determine});
        row("triangle abc, equilateral", calculated(Method::TriangleBySides, in, Variant::EquilateralTriangle),
            "Triangle", "Triangle-EquilateralTriangle.jpg", 4620, abc,
            two + QStringList{"Determine"}, twoF + QList<F>{F::Determine});
        // With an angle method the same verdict changes nothing, and the angle slot is labelled
        // Sin.
        row("triangle Abc ignores verdict", calculated(Method::TriangleByAngleA, in, Variant::RightTriangle),
            "Triangle", "Triangle-Triangle.jpg", 4170, {"Sin a=3.5", "Side b=2", "Side c=7"}, two,
            twoF);
        row("triangle aBc", calculated(Method::TriangleByAngleB, in), "Triangle", "Triangle-Triangle.jpg",
            4170, {"Side a=3.5", "Sin b=2", "Side c=7"}, two, twoF);
        row("triangle abC", calculated(Method::TriangleByAngleC, in), "Triangle", "Triangle-Triangle.jpg",
            4170, {"Side a=3.5", "Side b=2", "Sin c=7"}, two, twoF);
        row("right abc", calculated(Method::RightTriangleBySides, in), "RightTriangle",
            "Triangle-RightTriangle.jpg", 4170, abc, two, twoF);
        // Three texts are given but only two slots are in use, so the 9 is not shown, and 30.0
        // shows as 30.
        row("right aA", calculated(Method::RightTriangleBySideAndAngle, {"3", "30.0", "9"}), "RightTriangle",
            "Triangle-RightTriangle.jpg", 4170, {"Side a=3", "Sin a=30"}, two, twoF);
        row("equilateral abc", calculated(Method::EquilateralBySides, in), "EquilateralTriangle",
            "Triangle-EquilateralTriangle.jpg", 4170, abc, two, twoF);
        row("equilateral r", calculated(Method::EquilateralByInradius, in), "EquilateralTriangle",
            "Triangle-EquilateralTriangle.jpg", 4170, {"Side r=3.5"}, two, twoF);
        row("equilateral R", calculated(Method::EquilateralByCircumradius, in), "EquilateralTriangle",
            "Triangle-EquilateralTriangle.jpg", 4170, {"Side R=3.5"}, two, twoF);

        const QStringList rect = {"Square", "Circumference", "Diagonal"};
        const QList<F> rectF = {F::Area, F::Circumference, F::Diagonal};
        row("rectangle abcd", calculated(Method::RectangleBySides, in), "Rectangle",
            "Quadrilateral-Rectangle.jpg", 4620, abcd, rect, rectF);
        row("rectangle abcd, square", calculated(Method::RectangleBySides, in, Variant::Square), "Rectangle",
            "Quadrilateral-Square.jpg", 5070, abcd, rect + QStringList{"Determine"},
            rectF + QList<F>{F::Determine});
        row("rectangle a diagonal", calculated(Method::RectangleByDiagonal, in), "Rectangle",
            "Quadrilateral-Rectangle.jpg", 4620, {"Side a=3.5", "Side d'=2"},
            {"Square", "Circumference", "Side b"}, {F::Area, F::Circumference, F::Side0b});
        // A height of -1 drops the height row and the area result, leaving one result at height
        // 3720.
        row("rhombus ah, no height", calculated(Method::RhombusBySideAndHeight, {"3.50", "-1"}), "Rhombus",
            "Quadrilateral-Rhombus.jpg", 3720, {"Side a=3.5"}, {"Circumference"},
            {F::Circumference});
        row("rhombus ah", calculated(Method::RhombusBySideAndHeight, in), "Rhombus",
            "Quadrilateral-Rhombus.jpg", 4170, {"Side a=3.5", "Side h=2"}, two, twoF);
        // No verdict is given here, yet the table expects the square picture and a Determine row,
        // because the side and the height are equal as numbers (2 and 2.0).
        row("rhombus ah, equal", calculated(Method::RhombusBySideAndHeight, {"2", "2.0"}), "Rhombus",
            "Quadrilateral-Square.jpg", 4620, {"Side a=2", "Side h=2"},
            two + QStringList{"Determine"}, twoF + QList<F>{F::Determine});
        // A zero side leaves no inputs and no results, and the height stays at its least value,
        // 3720.
        row("rhombus ah, no side", calculated(Method::RhombusBySideAndHeight, {"0", "2"}), "Rhombus",
            "Quadrilateral-Rhombus.jpg", 3720, {}, {}, {});
        row("rhombus mn", calculated(Method::RhombusByDiagonals, in), "Rhombus",
            "Quadrilateral-Rhombus.jpg", 4170, {"Side m=3.5", "Side n=2"}, two, twoF);
        // Equal diagonals likewise count as a square without any verdict.
        row("rhombus mn, equal", calculated(Method::RhombusByDiagonals, {"4", "4"}), "Rhombus",
            "Quadrilateral-Square.jpg", 4620, {"Side m=4", "Side n=4"},
            two + QStringList{"Determine"}, twoF + QList<F>{F::Determine});
        row("square abcd", calculated(Method::SquareBySides, in), "Square",
            "Quadrilateral-Square.jpg", 4620, abcd, rect, rectF);
        row("square diagonal", calculated(Method::SquareByDiagonal, in), "Square",
            "Quadrilateral-Square.jpg", 4620, {"Side d'=3.5"},
            {"Square", "Circumference", "Side a"}, {F::Area, F::Circumference, F::Side0a});
        row("square r", calculated(Method::SquareByInradius, in), "Square", "Quadrilateral-Square.jpg",
            5070, {"Side r=3.5"}, rect + QStringList{"Side a"}, rectF + QList<F>{F::Side0a});
        row("square R", calculated(Method::SquareByCircumradius, in), "Square", "Quadrilateral-Square.jpg",
            5070, {"Side R=3.5"}, rect + QStringList{"Side a"}, rectF + QList<F>{F::Side0a});
        row("trapezium abh", calculated(Method::TrapeziumByBasesAndHeight, in), "Trapezium",
            "Quadrilateral-Trapezium.jpg", 3720, {"Side a=3.5", "Side c=2", "Side h=7"}, {"Square"},
            {F::Area});
        row("trapezium abcd", calculated(Method::TrapeziumBySides, in), "Trapezium",
            "Quadrilateral-Trapezium.jpg", 4170, abcd, two, twoF);

        row("circle r", calculated(Method::CircleByRadius, in), "Circle", "Circle-Circle.jpg", 4620,
            {"Side r=3.5"}, two + QStringList{"Diameter"}, twoF + QList<F>{F::Diameter});
        row("circle d", calculated(Method::CircleByDiameter, in), "Circle", "Circle-Circle.jpg", 4620,
            {"Side d=3.5"}, two + QStringList{"Radius"}, twoF + QList<F>{F::Radius});
        row("sector 90", calculated(Method::SectorByRadiusAndAngle, {"5", "90"}), "Sector", "Circle-Sector.jpg", 4620,
            {"Side r=5", "Central Angle=90"}, two + QStringList{"Arc length"},
            twoF + QList<F>{F::ArcLength});
        // A full 360 degree angle with a circle verdict shows the circle picture and adds
        // Determine after Arc length.
        row("sector 360, circle", calculated(Method::SectorByRadiusAndAngle, {"5", "360"}, Variant::Circle), "Sector",
            "Circle-Circle.jpg", 5070, {"Side r=5", "Central Angle=360"},
            two + QStringList{"Arc length", "Determine"},
            twoF + QList<F>{F::ArcLength, F::Determine});

        const QStringList abh = {"Side a=3.5", "Side b=2", "Side h=7"};
        row("cuboid", calculated(Method::CuboidBySides, in), "Cuboid", "Cuboid-Cuboid.jpg", 4620, abh, solid,
            solidF);
        row("cuboid 2 2 2, cube", calculated(Method::CuboidBySides, {"2", "2", "2"}, Variant::Cube), "Cuboid",
            "Cuboid-Cube.jpg", 5070, {"Side a=2", "Side b=2", "Side h=2"},
            solid + QStringList{"Determine"}, solidF + QList<F>{F::Determine});
        // For a cube method the Cube verdict adds no Determine row, unlike the cuboid row above.
        row("cube", calculated(Method::CubeBySides, {"2", "2", "2"}, Variant::Cube), "Cube", "Cuboid-Cube.jpg",
            4620, {"Side a=2", "Side b=2", "Side h=2"}, solid, solidF);
        row("cylinder rh", calculated(Method::CylinderByRadius, in), "Circular Cylinder",
            "Circular Cylinder.jpg", 4620, {"Side r=3.5", "Side h=2"}, solid, solidF);
        row("cylinder dh", calculated(Method::CylinderByDiameter, in), "Circular Cylinder",
            "Circular Cylinder.jpg", 4620, {"Side d=3.5", "Side h=2"}, solid, solidF);

        const QStringList cone = solid + QStringList{"Generatrix"};
        const QList<F> coneF = solidF + QList<F>{F::Generatrix};
        const QStringList coneH = solid + QStringList{"Height"};
        const QList<F> coneHF = solidF + QList<F>{F::Side0h};
        row("cone rh", calculated(Method::ConeByRadiusAndHeight, in), "Circular Cone", "Circular Cone.jpg",
            5070, {"Side r=3.5", "Side h=2"}, cone, coneF);
        row("cone dh", calculated(Method::ConeByDiameterAndHeight, in), "Circular Cone", "Circular Cone.jpg",
            5070, {"Side d=3.5", "Side h=2"}, cone, coneF);
        row("cone rl", calculated(Method::ConeByRadiusAndGeneratrix, in), "Circular Cone", "Circular Cone.jpg",
            5070, {"Side r=3.5", "Side l=2"}, coneH, coneHF);
        row("cone dl", calculated(Method::ConeByDiameterAndGeneratrix, in), "Circular Cone", "Circular Cone.jpg",
            5070, {"Side d=3.5", "Side l=2"}, coneH, coneHF);
        row("cone hl", calculated(Method::ConeByHeightAndGeneratrix, in), "Circular Cone", "Circular Cone.jpg",
            5070, {"Side h=3.5", "Side l=2"}, solid + QStringList{"Radius"},
            solidF + QList<F>{F::Radius});
        row("frustum rRh", calculated(Method::FrustumByHeight, in), "Frustum of a Cone",
            "Frustum of a Cone.jpg", 5070, {"Side r=3.5", "Side R=2", "Side h=7"}, cone, coneF);
        row("frustum rRl", calculated(Method::FrustumByGeneratrix, in), "Frustum of a Cone",
            "Frustum of a Cone.jpg", 5070, {"Side r=3.5", "Side R=2", "Side l=7"}, coneH, coneHF);
        row("globe r", calculated(Method::GlobeByRadius, in), "Globe", "Globe.jpg", 4620, {"Side r=3.5"},
            {"Volume", "Surface Area", "Diameter"}, {F::Volume, F::SurfaceArea, F::Diameter});
        row("globe d", calculated(Method::GlobeByDiameter, in), "Globe", "Globe.jpg", 4620, {"Side d=3.5"},
            {"Volume", "Surface Area", "Radius"}, {F::Volume, F::SurfaceArea, F::Radius});
        // clang-format on
    }
    // Each result value is compared with the caption the calculation gives for the field named in
    // the row. Because every field holds its own value, a card row taken from the wrong field
    // fails. fields must have as many entries as names, since both are indexed by the same k.
    void figureTable() {
        QFETCH(Source, source);
        const auto shown = calculation(source);
        QFETCH(QString, title);
        QFETCH(QString, picture);
        QFETCH(int, height);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, names);
        QFETCH(QList<Field>, fields);

        const CardContent card = composeCard(*shown);
        QCOMPARE(card.title, title);
        // Pictures are expected under a fixed backslash-separated prefix, followed by the file
        // name from the table.
        QCOMPARE(card.picture, QStringLiteral("\\Data\\Image\\Shape\\") + picture);
        QCOMPARE(card.height, height);
        QCOMPARE(card.inputs, inputs);
        QCOMPARE(card.results.size(), names.size());
        for (qsizetype k = 0; k < names.size(); ++k) {
            QCOMPARE(card.results[k].name, names[k]);
            QCOMPARE(card.results[k].value, shown->result(fields[k]).caption);
        }
    }

    // Every configuration of the catalogue has a card, and its picture and title follow
    // the variant.
    void everyConfigurationHasACard() {
        // Walks every method of every variant of every family, with the standard inputs and no
        // verdict, so the title and picture must be the variant's own.
        for (const FamilyInfo& family : families()) {
            for (int v = 0; v < int(family.variants.size()); ++v) {
                const VariantInfo& variant = family.variants[v];
                for (int m = 0; m < int(variant.methods.size()); ++m) {
                    const CardContent card = composeCard(
                        *calculation(calculated(variant.methods[m].id, standardInputs)));
                    // Names the variant and the method in any failure message.
                    const QByteArray where =
                        QByteArray(variant.title) + " / " + variant.methods[m].method;
                    QVERIFY2(card.title == QLatin1String(variant.entry), where);
                    // Compared without regard to case, so the catalogue's picture name may differ
                    // in case from the card's.
                    QVERIFY2(
                        card.picture.endsWith(QLatin1String(variant.picture), Qt::CaseInsensitive),
                        where);
                    QVERIFY2(!card.inputs.isEmpty() && !card.results.isEmpty(), where);
                    // One input row for each slot the method uses: the standard inputs drop none.
                    QVERIFY2(card.inputs.size() == variant.methods[m].slotsInUse(), where);
                }
            }
        }
    }

    // The rows show what the number rules make of the slot texts, and the result captions
    // exactly as the main window shows them, idle ones included.
    void rowsFollowTheNumberRules() {
        // Each text tests one rule. Letters alone (abc) read as 0, a leading space and dot (.50)
        // read as 0.5, an overflowing exponent (1e999) reads as 0, and a second dot cuts 1.2.3 to
        // 1.2.
        Calculation source(Method::RectangleBySides,
                           {QStringLiteral("abc"), QStringLiteral(" .50"), QStringLiteral("1e999"),
                            QStringLiteral("1.2.3")});
        // Only Area is shown, so the other results stay idle.
        source.showValue(Field::Area, 6);
        const CardContent card = composeCard(source);
        QCOMPARE(card.inputs, QStringList({"Side a=0", "Side b=0.5", "Side c=0", "Side d=1.2"}));
        QCOMPARE(card.results[0].value, QStringLiteral("S=6"));
        QCOMPARE(card.results[2].name, QStringLiteral("Diagonal"));
        // An unshown Diagonal keeps the caption Diagonal*, not an empty value or a zero.
        QCOMPARE(card.results[2].value, QStringLiteral("Diagonal*"));
    }
};

// Runs the slots under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestCard)
#include "test_card.moc"
