/*
 * Defines the catalogue's constant tables and the lookups over them. Field and side-label rows are
 * reached by enum value, so their order must follow the Field and SideLabel enums. Family rows are
 * gathered once from the family modules, each placed at its Family index, and the method selector
 * list is derived from them. Lookups by family, variant, method or failure search those rows
 * linearly and abort when nothing matches; entry positions are computed as pointer distances
 * inside a family's or variant's span.
 */
#include "workspace/catalogue.h"

#include "families/family.h"
#include "workspace/cataloguetext.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace geo {
namespace {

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
// Indexed by SideLabel; the three angle rows keep bare letters, untranslated, and are flagged as
// angles.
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

// clang-format on

// Every family in rail order, each its module's row (families/).
const std::array<FamilyInfo, familyCount>& familyTable() {
    // The static lambda runs once, on the first call; each module's row lands at its Family's
    // index, so rail order follows the enum rather than the order the modules are listed.
    static const std::array<FamilyInfo, familyCount> table = [] {
        std::array<FamilyInfo, familyCount> rows{};
        for (const family::FamilyModule& module : family::familyModules())
            rows[std::size_t(module.family)] = module.catalogue();
        return rows;
    }();
    return table;
}

// The method selectors in catalogue order: one a variant.
const std::vector<MethodSelectorRef>& methodSelectorTable() {
    // One entry per variant, family by family, built from the already filled family table.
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
    // A family with a single variant shows only its name; otherwise, e.g., Circle with Circle and
    // Sector gives "Circle(Circle;Sector)", every part translated.
    if (info.variants.size() < 2) return entry;
    QStringList variants;
    for (const VariantInfo& v : info.variants)
        variants << shownText(v.entry);
    return entry + u'(' + variants.join(u';') + u')';
}

// Counts the engaged slots rather than the highest one used: uses in slots 0 and 2 give 2.
int Configuration::slotsInUse() const {
    return int(std::count_if(slotUses.begin(), slotUses.end(),
                             [](const auto& s) { return s.has_value(); }));
}

std::span<const FamilyInfo> families() {
    return familyTable();
}

// Linear search; aborts when a family has no row.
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

// The entry must lie within the family's variant count.
const VariantInfo& variantInfo(Family family, int entry) {
    return familyInfo(family).variants[std::size_t(entry)];
}

// Searches every configuration of every variant.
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

// The same search as configuration(Method), but it returns the enclosing variant's id.
Variant variantOf(Method method) {
    for (const FamilyInfo& f : familyTable())
        for (const VariantInfo& v : f.variants)
            for (const Configuration& c : v.methods)
                if (c.id == method) return v.id;
    std::abort();
}

int variantEntry(Variant variant) {
    const VariantInfo& v = variantInfo(variant);
    // Works because variantInfo returns a reference into the family's own span: for Sector, second
    // in the Circle family, the distance is 1.
    return int(&v - familyInfo(v.family).variants.data());
}

int methodEntry(Method method) {
    const Configuration& c = configuration(method);
    // Same pointer distance within the variant's methods, e.g. CircleByDiameter gives 1.
    return int(&c - variantInfo(variantOf(method)).methods.data());
}

// The entry must lie within the variant's method count.
Method methodAt(Variant variant, int entry) {
    return variantInfo(variant).methods[std::size_t(entry)].id;
}

// The first variant with a matching failure supplies the title; for NotATriangle that is the first
// triangle variant's.
const char* failureTitle(Failure failure) {
    for (const FamilyInfo& f : familyTable())
        for (const VariantInfo& v : f.variants)
            if (v.failure == failure) return v.failureTitle;
    std::abort(); // every failure is some variant's
}

std::span<const FieldInfo> fields() {
    return fieldTable;
}
const FieldInfo& fieldInfo(Field field) {
    // Relies on fieldTable following the Field enum: Field::Volume (8) reaches the "labelvolume"
    // row.
    return fieldTable[int(field)];
}
std::span<const SideLabelInfo> sideLabels() {
    return sideLabelTable;
}
const SideLabelInfo& sideLabelInfo(SideLabel label) {
    // Relies on sideLabelTable following the SideLabel enum order.
    return sideLabelTable[int(label)];
}
std::span<const MethodSelectorRef> methodSelectors() {
    // The span views the static vector, which lives for the rest of the program.
    return methodSelectorTable();
}

} // namespace geo
