/*
 * Describes, row by row, what each method's configuration should show: which input slots appear
 * with their label name, caption and top, a frame value, which result fields appear with their
 * tops, and the hint line. The rows are plain strings to be split by the tests, not catalogue
 * values, so a test can check the catalogue and the main window against them. addConfigurationRows
 * turns the table into QTest data rows that carry only an index, so each test function looks the
 * row up again in configurationTable.
 */
#pragma once

#include "workspace/catalogue.h"

#include <QTest>
#include <iterator>

// The configuration table as the user sees it, one row per (variant, method), written
// out independently of the catalogue so that tests can hold the catalogue and the
// main window against it.
//   slots:   per slot "label:caption:top" or "-" for a hidden slot, separated by "|"
//   results: "field:top" items separated by ","
//   hint:    the hint caption, or "-" when the hint line is hidden

struct ConfigurationRow {
    // The configuration the row describes; addConfigurationRows names the data row from
    // variantOf(method) and configuration(method), so the catalogue must know every method listed
    // here.
    geo::Method method;
    // Every row gives exactly four cells, one per slot in slot order, with "-" for a hidden slot;
    // for example "Label0r1:Side r:1320|-|-|-" shows only the first slot. A caption never holds
    // ':' or '|', so splitting on them is unambiguous, but it may hold runs of blanks, as in the
    // sector's angle caption, which must be kept as they stand.
    const char* slotCells;
    // Follows the number of shown slots throughout the table: 1750 for one, 2350 for two, 3000 for
    // three and 3600 for four. RightTriangleBySideAndAngle, with two shown slots, takes 2350 like
    // the other two-slot rows.
    int frame;
    // Items appear in the order the fields are shown. Their tops start at 3360 and rise by 480 per
    // item, so a second item sits at 3840, a third at 4320 and a fourth at 4800. A row may list a
    // single item, as TrapeziumByBasesAndHeight does.
    const char* results;
    // Compared as the whole caption; the ';', '=' and parentheses inside it are part of the text
    // and are not separators. "-" is the only value that means the hint line is hidden.
    const char* hint;
};

using M = geo::Method;

// clang-format off
inline constexpr ConfigurationRow configurationTable[] = {
    {M::TriangleBySides, "Label0a:Side a:1275|Label0b:Side b:1905|Label0c:Side c:2520|-", 3000,
     "labelsquare:3360,labelcircumference:3840,labeldetermine:4320", "-"},
    {M::TriangleByAngleA, "label0anglea:A:1320|Label0b:Side b:1905|Label0c:Side c:2520|-", 3000,
     "labelsquare:3360,labelcircumference:3840", "( A < 180 )"},
    {M::TriangleByAngleB, "Label0a:Side a:1275|label0angleb:B:1920|Label0c:Side c:2520|-", 3000,
     "labelsquare:3360,labelcircumference:3840", "( B < 180 )"},
    {M::TriangleByAngleC, "Label0a:Side a:1275|Label0b:Side b:1905|label0anglec:C:2520|-", 3000,
     "labelsquare:3360,labelcircumference:3840", "( C < 180 )"},
    {M::RightTriangleBySides, "Label0a:Side a:1275|Label0b:Side b:1905|Label0c:Side c:2520|-", 3000,
     "labelsquare:3360,labelcircumference:3840,labelhypotenuse:4320",
     "( Side a < Side c ; Side b < Side c )"},
    {M::RightTriangleBySideAndAngle, "Label0a:Side a:1275|label0angleb:A:1920|-|-", 2350,
     "labelsquare:3360,labelcircumference:3840,labelhypotenuse:4320", "( A < 90 )"},
    {M::EquilateralBySides, "Label0a:Side a:1275|Label0b:Side b:1905|Label0c:Side c:2520|-", 3000,
     "labelsquare:3360,labelcircumference:3840", "Side a = Side b = Side c"},
    {M::EquilateralByInradius, "Label0r1:Side r:1320|-|-|-", 1750, "labelsquare:3360,labelcircumference:3840", "-"},
    {M::EquilateralByCircumradius, "Label0r2:Side R:1320|-|-|-", 1750, "labelsquare:3360,labelcircumference:3840", "-"},
    {M::RectangleBySides, "Label0a:Side a:1275|Label0b:Side b:1905|Label0c:Side c:2520|Label0d:Side d:3120", 3600,
     "labelsquare:3360,labelcircumference:3840,Labeldiagonal:4320,labeldetermine:4800",
     "Side a = Side c ; Side b = Side d"},
    {M::RectangleByDiagonal, "Label0a:Side a:1275|Rdiagonal:Diagonal:1920|-|-", 2350,
     "labelsquare:3360,labelcircumference:3840,labelside0b:4320",
     "Side a = Side c ; Side b = Side d ( Side a < Side d' )"},
    {M::RhombusBySideAndHeight, "Label0a:Side a:1275|label0h:Side h:1920|-|-", 2350,
     "labelsquare:3360,labelcircumference:3840,labeldetermine:4320", "-"},
    {M::RhombusByDiagonals, "Label0a:Side m:1275|Label0b:Side n:1905|-|-", 2350,
     "labelsquare:3360,labelcircumference:3840,labelside0a:4320,labeldetermine:4800", "-"},
    {M::SquareBySides, "Label0a:Side a:1275|Label0b:Side b:1905|Label0c:Side c:2520|Label0d:Side d:3120", 3600,
     "labelsquare:3360,labelcircumference:3840,Labeldiagonal:4320", "Side a = Side b = Side c = Side d"},
    {M::SquareByDiagonal, "Rdiagonal:Diagonal:1320|-|-|-", 1750,
     "labelsquare:3360,labelcircumference:3840,labelside0a:4320", "-"},
    {M::SquareByInradius, "Label0r1:Side r:1320|-|-|-", 1750,
     "labelsquare:3360,labelcircumference:3840,Labeldiagonal:4320,labelside0a:4800", "-"},
    {M::SquareByCircumradius, "Label0r2:Side R:1320|-|-|-", 1750,
     "labelsquare:3360,labelcircumference:3840,Labeldiagonal:4320,labelside0a:4800", "-"},
    {M::TrapeziumByBasesAndHeight, "Label0a:Side a:1275|Label0c:Side c:1920|label0h:Side h:2520|-", 3000, "labelsquare:3360",
     "-"},
    {M::TrapeziumBySides, "Label0a:Side a:1275|Label0b:Side b:1905|Label0c:Side c:2520|Label0d:Side d:3120", 3600,
     "labelsquare:3360,labelcircumference:3840", "Side b = Side d ( Side a > Side c )"},
    {M::CircleByRadius, "Rradius:Radius:1320|-|-|-", 1750,
     "labelsquare:3360,labelcircumference:3840,Labeldiameter:4320", "-"},
    {M::CircleByDiameter, "Rradius:Diameter:1320|-|-|-", 1750,
     "labelsquare:3360,labelcircumference:3840,labelradius:4320", "-"},
    {M::SectorByRadiusAndAngle, "Rradius:Radius:1320|Label0bb:  Central        Angle:1815|-|-", 2350,
     "labelsquare:3360,labelcircumference:3840,Labelarclength:4320,labeldetermine:4800", "-"},
    {M::CuboidBySides, "Label0a:Side a:1275|Label0b:Side b:1905|label0height:Height:2520|-", 3000,
     "labelvolume:3360,labelsurfacearea:3840,labelbasalarea:4320,labeldetermine:4800", "-"},
    {M::CubeBySides, "Label0a:Side a:1275|Label0b:Side b:1905|label0height:Height:2520|-", 3000,
     "labelvolume:3360,labelsurfacearea:3840,labelbasalarea:4320", "Side a = Side b = Side h"},
    {M::CylinderByRadius, "Rradius:Radius:1320|label0height:Height:1920|-|-", 2350,
     "labelvolume:3360,labelsurfacearea:3840,labelbasalarea:4320,Labeldiameter:4800", "-"},
    {M::CylinderByDiameter, "Rradius:Diameter:1320|label0height:Height:1920|-|-", 2350,
     "labelvolume:3360,labelsurfacearea:3840,labelbasalarea:4320,labelradius:4800", "-"},
    {M::ConeByRadiusAndHeight, "Rradius:Radius:1320|label0height:Height:1920|-|-", 2350,
     "labelvolume:3360,labelsurfacearea:3840,labelbasalarea:4320,labelgeneratrix:4800", "-"},
    {M::ConeByDiameterAndHeight, "Rradius:Diameter:1320|label0height:Height:1920|-|-", 2350,
     "labelvolume:3360,labelsurfacearea:3840,labelbasalarea:4320,labelgeneratrix:4800", "-"},
    {M::ConeByRadiusAndGeneratrix, "Rradius:Radius:1320|label0generatrix:Generatrix:2000|-|-", 2350,
     "labelvolume:3360,labelsurfacearea:3840,labelbasalarea:4320,labelside0h:4800", "( Side r < Side l )"},
    {M::ConeByDiameterAndGeneratrix, "Rradius:Diameter:1320|label0generatrix:Generatrix:2000|-|-", 2350,
     "labelvolume:3360,labelsurfacearea:3840,labelbasalarea:4320,labelside0h:4800",
     "( Side d / 2 < Side l )"},
    {M::ConeByHeightAndGeneratrix, "label0height:Height:1320|label0generatrix:Generatrix:2000|-|-", 2350,
     "labelvolume:3360,labelsurfacearea:3840,labelbasalarea:4320,labelradius:4800", "( Side h < Side l )"},
    {M::FrustumByHeight, "Label0r1:Side r:1320|Label0r2:Side R:1920|label0height:Height:2520|-", 3000,
     "labelvolume:3360,labelsurfacearea:3840,labelbasalarea:4320,labelgeneratrix:4800",
     "( Side r < Side R )"},
    {M::FrustumByGeneratrix, "Label0r1:Side r:1320|Label0r2:Side R:1920|label0generatrix:Generatrix:2600|-", 3000,
     "labelvolume:3360,labelsurfacearea:3840,labelbasalarea:4320,labelside0h:4800",
     "( Side r < Side R )"},
    {M::GlobeByRadius, "Rradius:Radius:1320|-|-|-", 1750,
     "labelvolume:3360,labelsurfacearea:3840,Labeldiameter:4320", "-"},
    {M::GlobeByDiameter, "Rradius:Diameter:1320|-|-|-", 1750,
     "labelvolume:3360,labelsurfacearea:3840,labelradius:4320", "-"},
};
// clang-format on

// One data row per configuration, named after its variant and method, with its index
// into configurationTable as column "row".
inline void addConfigurationRows() {
    // Only the row's index travels in the test data; a test fetches "row" and reads
    // configurationTable at that index.
    QTest::addColumn<int>("row");
    // std::size gives an unsigned count, cast so the loop counter and the row value stay plain
    // int.
    for (int i = 0; i < int(std::size(configurationTable)); ++i) {
        const ConfigurationRow& r = configurationTable[i];
        // Both names are passed to "%s", so entry and method must be C strings. The tag reads like
        // "<variant entry> / <method name>", giving one distinct row per configuration as long as
        // no two methods share both names.
        QTest::addRow("%s / %s", geo::variantInfo(geo::variantOf(r.method)).entry,
                      geo::configuration(r.method).method)
            << i;
    }
}
