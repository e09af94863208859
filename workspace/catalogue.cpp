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
using catalogue::radius;
using catalogue::diameter;
using catalogue::sideR1;
constexpr SlotUse sideR2At1920{L::R2, QT_TRANSLATE_NOOP("Catalogue", "Side R"), 1920};
constexpr SlotUse heightAt1920{L::Height, QT_TRANSLATE_NOOP("Catalogue", "Height"), 1920};
constexpr SlotUse heightAt2520{L::Height, QT_TRANSLATE_NOOP("Catalogue", "Height"), 2520};
constexpr SlotUse generatrixAt2000{L::Generatrix, QT_TRANSLATE_NOOP("Catalogue", "Generatrix"), 2000};
constexpr SlotUse heightAt1320{L::Height, QT_TRANSLATE_NOOP("Catalogue", "Height"), 1320};
constexpr SlotUse generatrixAt2600{L::Generatrix, QT_TRANSLATE_NOOP("Catalogue", "Generatrix"), 2600};
constexpr std::nullopt_t none = std::nullopt;

// Result rows.
constexpr ResultRow cuboid[] = {{F::Volume, 3360}, {F::SurfaceArea, 3840}, {F::BasalArea, 4320}, {F::Determine, 4800}};
constexpr ResultRow cube[] = {{F::Volume, 3360}, {F::SurfaceArea, 3840}, {F::BasalArea, 4320}};
constexpr ResultRow solidDiameter[] = {{F::Volume, 3360}, {F::SurfaceArea, 3840}, {F::BasalArea, 4320}, {F::Diameter, 4800}};
constexpr ResultRow solidRadius[] = {{F::Volume, 3360}, {F::SurfaceArea, 3840}, {F::BasalArea, 4320}, {F::Radius, 4800}};
constexpr ResultRow solidGeneratrix[] = {{F::Volume, 3360}, {F::SurfaceArea, 3840}, {F::BasalArea, 4320}, {F::Generatrix, 4800}};
constexpr ResultRow solidHeight[] = {{F::Volume, 3360}, {F::SurfaceArea, 3840}, {F::BasalArea, 4320}, {F::Side0h, 4800}};

// The frustum's re-selection puts the third slot's label back at 2520.
constexpr Reshown heightReshown{L::Height, 2520};
constexpr Reshown generatrixReshown{L::Generatrix, 2520};

// One row a configuration: method, entry, slots 1 to 4, frame height, result rows, hint,
// and where a row needs them, its hint hidden when chosen and its re-shown label.
constexpr Configuration cuboidMethods[] = {
    {M::CuboidBySides, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Height"), {sideA, sideB, heightAt2520, none}, 3000, cuboid, nullptr},
};
constexpr Configuration cubeMethods[] = {
    {M::CubeBySides, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Height"), {sideA, sideB, heightAt2520, none}, 3000, cube, QT_TRANSLATE_NOOP("Catalogue", "Side a = Side b = Side h"), false, none, &catalogue::threeEqual},
};
constexpr Configuration cylinderMethods[] = {
    {M::CylinderByRadius, QT_TRANSLATE_NOOP("Catalogue", "Radius;Height"), {radius, heightAt1920, none, none}, 2350, solidDiameter, nullptr},
    {M::CylinderByDiameter, QT_TRANSLATE_NOOP("Catalogue", "Diameter;Height"), {diameter, heightAt1920, none, none}, 2350, solidRadius, nullptr},
};
constexpr Configuration coneMethods[] = {
    {M::ConeByRadiusAndHeight, QT_TRANSLATE_NOOP("Catalogue", "Radius;Height"), {radius, heightAt1920, none, none}, 2350, solidGeneratrix, nullptr},
    {M::ConeByDiameterAndHeight, QT_TRANSLATE_NOOP("Catalogue", "Diameter;Height"), {diameter, heightAt1920, none, none}, 2350, solidGeneratrix, nullptr},
    {M::ConeByRadiusAndGeneratrix, QT_TRANSLATE_NOOP("Catalogue", "Radius;Generatrix"), {radius, generatrixAt2000, none, none}, 2350, solidHeight, QT_TRANSLATE_NOOP("Catalogue", "( Side r < Side l )")},
    {M::ConeByDiameterAndGeneratrix, QT_TRANSLATE_NOOP("Catalogue", "Diameter;Generatrix"), {diameter, generatrixAt2000, none, none}, 2350, solidHeight, QT_TRANSLATE_NOOP("Catalogue", "( Side d / 2 < Side l )")},
    {M::ConeByHeightAndGeneratrix, QT_TRANSLATE_NOOP("Catalogue", "Height;Generatrix"), {heightAt1320, generatrixAt2000, none, none}, 2350, solidRadius, QT_TRANSLATE_NOOP("Catalogue", "( Side h < Side l )")},
};
constexpr Configuration frustumMethods[] = {
    {M::FrustumByHeight, QT_TRANSLATE_NOOP("Catalogue", "Side r;Side R;Height"), {sideR1, sideR2At1920, heightAt2520, none}, 3000, solidGeneratrix, QT_TRANSLATE_NOOP("Catalogue", "( Side r < Side R )"), false, heightReshown},
    {M::FrustumByGeneratrix, QT_TRANSLATE_NOOP("Catalogue", "Side r;Side R;Generatrix"), {sideR1, sideR2At1920, generatrixAt2600, none}, 3000, solidHeight, QT_TRANSLATE_NOOP("Catalogue", "( Side r < Side R )"), false, generatrixReshown},
};

// What a method selection empties and makes idle, per variant.
constexpr Field cylinderIdle[] = {F::Volume, F::SurfaceArea, F::BasalArea, F::Radius, F::Diameter};
constexpr Field coneIdle[] = {F::Volume,   F::SurfaceArea, F::BasalArea, F::Radius,
                              F::Diameter, F::Generatrix,  F::Side0h};
constexpr Field frustumIdle[] = {F::Volume, F::SurfaceArea, F::BasalArea, F::Generatrix, F::Side0h};
using catalogue::noProcedure;

// One row a variant: variant, family, selector entry, title, failure, picture, method
// selector, methods, what choosing a method resets, and where the variant selection spells
// the picture otherwise.
// The variant selection names these two pictures with a lower-case first letter; the
// lookup ignores case, so they load the same files as the family selection's.
constexpr VariantInfo cuboidVariants[] = {
    {V::Cuboid, Family::Cuboid, QT_TRANSLATE_NOOP("Catalogue", "Cuboid"), QT_TRANSLATE_NOOP("Catalogue", "Cuboid(Cuboid)"), Failure::NotACuboid, "Cuboid-Cuboid.jpg", "combomethodcuboidcuboid", cuboidMethods, noProcedure, "cuboid-Cuboid.jpg"},
    {V::Cube, Family::Cuboid, QT_TRANSLATE_NOOP("Catalogue", "Cube"), QT_TRANSLATE_NOOP("Catalogue", "Cuboid(Cube)"), Failure::NotACube, "Cuboid-Cube.jpg", "combomethodcuboidcube", cubeMethods, noProcedure, "cuboid-Cube.jpg"},
};
constexpr VariantInfo cylinderVariants[] = {
    {V::CircularCylinder, Family::CircularCylinder, QT_TRANSLATE_NOOP("Catalogue", "Circular Cylinder"), QT_TRANSLATE_NOOP("Catalogue", "Circular Cylinder"), Failure::NotACircularCylinder, "Circular Cylinder.jpg", "combomethodcircularcylinder", cylinderMethods, {true, 2, cylinderIdle}},
};
constexpr VariantInfo coneVariants[] = {
    {V::CircularCone, Family::CircularCone, QT_TRANSLATE_NOOP("Catalogue", "Circular Cone"), QT_TRANSLATE_NOOP("Catalogue", "Circular Cone"), Failure::NotACircularCone, "Circular Cone.jpg", "combomethodcircularcone", coneMethods, {true, 2, coneIdle}},
};
constexpr VariantInfo frustumVariants[] = {
    {V::FrustumOfACone, Family::FrustumOfACone, QT_TRANSLATE_NOOP("Catalogue", "Frustum of a Cone"), QT_TRANSLATE_NOOP("Catalogue", "Frustum of a Cone"), Failure::NotAFrustumOfACone, "Frustum of a Cone.jpg", "combomethodfrustumofacone", frustumMethods, {true, 4, frustumIdle}},
};

// One row a family: family, name, rail entry, its caption and style, its top, variant
// selector, variants, what choosing a variant runs and whether it hides the angle labels,
// and the family's formula sheet with the sheet window's height.
using R = RailCaption;
using C = VariantChoice;
// The families still described here; the others are modules under families/.
constexpr FamilyInfo legacyFamilies[] = {
    {Family::Cuboid, QT_TRANSLATE_NOOP("Catalogue", "Cuboid"), "Scuboid", QT_TRANSLATE_NOOP("Catalogue", "Cuboid"), R::Large, 3600, "combocuboid", cuboidVariants, C::Selection, false, "Formula for Cuboid.jpg", 3500},
    {Family::CircularCylinder, QT_TRANSLATE_NOOP("Catalogue", "Circular Cylinder"), "Scircularcylinder", /*: Two lines in a rail entry of 81 x 25 px: the run of blanks is where the line breaks; keep it short. */ QT_TRANSLATE_NOOP("Catalogue", "      Circular                Cylinder"), R::TwoLines, 4080, "combocircularcylinder", cylinderVariants, C::None, false, "Formula for Circular Cylinder.jpg", 3300},
    {Family::CircularCone, QT_TRANSLATE_NOOP("Catalogue", "Circular Cone"), "Scircularcone", QT_TRANSLATE_NOOP("Catalogue", "Circular Cone"), R::Small, 4560, "combocircularcone", coneVariants, C::None, false, "Formula for Circular Cone.jpg", 6900},
    {Family::FrustumOfACone, QT_TRANSLATE_NOOP("Catalogue", "Frustum of a Cone"), "Sfrustumofacone", /*: Two lines in a rail entry of 81 x 25 px: the run of blanks is where the line breaks; keep it short. */ QT_TRANSLATE_NOOP("Catalogue", "   Frustum of a              Cone"), R::TwoLines, 5040, "combofrustumofacone", frustumVariants, C::Reselection, false, "Formula for Frustum of a Cone.jpg", 3300},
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
