/*
 * Defines the quadrilateral family: its catalogue row with variants, methods, input slots and
 * result rows, and the solver that turns typed values into statements. solve routes by variant to
 * one routine per shape; each registers its inputs as named Terms, tests a condition through
 * Statements, then either calls succeed and shows each result field from a formula or fails a list
 * of fields. Fields a method does not work out are set idle, and rectangle and rhombus also give a
 * Square verdict on equal inputs.
 */
#include "families/family.h"
#include "workspace/catalogueparts.h"
#include "workspace/solverstatements.h"

#include <array>

// The quadrilateral: the rectangle by its sides or a side and the diagonal, the rhombus by a
// side and the height or its diagonals, the square by its sides, the diagonal or a radius, the
// trapezium by its parallel sides and the height or by its four sides.

namespace geo::family::quadrilateral {
namespace {

using F = Field;
using L = SideLabel;
using M = Method;
using V = Variant;
using catalogue::sideA;
using catalogue::sideB;
using catalogue::sideC;
using catalogue::sideD;
using catalogue::sideR1;
using catalogue::sideR2At1320;
using catalogue::sqCirc;
// Short name for the empty slots and the unset option in the Configuration rows below.
constexpr std::nullopt_t none = std::nullopt;

// clang-format off
constexpr SlotUse diagonalAt1320{L::Diagonal, QT_TRANSLATE_NOOP("Catalogue", "Diagonal"), 1320};
// One caption appears with different trailing numbers, so each pairing is its own constant named
// after that number.
constexpr SlotUse diagonalAt1920{L::Diagonal, QT_TRANSLATE_NOOP("Catalogue", "Diagonal"), 1920};
constexpr SlotUse sideHAt1920{L::Height0h, QT_TRANSLATE_NOOP("Catalogue", "Side h"), 1920};
constexpr SlotUse sideHAt2520{L::Height0h, QT_TRANSLATE_NOOP("Catalogue", "Side h"), 2520};
constexpr SlotUse sideM{L::Label0a, QT_TRANSLATE_NOOP("Catalogue", "Side m"), 1275};
constexpr SlotUse sideN{L::Label0b, QT_TRANSLATE_NOOP("Catalogue", "Side n"), 1905};
constexpr SlotUse sideCAt1920{L::Label0c, QT_TRANSLATE_NOOP("Catalogue", "Side c"), 1920};

// rectangleSides carries Determine because only the by-sides rectangle can earn the Square
// verdict; the diagonal method sets Determine idle.
constexpr ResultRow rectangleSides[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Diagonal, 4320}, {F::Determine, 4800}};
constexpr ResultRow rectangleDiagonal[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Side0b, 4320}};
constexpr ResultRow rhombusHeight[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Determine, 4320}};
// rhombusDiagonals adds Side0a, the side worked out from m and n.
constexpr ResultRow rhombusDiagonals[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Side0a, 4320}, {F::Determine, 4800}};
constexpr ResultRow squareSides[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Diagonal, 4320}};
constexpr ResultRow squareDiagonal[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Side0a, 4320}};
// Both radius methods share these rows, as both show the diagonal and side a.
constexpr ResultRow squareRadius[] = {{F::Area, 3360}, {F::Circumference, 3840}, {F::Diagonal, 4320}, {F::Side0a, 4800}};
constexpr ResultRow squareOnly[] = {{F::Area, 3360}};

constexpr Configuration rectangleMethods[] = {
    {M::RectangleBySides, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side b;Side c;Side d"), {sideA, sideB, sideC, sideD}, 3600, rectangleSides, QT_TRANSLATE_NOOP("Catalogue", "Side a = Side c ; Side b = Side d"), true, none, &catalogue::oppositeEqual},
    {M::RectangleByDiagonal, QT_TRANSLATE_NOOP("Catalogue", "Side a;Diagonal"), {sideA, diagonalAt1920, none, none}, 2350, rectangleDiagonal, QT_TRANSLATE_NOOP("Catalogue", "Side a = Side c ; Side b = Side d ( Side a < Side d' )"), false, none, &catalogue::oppositeEqual},
};
// The rhombus rows stop after a null relation text, so their remaining members take their default
// values.
constexpr Configuration rhombusMethods[] = {
    {M::RhombusBySideAndHeight, QT_TRANSLATE_NOOP("Catalogue", "Side a;Side h"), {sideA, sideHAt1920, none, none}, 2350, rhombusHeight, nullptr},
    {M::RhombusByDiagonals, QT_TRANSLATE_NOOP("Catalogue", "Side m;Side n"), {sideM, sideN, none, none}, 2350, rhombusDiagonals, nullptr},
};
// Every square method passes catalogue::fourEqual, but only SquareBySides has a relation text.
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
// Per-variant field lists given in each VariantInfo; each names every result field that variant's
// methods show.
constexpr Field rectangleIdle[] = {F::Area, F::Circumference, F::Diagonal, F::Determine, F::Side0b};
constexpr Field rhombusIdle[] = {F::Area, F::Circumference, F::Determine, F::Side0a};
constexpr Field squareIdle[] = {F::Area, F::Circumference, F::Diagonal, F::Side0a};
constexpr Field trapeziumIdle[] = {F::Area, F::Circumference};

constexpr VariantInfo variants[] = {
    {V::Rectangle, Family::Quadrilateral, QT_TRANSLATE_NOOP("Catalogue", "Rectangle"), QT_TRANSLATE_NOOP("Catalogue", "Quadrilateral(Rectangle)"), Failure::NotARectangle, QT_TRANSLATE_NOOP("Catalogue", "Not a Rectangle"), "Quadrilateral-Rectangle.jpg", "combomethodquadrilateralrectangle", rectangleMethods, {true, 4, rectangleIdle}},
    {V::Rhombus, Family::Quadrilateral, QT_TRANSLATE_NOOP("Catalogue", "Rhombus"), QT_TRANSLATE_NOOP("Catalogue", "Quadrilateral(Rhombus)"), Failure::NotARhombus, QT_TRANSLATE_NOOP("Catalogue", "Not a Rhombus"), "Quadrilateral-Rhombus.jpg", "combomethodquadrilateralrhombus", rhombusMethods, {true, 4, rhombusIdle}},
    {V::Square, Family::Quadrilateral, QT_TRANSLATE_NOOP("Catalogue", "Square"), QT_TRANSLATE_NOOP("Catalogue", "Quadrilateral(Square)"), Failure::NotASquare, QT_TRANSLATE_NOOP("Catalogue", "Not a Square"), "Quadrilateral-Square.jpg", "combomethodquadrilateralsquare", squareMethods, {true, 4, squareIdle}},
    {V::Trapezium, Family::Quadrilateral, QT_TRANSLATE_NOOP("Catalogue", "Trapezium"), QT_TRANSLATE_NOOP("Catalogue", "Quadrilateral(Trapezium)"), Failure::NotATrapezium, QT_TRANSLATE_NOOP("Catalogue", "Not a Trapezium"), "Quadrilateral-Trapezium.jpg", "combomethodquadrilateraltrapezium", trapeziumMethods, {true, 4, trapeziumIdle}},
};
// The one family row catalogue() returns, with variants above as its variant list.
constexpr FamilyInfo row{Family::Quadrilateral, QT_TRANSLATE_NOOP("Catalogue", "Quadrilateral"), "Squadrilateral", QT_TRANSLATE_NOOP("Catalogue", "Quadrilateral"), RailCaption::Small, 1080, "comboquadrilateral", variants, VariantChoice::Selection, false, "Formula for Quadrilateral.jpg", 10500};
// clang-format on

using namespace solving;

Term root2() {
    return sqrt(Term(2));
}

// Both methods fail the same four fields. By diagonal, b = √(d² − a²) needs a < d: a = 3, d = 5
// gives b = 4, area 12, perimeter 14.
void rectangle(Statements& out, Method method, const InputValues& v) {
    if (method == Method::RectangleBySides) {
        const Term a = out.input(0, "a", v[0]), b = out.input(1, "b", v[1]);
        if (out.valid([&] { return allOf(greater(a, 0), greater(b, 0)); })) {
            out.succeed();
            out.show(Field::Area, [&] { return a * b; });
            out.show(Field::Circumference, [&] { return a * 2 + b + b; });
            out.show(Field::Diagonal, [&] { return sqrt(square(a) + square(b)); });
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Diagonal, Field::Side0b});
        }
    } else {
        const Term a = out.input(0, "a", v[0]), e = out.input(1, "d", v[1]);
        if (out.valid([&] { return allOf(greater(a, 0), greater(e, 0), less(a, e)); })) {
            // b is a lambda, so out.let runs inside each show callback that needs b, only on the
            // valid path.
            const auto b = [&] { return out.let("b", sqrt(square(e) - square(a))); };
            out.succeed();
            out.show(Field::Area, [&] { return a * b(); });
            out.show(Field::Circumference, [&] { return 2 * a + 2 * b(); });
            out.show(Field::Side0b, [&] { return b(); });
            // The diagonal is typed by this method, so it has nothing to show.
            out.idle(Field::Diagonal);
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Diagonal, Field::Side0b});
        }
    }
    // The verdict reads the raw values, not the Terms: a = b = 4 by sides gives Square; unequal or
    // non-positive sides, or the diagonal method, set Determine idle.
    if (allOf(method == Method::RectangleBySides, v[0] > 0, v[1] > 0, v[0] == v[1]))
        out.verdict(Variant::Square, equal(Term::symbol(QStringLiteral("a"), v[0]),
                                           Term::symbol(QStringLiteral("b"), v[1])));
    else
        out.idle(Field::Determine);
}

void rhombus(Statements& out, Method method, const InputValues& v) {
    // Decided on the raw values first; a failure below resets it.
    const bool byHeight = method == Method::RhombusBySideAndHeight;
    const Term x1 = out.input(0, byHeight ? "a" : "m", v[0]);
    const Term x2 = out.input(1, byHeight ? "h" : "n", v[1]);
    if (v[0] == v[1])
        out.verdict(Variant::Square, equal(x1, x2));
    else
        out.idle(Field::Determine);

    if (byHeight) {
        const Term &a = x1, &h = x2;
        // Only a side of zero or less fails this method; side 5 with height 0 still shows
        // perimeter 20 but never calls succeed.
        if (out.invalid([&] { return lessOrEqual(a, 0); })) {
            out.fail({Field::Area, Field::Circumference, Field::Determine});
        } else {
            out.show(Field::Circumference, [&] { return 4 * a; });
            // Without a positive height only the perimeter is written: the title and the
            // area keep what they showed.
            if (out.valid([&] { return greater(h, 0); })) {
                out.succeed();
                out.show(Field::Area, [&] { return a * h; });
            }
        }
    } else {
        const Term &m = x1, &n = x2;
        if (out.valid([&] { return allOf(greater(m, 0), greater(n, 0)); })) {
            out.succeed();
            out.show(Field::Area, [&] { return 0.5 * m * n; });
            // The side is √((m/2)² + (n/2)²): m = 6, n = 8 gives side 5, perimeter 20, area 24.
            out.show(Field::Circumference, [&] { return 4 * sqrt(square(m) / 4 + square(n) / 4); });
            out.show(Field::Side0a, [&] { return sqrt(square(m / 2) + square(n / 2)); });
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Determine});
        }
    }
}

// Only SquareBySides registers four slots; the other methods register slot 0 under their symbol,
// take x2 as a plain Term::symbol of the same name holding v[1], and set x3 and x4 to zero.
void squareFigure(Statements& out, Method method, const InputValues& v) {
    // The input mirroring keeps all four slots equal.
    const auto symbols = [&]() -> std::array<const char*, 4> {
        switch (method) {
        case Method::SquareByDiagonal:
            return {"d", "", "", ""};
        case Method::SquareByInradius:
            return {"r", "", "", ""};
        case Method::SquareByCircumradius:
            return {"R", "", "", ""};
        default:
            return {"a", "b", "c", "d"};
        }
    }();
    const bool bySides = method == Method::SquareBySides;
    const Term x1 = out.input(0, symbols[0], v[0]);
    // The hidden slots hold the first slot's copy.
    const Term x2 =
        bySides ? out.input(1, "b", v[1]) : Term::symbol(QString::fromUtf8(symbols[0]), v[1]);
    const Term x3 = bySides ? out.input(2, "c", v[2]) : Term(0);
    const Term x4 = bySides ? out.input(3, "d", v[3]) : Term(0);
    // By sides or by diagonal both first slots must be positive; the radius methods test slot 0
    // only.
    const bool valid = out.valid([&] {
        switch (method) {
        case Method::SquareBySides:
        case Method::SquareByDiagonal:
            return allOf(greater(x1, 0), greater(x2, 0));
        default:
            return greater(x1, 0);
        }
    });
    if (!valid) {
        out.fail({Field::Area, Field::Circumference, Field::Diagonal, Field::Side0a});
        return;
    }
    out.succeed();
    switch (method) {
    case Method::SquareBySides: {
        const Term &a = x1, &b = x2, &c = x3, &d = x4;
        out.show(Field::Area, [&] { return a * b; });
        out.show(Field::Circumference, [&] { return a + b + c + d; });
        out.show(Field::Diagonal, [&] { return sqrt(square(a) + square(b)); });
        break;
    }
    case Method::SquareByDiagonal: {
        const Term& e = x1;
        // From diagonal e: area e²/2, perimeter 2√2·e, side √2·e/2; e = 10 gives area 50, side ≈
        // 7.07.
        out.show(Field::Area, [&] { return square(e) / 2; });
        out.show(Field::Circumference, [&] { return 2 * root2() * e; });
        out.show(Field::Side0a, [&] { return root2() * e / 2; });
        out.idle(Field::Diagonal);
        break;
    }
    case Method::SquareByInradius: {
        const Term& r = x1;
        // The inradius is half the side: r = 3 gives side 6, area 36, perimeter 24, diagonal ≈
        // 8.49.
        out.show(Field::Area, [&] { return 4 * square(r); });
        out.show(Field::Circumference, [&] { return 8 * r; });
        out.show(Field::Diagonal, [&] { return 2 * root2() * r; });
        out.show(Field::Side0a, [&] { return 2 * r; });
        break;
    }
    case Method::SquareByCircumradius: {
        const Term& R = x1;
        // The circumradius is half the diagonal: R = 5 gives diagonal 10, side ≈ 7.07, area 50.
        out.show(Field::Area, [&] { return 2 * square(R); });
        out.show(Field::Circumference, [&] { return 4 * root2() * R; });
        out.show(Field::Diagonal, [&] { return 2 * R; });
        out.show(Field::Side0a, [&] { return root2() * R; });
        break;
    }
    default:
        break;
    }
}

void trapezium(Statements& out, Method method, const InputValues& v) {
    if (method == Method::TrapeziumBySides) {
        const Term a = out.input(0, "a", v[0]), b = out.input(1, "b", v[1]),
                   c = out.input(2, "c", v[2]), d = out.input(3, "d", v[3]);
        // Needs a > c so the bases differ, and b + c + d > a.
        if (out.valid([&] {
                return allOf(greater(a, 0), greater(b, 0), greater(c, 0), greater(d, 0),
                             greater(a, c), greater(b + c + d, a));
            })) {
            out.succeed();
            // With legs that cannot close the figure the product is negative and the
            // area is left as it was.
            out.show(Field::Area, [&] {
                // Heron's formula in product form for the triangle b, d, a − c, divided by a − c
                // for the height and times a + c: a = 10, b = 5, c = 4, d = 5 gives √(16·6·6·4) =
                // 48 and area 14/24 · 48 = 28.
                return (a + c) / (4 * (a - c)) *
                       sqrt((a + b - c + d) * (a - b - c + d) * (a + b - c - d) * (b - a + c + d));
            });
            out.show(Field::Circumference, [&] { return a + b + c + d; });
        } else {
            out.fail({Field::Area, Field::Circumference});
        }
    } else {
        // The second slot is the second parallel side, whatever the solver calls it; the
        // working names it after the label beside it.
        const Term a = out.input(0, "a", v[0]), b = out.input(1, "c", v[1]),
                   h = out.input(2, "h", v[2]);
        if (out.valid([&] { return allOf(greater(a, 0), greater(b, 0), greater(h, 0)); })) {
            out.succeed();
            // a = 10, c = 4, h = 4 gives area 28; the legs are unknown, so the circumference is
            // idle.
            out.show(Field::Area, [&] { return (a + b) * h * 0.5; });
            out.idle(Field::Circumference);
        } else {
            out.fail({Field::Area, Field::Circumference});
        }
    }
}

} // namespace

// Returns the family row above, which has static storage duration.
const FamilyInfo& catalogue() {
    return row;
}

// One Statements wraps the output for the whole call; a variant outside this family writes
// nothing.
void solve(SolverOutput& output, const Selection& selection, const InputValues& values) {
    Statements out(output);
    switch (selection.variant) {
    case Variant::Rectangle:
        rectangle(out, selection.method, values);
        break;
    case Variant::Rhombus:
        rhombus(out, selection.method, values);
        break;
    case Variant::Square:
        squareFigure(out, selection.method, values);
        break;
    case Variant::Trapezium:
        trapezium(out, selection.method, values);
        break;
    default:
        break; // not a quadrilateral
    }
}

} // namespace geo::family::quadrilateral
