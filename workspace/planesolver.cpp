#include "workspace/solvers.h"
#include "workspace/solverstatements.h"

#include <array>

namespace geo {
namespace {

using namespace solving;

Term root2() {
    return sqrt(Term(2));
}

void rectangle(Statements& out, Method method, const InputValues& v) {
    if (method == Method::RectangleBySides) {
        const Term a = out.given("a", v[0]), b = out.given("b", v[1]);
        if (out.valid([&] { return allOf(greater(a, 0), greater(b, 0)); })) {
            out.succeed();
            out.show(Field::Area, [&] { return a * b; });
            out.show(Field::Circumference, [&] { return a * 2 + b + b; });
            out.show(Field::Diagonal, [&] { return sqrt(square(a) + square(b)); });
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Diagonal, Field::Side0b});
        }
    } else {
        const Term a = out.given("a", v[0]), e = out.given("d", v[1]);
        if (out.valid([&] { return allOf(greater(a, 0), greater(e, 0), less(a, e)); })) {
            const auto b = [&] { return out.let("b", sqrt(square(e) - square(a))); };
            out.succeed();
            out.show(Field::Area, [&] { return a * b(); });
            out.show(Field::Circumference, [&] { return 2 * a + 2 * b(); });
            out.show(Field::Side0b, [&] { return b(); });
            out.idle(Field::Diagonal);
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Diagonal, Field::Side0b});
        }
    }
    if (allOf(method == Method::RectangleBySides, v[0] > 0, v[1] > 0, v[0] == v[1]))
        out.verdict(Variant::Square, equal(Term::symbol(QStringLiteral("a"), v[0]),
                                           Term::symbol(QStringLiteral("b"), v[1])));
    else
        out.idle(Field::Determine);
}

void rhombus(Statements& out, Method method, const InputValues& v) {
    // Decided on the raw values first; a failure below resets it.
    const bool byHeight = method == Method::RhombusBySideAndHeight;
    const Term x1 = out.given(byHeight ? "a" : "m", v[0]);
    const Term x2 = out.given(byHeight ? "h" : "n", v[1]);
    if (v[0] == v[1])
        out.verdict(Variant::Square, equal(x1, x2));
    else
        out.idle(Field::Determine);

    if (byHeight) {
        const Term &a = x1, &h = x2;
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
            out.show(Field::Circumference, [&] { return 4 * sqrt(square(m) / 4 + square(n) / 4); });
            out.show(Field::Side0a, [&] { return sqrt(square(m / 2) + square(n / 2)); });
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Determine});
        }
    }
}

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
    const Term x1 = out.given(symbols[0], v[0]);
    // The hidden slots hold the first slot's copy.
    const Term x2 =
        bySides ? out.given("b", v[1]) : Term::symbol(QString::fromUtf8(symbols[0]), v[1]);
    const Term x3 = bySides ? out.given("c", v[2]) : Term(0);
    const Term x4 = bySides ? out.given("d", v[3]) : Term(0);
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
        out.show(Field::Area, [&] { return square(e) / 2; });
        out.show(Field::Circumference, [&] { return 2 * root2() * e; });
        out.show(Field::Side0a, [&] { return root2() * e / 2; });
        out.idle(Field::Diagonal);
        break;
    }
    case Method::SquareByInradius: {
        const Term& r = x1;
        out.show(Field::Area, [&] { return 4 * square(r); });
        out.show(Field::Circumference, [&] { return 8 * r; });
        out.show(Field::Diagonal, [&] { return 2 * root2() * r; });
        out.show(Field::Side0a, [&] { return 2 * r; });
        break;
    }
    case Method::SquareByCircumradius: {
        const Term& R = x1;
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
        const Term a = out.given("a", v[0]), b = out.given("b", v[1]), c = out.given("c", v[2]),
                   d = out.given("d", v[3]);
        if (out.valid([&] {
                return allOf(greater(a, 0), greater(b, 0), greater(c, 0), greater(d, 0),
                             greater(a, c), greater(b + c + d, a));
            })) {
            out.succeed();
            // With legs that cannot close the figure the product is negative and the
            // area is left as it was.
            out.show(Field::Area, [&] {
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
        const Term a = out.given("a", v[0]), b = out.given("c", v[1]), h = out.given("h", v[2]);
        if (out.valid([&] { return allOf(greater(a, 0), greater(b, 0), greater(h, 0)); })) {
            out.succeed();
            out.show(Field::Area, [&] { return (a + b) * h * 0.5; });
            out.idle(Field::Circumference);
        } else {
            out.fail({Field::Area, Field::Circumference});
        }
    }
}

void circle(Statements& out, Method method, const InputValues& v) {
    const Term pi = piTerm();
    if (method == Method::CircleByRadius) {
        const Term r = out.given("r", v[0]);
        if (out.valid([&] { return greater(r, 0); })) {
            out.succeed();
            out.show(Field::Area, [&] { return pi * r * r; });
            out.show(Field::Circumference, [&] { return pi * r * 2; });
            out.show(Field::Diameter, [&] { return r * 2; });
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Diameter});
        }
    } else {
        const Term d = out.given("d", v[0]);
        if (out.valid([&] { return greater(d, 0); })) {
            out.succeed();
            out.show(Field::Area, [&] { return pi * (d / 2) * (d / 2); });
            out.show(Field::Circumference, [&] { return pi * d; });
            out.show(Field::Radius, [&] { return d / 2; });
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Radius});
        }
    }
}

void sector(Statements& out, const InputValues& v) {
    const Term pi = piTerm();
    const Term r = out.given("r", v[0]), theta = out.given("θ", v[1], true);
    if (out.valid(
            [&] { return allOf(greater(r, 0), greater(theta, 0), lessOrEqual(theta, 360)); })) {
        out.succeed();
        out.show(Field::Area, [&] { return theta * pi * r * r / 360; });
        out.show(Field::Circumference, [&] { return theta * pi * r / 180 + r + r; });
        out.show(Field::ArcLength, [&] { return theta * pi * r / 180; });
    } else {
        out.fail({Field::Area, Field::Circumference, Field::ArcLength});
    }
    if (const Check full = allOf(greater(r, 0), greater(theta, 0), equal(theta, 360)))
        out.verdict(Variant::Circle, full);
    else
        out.idle(Field::Determine);
}

} // namespace

void solveQuadrilateralOrCircle(SolverOutput& output, const Selection& selection,
                                const InputValues& values) {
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
    case Variant::Circle:
        circle(out, selection.method, values);
        break;
    case Variant::Sector:
        sector(out, values);
        break;
    default:
        break; // not a plane figure of these two families
    }
}

} // namespace geo
