#include "workspace/catalogue.h"

#include "families/family.h"
#include "workspace/catalogueparts.h"
#include "workspace/cataloguetext.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace geo {
namespace {

using F = Field;
using L = SideLabel;
using M = Method;
using V = Variant;

// The texts of the tables are English; they are translated where they are shown
// (workspace/cataloguetext.h), since they also serve as names.
// clang-format off
constexpr FieldInfo fieldTable[fieldCount] = {
    {"labelsquare", QT_TRANSLATE_NOOP("ResultField", "Square*"), "S=", QT_TRANSLATE_NOOP("ResultField", "Square"), 0x00FFFFFF, 3360},
    {"labelcircumference", QT_TRANSLATE_NOOP("ResultField", "Circumference*"), "C=", QT_TRANSLATE_NOOP("ResultField", "Circumference"), 0x00FFFFFF, 3840},
    {"labelhypotenuse", QT_TRANSLATE_NOOP("ResultField", "Hypotenuse*"), "H=", QT_TRANSLATE_NOOP("ResultField", "Hypotenuse"), 0x00CFF0F0, 4320},
    {"Labeldiagonal", QT_TRANSLATE_NOOP("ResultField", "Diagonal*"), "d=", QT_TRANSLATE_NOOP("ResultField", "Diagonal"), 0x00FFFFFF, 4320},
    {"labeldetermine", QT_TRANSLATE_NOOP("ResultField", "Determine*"), "", QT_TRANSLATE_NOOP("ResultField", "Determine"), 0x00C0E0FF, 4320},
    {"Labelarclength", QT_TRANSLATE_NOOP("ResultField", "Arc Length*"), "L=", QT_TRANSLATE_NOOP("ResultField", "Arc Length"), 0x00FFFFFF, 4320},
    {"Labeldiameter", QT_TRANSLATE_NOOP("ResultField", "Diameter*"), "d=", QT_TRANSLATE_NOOP("ResultField", "Diameter"), 0x00CFF0F0, 4320},
    {"labelradius", QT_TRANSLATE_NOOP("ResultField", "Radius*"), "r=", QT_TRANSLATE_NOOP("ResultField", "Radius"), 0x00CFF0F0, 4320},
    {"labelvolume", QT_TRANSLATE_NOOP("ResultField", "Volume*"), "V=", QT_TRANSLATE_NOOP("ResultField", "Volume"), 0x00FFFFFF, 3360},
    {"labelsurfacearea", QT_TRANSLATE_NOOP("ResultField", "Surface Area*"), "S=", QT_TRANSLATE_NOOP("ResultField", "Surface Area"), 0x00FFFFFF, 3840},
    {"labelbasalarea", QT_TRANSLATE_NOOP("ResultField", "Basal Area*"), "s=", QT_TRANSLATE_NOOP("ResultField", "Basal Area"), 0x00FFFFFF, 4320},
    {"labelside0a", QT_TRANSLATE_NOOP("ResultField", "Side a*"), "a=", QT_TRANSLATE_NOOP("ResultField", "Side a"), 0x00CFF0F0, 4320},
    {"labelside0b", QT_TRANSLATE_NOOP("ResultField", "Side b*"), "b=", QT_TRANSLATE_NOOP("ResultField", "Side b"), 0x00CFF0F0, 4320},
    {"labelside0h", QT_TRANSLATE_NOOP("ResultField", "Side h*"), "h=", QT_TRANSLATE_NOOP("ResultField", "Side h"), 0x00CFF0F0, 4800},
    {"labelgeneratrix", QT_TRANSLATE_NOOP("ResultField", "Generatrix*"), "l=", QT_TRANSLATE_NOOP("ResultField", "Generatrix"), 0x00CFF0F0, 4800},
};

using Fit = LabelFit;
constexpr SideLabelInfo sideLabelTable[sideLabelCount] = {
    {"Label0a", QT_TRANSLATE_NOOP("Catalogue", "Side a"), 1440, 1275, 865, 375, 14.25},
    {"Label0b", QT_TRANSLATE_NOOP("Catalogue", "Side b"), 1440, 1905, 865, 375, 14.25},
    {"Label0c", QT_TRANSLATE_NOOP("Catalogue", "Side c"), 1440, 2520, 865, 375, 14.25},
    {"Label0d", QT_TRANSLATE_NOOP("Catalogue", "Side d"), 1440, 3120, 865, 375, 14.25},
    {"label0anglea", "A", 1680, 1320, 255, 375, 14.25, Fit::OneLine, true},
    {"label0angleb", "B", 1680, 1920, 255, 375, 14.25, Fit::OneLine, true},
    {"label0anglec", "C", 1680, 2520, 255, 375, 14.25, Fit::OneLine, true},
    {"label0h", QT_TRANSLATE_NOOP("Catalogue", "Side h"), 1440, 2520, 855, 375, 14.25},
    {"label0height", QT_TRANSLATE_NOOP("Catalogue", "Height"), 1440, 2520, 870, 375, 14.25},
    {"label0generatrix", QT_TRANSLATE_NOOP("Catalogue", "Generatrix"), 1440, 2000, 870, 255, 9, Fit::Wrapping},
    {"Rradius", QT_TRANSLATE_NOOP("Catalogue", "Radius"), 1440, 1320, 975, 375, 14.25},
    {"Rdiagonal", QT_TRANSLATE_NOOP("Catalogue", "Diagonal"), 1440, 1920, 975, 375, 10.5},
    {"Label0bb", /*: Two lines beside an input slot, 57 x 33 px: the run of blanks is where the line breaks. */ QT_TRANSLATE_NOOP("Catalogue", "  Central        Angle"), 1440, 1815, 855, 495, 9, Fit::TwoLines},
    {"Label0r1", QT_TRANSLATE_NOOP("Catalogue", "Side r"), 1440, 1320, 855, 375, 14.25},
    {"Label0r2", QT_TRANSLATE_NOOP("Catalogue", "Side R"), 1440, 1320, 855, 375, 14.25},
};

// Slot cells of the configuration table.
using catalogue::sideA;
using catalogue::sideB;
constexpr SlotUse sideC{L::Label0c, QT_TRANSLATE_NOOP("Catalogue", "Side c"), 2520};
constexpr SlotUse sideD{L::Label0d, QT_TRANSLATE_NOOP("Catalogue", "Side d"), 3120};
using catalogue::radius;
using catalogue::diameter;
using catalogue::sideR1;
constexpr SlotUse sideR2At1320{L::R2, QT_TRANSLATE_NOOP("Catalogue", "Side R"), 1320};
constexpr SlotUse angleAAt1320{L::AngleA, "A", 1320};
constexpr SlotUse angleBAt1920{L::AngleB, "B", 1920};
constexpr SlotUse angleCAt2520{L::AngleC, "C", 2520};
constexpr SlotUse angleAInSlot2{L::AngleB, "A", 1920}; // the right triangle's angle, beside slot 2
constexpr SlotUse diagonalAt1320{L::Diagonal, QT_TRANSLATE_NOOP("Catalogue", "Diagonal"), 1320};
constexpr SlotUse diagonalAt1920{L::Diagonal, QT_TRANSLATE_NOOP("Catalogue", "Diagonal"), 1920};
constexpr SlotUse sideHAt1920{L::Height0h, QT_TRANSLATE_NOOP("Catalogue", "Side h"), 1920};
constexpr SlotUse sideHAt2520{L::Height0h, QT_TRANSLATE_NOOP("Catalogue", "Side h"), 2520};
constexpr SlotUse sideM{L::Label0a, QT_TRANSLATE_NOOP("Catalogue", "Side m"), 1275};
constexpr SlotUse sideN{L::Label0b, QT_TRANSLATE_NOOP("Catalogue", "Side n"), 1905};
constexpr SlotUse sideCAt1920{L::Label0c, QT_TRANSLATE_NOOP("Catalogue", "Side c"), 1920};
constexpr SlotUse centralAngle{L::CentralAngle, /*: Two lines beside an input slot, 57 x 33 px: the run of blanks is where the line breaks. */ QT_TRANSLATE_NOOP("Catalogue", "  Central        Angle"), 1815};
constexpr std::nullopt_t none = std::nullopt;

// Result rows.
constexpr ResultRow sqCircDet[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Determine, 4320}};
constexpr ResultRow sqCirc[] = {{F::Area, 3360}, {F::Circumference, 3840}};
constexpr ResultRow sqCircHyp[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Hypotenuse, 4320}};
constexpr ResultRow rectangleSides[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Diagonal, 4320}, {F::Determine, 4800}};
constexpr ResultRow rectangleDiagonal[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Side0b, 4320}};
constexpr ResultRow rhombusHeight[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Determine, 4320}};
constexpr ResultRow rhombusDiagonals[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Side0a, 4320}, {F::Determine, 4800}};
constexpr ResultRow squareSides[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Diagonal, 4320}};
constexpr ResultRow squareDiagonal[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Side0a, 4320}};
constexpr ResultRow squareRadius[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Diagonal, 4320}, {F::Side0a, 4800}};
constexpr ResultRow squareOnly[] = {{F::Area, 3360}};
constexpr ResultRow circleRadius[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Diameter, 4320}};
constexpr ResultRow circleDiameter[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Radius, 4320}};
constexpr ResultRow sector[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::ArcLength, 4320}, {F::Determine, 4800}};

// One row a configuration: method, entry, slots 1 to 4, frame height, result rows, hint,
// and where a row needs them, its hint hidden when chosen and its re-shown label.
constexpr Configuration triangleMethods[] = {
    {M::TriangleBySides, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Side c"), {sideA, sideB, sideC, none}, 3000, sqCircDet, nullptr},
    {M::TriangleByAngleA, QT_TRANSLATE_NOOP("Catalogue", "A;Side b;Side c"), {angleAAt1320, sideB, sideC, none}, 3000, sqCirc, "( A < 180 )"},
    {M::TriangleByAngleB, QT_TRANSLATE_NOOP("Catalogue", "Side a;B;Side c"), {sideA, angleBAt1920, sideC, none}, 3000, sqCirc, "( B < 180 )"},
    {M::TriangleByAngleC, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;C"), {sideA, sideB, angleCAt2520, none}, 3000, sqCirc, "( C < 180 )"},
};
constexpr Configuration rightTriangleMethods[] = {
    {M::RightTriangleBySides, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Side c"), {sideA, sideB, sideC, none}, 3000, sqCircHyp, QT_TRANSLATE_NOOP("Catalogue", "( Side a < Side c ; Side b < Side c )")},
    {M::RightTriangleBySideAndAngle, QT_TRANSLATE_NOOP("Catalogue", "Side a;A"), {sideA, angleAInSlot2, none, none}, 2350, sqCircHyp, "( A < 90 )"},
};
constexpr Configuration equilateralMethods[] = {
    {M::EquilateralBySides, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Side c"), {sideA, sideB, sideC, none}, 3000, sqCirc, QT_TRANSLATE_NOOP("Catalogue", "Side a = Side b = Side c"), false, none, &catalogue::threeEqual},
    {M::EquilateralByInradius, QT_TRANSLATE_NOOP("Catalogue", "Side r"), {sideR1, none, none, none}, 1750, sqCirc, nullptr, false, none, &catalogue::threeEqual},
    {M::EquilateralByCircumradius, QT_TRANSLATE_NOOP("Catalogue", "Side R"), {sideR2At1320, none, none, none}, 1750, sqCirc, nullptr, false, none, &catalogue::threeEqual},
};
constexpr Configuration rectangleMethods[] = {
    {M::RectangleBySides, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Side c;Side d"), {sideA, sideB, sideC, sideD}, 3600, rectangleSides, QT_TRANSLATE_NOOP("Catalogue", "Side a = Side c ; Side b = Side d"), true, none, &catalogue::oppositeEqual},
    {M::RectangleByDiagonal, QT_TRANSLATE_NOOP("Catalogue", "Side a;Diagonal"), {sideA, diagonalAt1920, none, none}, 2350, rectangleDiagonal, QT_TRANSLATE_NOOP("Catalogue", "Side a = Side c ; Side b = Side d ( Side a < Side d' )"), false, none, &catalogue::oppositeEqual},
};
constexpr Configuration rhombusMethods[] = {
    {M::RhombusBySideAndHeight, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side h"), {sideA, sideHAt1920, none, none}, 2350, rhombusHeight, nullptr},
    {M::RhombusByDiagonals, QT_TRANSLATE_NOOP("Catalogue", "Side m;Side n"), {sideM, sideN, none, none}, 2350, rhombusDiagonals, nullptr},
};
constexpr Configuration squareMethods[] = {
    {M::SquareBySides, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Side c;Side d"), {sideA, sideB, sideC, sideD}, 3600, squareSides, QT_TRANSLATE_NOOP("Catalogue", "Side a = Side b = Side c = Side d"), false, none, &catalogue::fourEqual},
    {M::SquareByDiagonal, QT_TRANSLATE_NOOP("Catalogue", "Diagonal"), {diagonalAt1320, none, none, none}, 1750, squareDiagonal, nullptr, false, none, &catalogue::fourEqual},
    {M::SquareByInradius, QT_TRANSLATE_NOOP("Catalogue", "Side r"), {sideR1, none, none, none}, 1750, squareRadius, nullptr, false, none, &catalogue::fourEqual},
    {M::SquareByCircumradius, QT_TRANSLATE_NOOP("Catalogue", "Side R"), {sideR2At1320, none, none, none}, 1750, squareRadius, nullptr, false, none, &catalogue::fourEqual},
};
constexpr Configuration trapeziumMethods[] = {
    {M::TrapeziumByBasesAndHeight, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Side h"), {sideA, sideCAt1920, sideHAt2520, none}, 3000, squareOnly, nullptr},
    {M::TrapeziumBySides, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Side c;Side d"), {sideA, sideB, sideC, sideD}, 3600, sqCirc, QT_TRANSLATE_NOOP("Catalogue", "Side b = Side d ( Side a > Side c )"), false, none, &catalogue::legsEqual},
};
constexpr Configuration circleMethods[] = {
    {M::CircleByRadius, QT_TRANSLATE_NOOP("Catalogue", "Radius"), {radius, none, none, none}, 1750, circleRadius, nullptr},
    {M::CircleByDiameter, QT_TRANSLATE_NOOP("Catalogue", "Diameter"), {diameter, none, none, none}, 1750, circleDiameter, nullptr},
};
constexpr Configuration sectorMethods[] = {
    {M::SectorByRadiusAndAngle, QT_TRANSLATE_NOOP("Catalogue", "Radius;Central Angle"), {radius, centralAngle, none, none}, 2350, sector, nullptr},
};

// What a method selection empties and makes idle, per variant.
constexpr Field triangleIdle[] = {F::Area, F::Circumference, F::Hypotenuse, F::Determine};
constexpr Field rectangleIdle[] = {F::Area, F::Circumference, F::Diagonal, F::Determine, F::Side0b};
constexpr Field rhombusIdle[] = {F::Area, F::Circumference, F::Determine, F::Side0a};
constexpr Field squareIdle[] = {F::Area, F::Circumference, F::Diagonal, F::Side0a};
constexpr Field trapeziumIdle[] = {F::Area, F::Circumference};
constexpr Field circleIdle[] = {F::Area, F::Circumference, F::Diameter, F::Radius, F::Determine};
constexpr MethodReset noProcedure{false, 0, {}};

// One row a variant: variant, family, selector entry, title, failure, picture, method
// selector, methods, what choosing a method resets, and where the variant selection spells
// the picture otherwise.
constexpr VariantInfo triangleVariants[] = {
    {V::Triangle, Family::Triangle, QT_TRANSLATE_NOOP("Catalogue", "Triangle"), QT_TRANSLATE_NOOP("Catalogue", "Triangle(Triangle)"), Failure::NotATriangle, "Triangle-Triangle.jpg", "combomethodtriangle", triangleMethods, {true, 3, triangleIdle, true}},
    {V::RightTriangle, Family::Triangle, QT_TRANSLATE_NOOP("Catalogue", "RightTriangle"), QT_TRANSLATE_NOOP("Catalogue", "Triangle(RightTriangle)"), Failure::NotATriangle, "Triangle-RightTriangle.jpg", "combomethodtrianglerighttriangle", rightTriangleMethods, {true, 3, triangleIdle}},
    {V::EquilateralTriangle, Family::Triangle, QT_TRANSLATE_NOOP("Catalogue", "EquilateralTriangle"), QT_TRANSLATE_NOOP("Catalogue", "Triangle(EquilateralTriangle)"), Failure::NotATriangle, "Triangle-EquilateralTriangle.jpg", "combomethodtriangleequilateraltriangle", equilateralMethods, {true, 3, triangleIdle}},
};
constexpr VariantInfo quadrilateralVariants[] = {
    {V::Rectangle, Family::Quadrilateral, QT_TRANSLATE_NOOP("Catalogue", "Rectangle"), QT_TRANSLATE_NOOP("Catalogue", "Quadrilateral(Rectangle)"), Failure::NotARectangle, "Quadrilateral-Rectangle.jpg", "combomethodquadrilateralrectangle", rectangleMethods, {true, 4, rectangleIdle}},
    {V::Rhombus, Family::Quadrilateral, QT_TRANSLATE_NOOP("Catalogue", "Rhombus"), QT_TRANSLATE_NOOP("Catalogue", "Quadrilateral(Rhombus)"), Failure::NotARhombus, "Quadrilateral-Rhombus.jpg", "combomethodquadrilateralrhombus", rhombusMethods, {true, 4, rhombusIdle}},
    {V::Square, Family::Quadrilateral, QT_TRANSLATE_NOOP("Catalogue", "Square"), QT_TRANSLATE_NOOP("Catalogue", "Quadrilateral(Square)"), Failure::NotASquare, "Quadrilateral-Square.jpg", "combomethodquadrilateralsquare", squareMethods, {true, 4, squareIdle}},
    {V::Trapezium, Family::Quadrilateral, QT_TRANSLATE_NOOP("Catalogue", "Trapezium"), QT_TRANSLATE_NOOP("Catalogue", "Quadrilateral(Trapezium)"), Failure::NotATrapezium, "Quadrilateral-Trapezium.jpg", "combomethodquadrilateraltrapezium", trapeziumMethods, {true, 4, trapeziumIdle}},
};
constexpr VariantInfo circleVariants[] = {
    {V::Circle, Family::Circle, QT_TRANSLATE_NOOP("Catalogue", "Circle"), QT_TRANSLATE_NOOP("Catalogue", "Circle(Circle)"), Failure::NotACircle, "Circle-Circle.jpg", "combomethodcirclecircle", circleMethods, {true, 1, circleIdle}},
    {V::Sector, Family::Circle, QT_TRANSLATE_NOOP("Catalogue", "Sector"), QT_TRANSLATE_NOOP("Catalogue", "Circle(Sector)"), Failure::NotASector, "Circle-Sector.jpg", "combomethodcirclesector", sectorMethods, noProcedure},
};

// One row a family: family, name, rail entry, its caption and style, its top, variant
// selector, variants, what choosing a variant runs and whether it hides the angle labels,
// and the family's formula sheet with the sheet window's height.
using R = RailCaption;
using C = VariantChoice;
// The families still described here; the others are modules under families/.
constexpr FamilyInfo legacyFamilies[] = {
    {Family::Triangle, QT_TRANSLATE_NOOP("Catalogue", "Triangle"), "Striangle", QT_TRANSLATE_NOOP("Catalogue", "Triangle"), R::Large, 600, "combotriangle", triangleVariants, C::Selection, true, "Formula for Triangle.jpg", 8385},
    {Family::Quadrilateral, QT_TRANSLATE_NOOP("Catalogue", "Quadrilateral"), "Squadrilateral", QT_TRANSLATE_NOOP("Catalogue", "Quadrilateral"), R::Small, 1080, "comboquadrilateral", quadrilateralVariants, C::Selection, false, "Formula for Quadrilateral.jpg", 10500},
    {Family::Circle, QT_TRANSLATE_NOOP("Catalogue", "Circle"), "Scircle", QT_TRANSLATE_NOOP("Catalogue", "Circle"), R::Large, 1560, "combocircle", circleVariants, C::Selection, false, "Formula for Circle.jpg", 4200, true},
};

// clang-format on

// Every family in rail order: its module's row where it has one, else its row above.
const std::array<FamilyInfo, familyCount>& familyTable() {
    static const std::array<FamilyInfo, familyCount> table = [] {
        std::array<FamilyInfo, familyCount> rows{};
        for (int f = 0; f < familyCount; ++f) {
            const Family family = Family(f);
            if (const family::FamilyModule* parts = family::familyModule(family)) {
                rows[std::size_t(f)] = parts->catalogue();
                continue;
            }
            for (const FamilyInfo& legacy : legacyFamilies)
                if (legacy.family == family) rows[std::size_t(f)] = legacy;
        }
        return rows;
    }();
    return table;
}

// The method selectors in catalogue order: one a variant.
const std::vector<MethodSelectorRef>& methodSelectorTable() {
    static const std::vector<MethodSelectorRef> table = [] {
        std::vector<MethodSelectorRef> refs;
        for (const FamilyInfo& f : familyTable())
            for (const VariantInfo& v : f.variants)
                refs.push_back({v.methodSelector, v.id});
        return refs;
    }();
    return table;
}

} // namespace

// Shown in the formula sheet's selector only, so it is made of the translated names.
QString formulaSheetEntry(Family family) {
    const FamilyInfo& info = familyInfo(family);
    QString entry = shownText(info.name);
    if (info.variants.size() < 2) return entry;
    QStringList variants;
    for (const VariantInfo& v : info.variants)
        variants << shownText(v.entry);
    return entry + u'(' + variants.join(u';') + u')';
}

int Configuration::slotsInUse() const {
    return int(std::count_if(slotUses.begin(), slotUses.end(),
                             [](const auto& s) { return s.has_value(); }));
}

std::span<const FamilyInfo> families() {
    return familyTable();
}

const FamilyInfo& familyInfo(Family family) {
    for (const FamilyInfo& f : familyTable())
        if (f.family == family) return f;
    std::abort(); // every family has a row
}

const VariantInfo& variantInfo(Variant variant) {
    for (const FamilyInfo& f : familyTable())
        for (const VariantInfo& v : f.variants)
            if (v.id == variant) return v;
    std::abort(); // every variant has a row
}

const VariantInfo& variantInfo(Family family, int entry) {
    return familyInfo(family).variants[std::size_t(entry)];
}

const Configuration& configuration(Method method) {
    for (const FamilyInfo& f : familyTable())
        for (const VariantInfo& v : f.variants)
            for (const Configuration& c : v.methods)
                if (c.id == method) return c;
    std::abort(); // every method has a row
}

const Configuration& configuration(Family family, int variantEntry, int methodEntry) {
    return variantInfo(family, variantEntry).methods[std::size_t(methodEntry)];
}

Family familyOf(Variant variant) {
    return variantInfo(variant).family;
}

Variant variantOf(Method method) {
    for (const FamilyInfo& f : familyTable())
        for (const VariantInfo& v : f.variants)
            for (const Configuration& c : v.methods)
                if (c.id == method) return v.id;
    std::abort();
}

int variantEntry(Variant variant) {
    const VariantInfo& v = variantInfo(variant);
    return int(&v - familyInfo(v.family).variants.data());
}

int methodEntry(Method method) {
    const Configuration& c = configuration(method);
    return int(&c - variantInfo(variantOf(method)).methods.data());
}

Method methodAt(Variant variant, int entry) {
    return variantInfo(variant).methods[std::size_t(entry)].id;
}

const char* failureTitle(Failure failure) {
    // clang-format off
    static constexpr const char* titles[failureCount] = {
        QT_TRANSLATE_NOOP("Catalogue", "Not a Triangle"), QT_TRANSLATE_NOOP("Catalogue", "Not a Rectangle"),
        QT_TRANSLATE_NOOP("Catalogue", "Not a Rhombus"), QT_TRANSLATE_NOOP("Catalogue", "Not a Square"),
        QT_TRANSLATE_NOOP("Catalogue", "Not a Trapezium"), QT_TRANSLATE_NOOP("Catalogue", "Not a Circle"),
        QT_TRANSLATE_NOOP("Catalogue", "Not a Sector"), QT_TRANSLATE_NOOP("Catalogue", "Not a Cuboid"),
        QT_TRANSLATE_NOOP("Catalogue", "Not a Cube"), QT_TRANSLATE_NOOP("Catalogue", "Not a Circular Cylinder"),
        QT_TRANSLATE_NOOP("Catalogue", "Not a Circular Cone"), QT_TRANSLATE_NOOP("Catalogue", "Not a Frustum of a Cone"),
        QT_TRANSLATE_NOOP("Catalogue", "Not a Globe"),
    };
    // clang-format on
    return titles[int(failure)];
}

std::span<const FieldInfo> fields() {
    return fieldTable;
}
const FieldInfo& fieldInfo(Field field) {
    return fieldTable[int(field)];
}
std::span<const SideLabelInfo> sideLabels() {
    return sideLabelTable;
}
const SideLabelInfo& sideLabelInfo(SideLabel label) {
    return sideLabelTable[int(label)];
}
std::span<const MethodSelectorRef> methodSelectors() {
    return methodSelectorTable();
}

} // namespace geo
