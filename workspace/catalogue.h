#pragma once

#include <QString>

#include <array>
#include <optional>
#include <span>

// The figure catalogue: 8 families, 15 variants, 35 (variant, method) configurations.
// Constant data; the main window applies it, the solvers and the Focus card read it.
// Positions are in twips (15 twips to a pixel), colours as 0x00BBGGRR values.

namespace geo {

enum class Family {
    Triangle,
    Quadrilateral,
    Circle,
    Cuboid,
    CircularCylinder,
    CircularCone,
    FrustumOfACone,
    Globe
};
inline constexpr int familyCount = 8;

// clang-format off
// The fifteen variants, family by family in the order of their variant selectors.
enum class Variant { Triangle, RightTriangle, EquilateralTriangle, Rectangle, Rhombus, Square,
                     Trapezium, Circle, Sector, Cuboid, Cube, CircularCylinder, CircularCone,
                     FrustumOfACone, Globe };
inline constexpr int variantCount = 15;

// The thirty-five input methods, variant by variant in the order of their method selectors.
enum class Method {
    TriangleBySides, TriangleByAngleA, TriangleByAngleB, TriangleByAngleC,
    RightTriangleBySides, RightTriangleBySideAndAngle,
    EquilateralBySides, EquilateralByInradius, EquilateralByCircumradius,
    RectangleBySides, RectangleByDiagonal,
    RhombusBySideAndHeight, RhombusByDiagonals,
    SquareBySides, SquareByDiagonal, SquareByInradius, SquareByCircumradius,
    TrapeziumByBasesAndHeight, TrapeziumBySides,
    CircleByRadius, CircleByDiameter,
    SectorByRadiusAndAngle,
    CuboidBySides,
    CubeBySides,
    CylinderByRadius, CylinderByDiameter,
    ConeByRadiusAndHeight, ConeByDiameterAndHeight, ConeByRadiusAndGeneratrix,
    ConeByDiameterAndGeneratrix, ConeByHeightAndGeneratrix,
    FrustumByHeight, FrustumByGeneratrix,
    GlobeByRadius, GlobeByDiameter,
};
inline constexpr int methodCount = 35;

// What a failed Calculate says, one kind a failure title: the inputs form no such figure.
// The three triangle variants share one.
enum class Failure { NotATriangle, NotARectangle, NotARhombus, NotASquare, NotATrapezium,
                     NotACircle, NotASector, NotACuboid, NotACube, NotACircularCylinder,
                     NotACircularCone, NotAFrustumOfACone, NotAGlobe };
inline constexpr int failureCount = 13;

// The fifteen result fields of the main window.
enum class Field { Area, Circumference, Hypotenuse, Diagonal, Determine, ArcLength, Diameter,
                   Radius, Volume, SurfaceArea, BasalArea, Side0a, Side0b, Side0h, Generatrix };
inline constexpr int fieldCount = 15;
// clang-format on

// The fifteen side labels beside the input slots.
enum class SideLabel {
    Label0a,
    Label0b,
    Label0c,
    Label0d,
    AngleA,
    AngleB,
    AngleC,
    Height0h,
    Height,
    Generatrix,
    Radius,
    Diagonal,
    CentralAngle,
    R1,
    R2
};
inline constexpr int sideLabelCount = 15;

inline constexpr int slotCount = 4;

struct FieldInfo {
    const char* name;   // objectName
    const char* idle;   // idle caption, e.g. "Volume*"
    const char* prefix; // value caption prefix, e.g. "V=" ("" for the verdict field)
    const char* tooltip;
    unsigned background; // 0x00BBGGRR
    int defaultTop;
};

// How a side label fits its caption: narrowed to one line, narrowed while wrapping
// allowed, or set on two lines by the runs of blanks in its caption (never narrowed).
enum class LabelFit { OneLine, Wrapping, TwoLines };

struct SideLabelInfo {
    const char* name; // objectName
    const char* defaultCaption;
    int left, top, width, height;
    double fontSize;
    LabelFit fit = LabelFit::OneLine;
    bool angle = false; // "A", "B", "C": an angle in degrees
};

// A slot in use: the side label beside it, the caption and top the label gets, and for
// `Rradius` its font size ("Radius" 14 pt, "Diameter" 10 pt; 0 keeps the label's own).
struct SlotUse {
    SideLabel label;
    const char* caption;
    int top;
    double fontSize = 0;
};

struct ResultRow {
    Field field;
    int top;
};

// A side label put back at a top when the variant is chosen again in its one-entry
// variant selector while this method is shown.
struct Reshown {
    SideLabel label;
    int top;
};

// The slots (0-based, in copying order) that a change of each slot is copied into, for the
// configurations that force sides to be equal.
using SlotCopies = std::array<std::span<const int>, slotCount>;

struct Configuration {
    Method id;
    const char* method; // method entry, e.g. "Side a;Side b;Side c"
    std::array<std::optional<SlotUse>, slotCount> slotUses; // "slots" is a Qt keyword
    int frameHeight;
    std::span<const ResultRow> results;
    const char* hint; // nullptr: the hint line is hidden
    // The family and variant selections show the hint; choosing the method in its own
    // selector hides it.
    bool hintHiddenWhenChosen = false;
    std::optional<Reshown> reshownOnReselection = std::nullopt;
    const SlotCopies* copies = nullptr; // nullptr: no slot is copied
    int slotsInUse() const;
};

// What choosing a method in a variant's method selector empties and makes idle.
struct MethodReset {
    bool hasProcedure; // false: the selector has one entry and no procedure
    int slotsEmptied;  // Text1 .. Text<n>
    std::span<const Field> idle;
    bool hidesAngleLabels = false; // also while the selector is hidden
};

struct VariantInfo {
    Variant id;
    Family family;
    const char* entry;          // entry of the variant selector
    const char* title;          // success title, e.g. "Triangle(RightTriangle)"
    Failure failure;            // the kind of a failed Calculate
    const char* failureTitle;   // what a failed Calculate says, e.g. "Not a Triangle"
    const char* picture;        // file name in \Data\Image\Shape\, e.g. "Cuboid-Cube.jpg"
    const char* methodSelector; // objectName of the method selector
    std::span<const Configuration> methods;
    MethodReset methodReset;
    // The variant selection's own spelling of the picture where it differs ("cuboid-Cube.jpg");
    // names match without regard to case, so both load the same file.
    const char* selectionPicture = nullptr;
    const char* pictureAsSelected() const { return selectionPicture ? selectionPicture : picture; }
};

// How a rail entry shows its caption.
enum class RailCaption { Large, Small, TwoLines };

// What choosing an entry in a family's variant selector runs.
enum class VariantChoice {
    None,        // one entry, no procedure
    Selection,   // the variant selection, whenever the entry changes
    Reselection, // one entry: choosing it again re-shows the method's side label
};

struct FamilyInfo {
    Family family;
    const char* name;      // "Circular Cone"
    const char* railEntry; // objectName of the rail label, e.g. "Scircularcone"
    const char* railCaption;
    RailCaption railCaptionStyle;
    int railTop;
    const char* variantSelector;           // objectName, e.g. "combocircularcone"
    std::span<const VariantInfo> variants; // the first one's picture is the family's
    VariantChoice variantChoice = VariantChoice::None;
    bool variantChoiceHidesAngleLabels = false; // also while the selector is hidden
    const char* formulaSheet = nullptr;         // file name in \Data\Image\Formula for\.
    int formulaSheetHeight = 0;                 // twips: the sheet window's height for it
    bool keypadTypesInFirstSlot = false;        // whatever slot is marked (one measure a method)
};

// The title of a failure, e.g. "Not a Triangle" (a catalogue text, shown translated).
const char* failureTitle(Failure failure);

// Lookups go by name: reordering a table cannot make one name stand for another.
std::span<const FamilyInfo> families();
const FamilyInfo& familyInfo(Family family);
const VariantInfo& variantInfo(Variant variant);
const VariantInfo& variantInfo(Family family, int entry); // entry of the family's selector
const Configuration& configuration(Method method);
const Configuration& configuration(Family family, int variantEntry, int methodEntry);
Family familyOf(Variant variant);
Variant variantOf(Method method);
int variantEntry(Variant variant); // position in its family's variant selector
int methodEntry(Method method);    // position in its variant's method selector
Method methodAt(Variant variant, int entry);

// The family's entry in the formula sheet's selector: its name, followed by its variants in
// brackets where it has more than one ("Circle(Circle;Sector)").
QString formulaSheetEntry(Family family);

// The current figure: a variant and one of its methods.
struct Selection {
    Variant variant = Variant::Triangle;
    Method method = Method::TriangleBySides;

    Selection() = default;
    Selection(Method m) : variant(variantOf(m)), method(m) {} // NOLINT: a method names its variant
    Family family() const { return familyOf(variant); }
    friend bool operator==(const Selection&, const Selection&) = default;
};

std::span<const FieldInfo> fields();
const FieldInfo& fieldInfo(Field field);
std::span<const SideLabelInfo> sideLabels();
const SideLabelInfo& sideLabelInfo(SideLabel label);

// Every method selector objectName in catalogue order (15), with its variant.
struct MethodSelectorRef {
    const char* name;
    Variant variant;
};
std::span<const MethodSelectorRef> methodSelectors();

// Input slots (text boxes Text1..Text4).
inline constexpr int slotLeft = 2400;
inline constexpr int slotWidth = 2415;
inline constexpr int slotHeight = 495;
inline constexpr std::array<int, slotCount> slotTops = {1215, 1830, 2445, 3060};
inline constexpr int inputMaxLength = 14;

// The relative paths of the figure pictures and the formula sheets.
inline constexpr const char* shapeFolder = "\\Data\\Image\\Shape\\";
inline constexpr const char* formulaFolder = "\\Data\\Image\\Formula for\\";

} // namespace geo
