#include "workspace/solvers.h"
#include "workspace/solverstatements.h"

namespace geo {
namespace {

using namespace solving;

Real root2() {
    return sqrt(Real(2));
}

void rectangle(Statements& out, Method method, const InputValues& v) {
    if (method == Method::RectangleBySides) {
        const Real a = v[0], b = v[1];
        if (holdsOrFailed([&] { return allOf(a > 0, b > 0); })) {
            out.succeed();
            out.show(Field::Area, [&] { return a * b; });
            out.show(Field::Circumference, [&] { return a * 2 + b + b; });
            out.show(Field::Diagonal, [&] { return sqrt(a * a + b * b); });
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Diagonal, Field::Side0b});
        }
    } else {
        const Real a = v[0], e = v[1];
        if (holdsOrFailed([&] { return allOf(a > 0, e > 0, a < e); })) {
            const auto b = [&] { return sqrt(e * e - a * a); };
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
        out.verdict("Square");
    else
        out.idle(Field::Determine);
}

void rhombus(Statements& out, Method method, const InputValues& v) {
    // Decided on the raw values first; a failure below resets it.
    if (v[0] == v[1])
        out.verdict("Square");
    else
        out.idle(Field::Determine);

    if (method == Method::RhombusBySideAndHeight) {
        const Real a = v[0], h = v[1];
        if (holdsOrFailed([&] { return a <= 0; })) {
            out.fail({Field::Area, Field::Circumference, Field::Determine});
        } else {
            out.show(Field::Circumference, [&] { return 4 * a; });
            // Without a positive height only the perimeter is written: the title and the
            // area keep what they showed.
            if (holdsOrFailed([&] { return h > 0; })) {
                out.succeed();
                out.show(Field::Area, [&] { return a * h; });
            }
        }
    } else {
        const Real m = v[0], n = v[1];
        if (holdsOrFailed([&] { return allOf(m > 0, n > 0); })) {
            out.succeed();
            out.show(Field::Area, [&] { return 0.5 * m * n; });
            out.show(Field::Circumference, [&] { return 4 * sqrt(m * m / 4 + n * n / 4); });
            out.show(Field::Side0a, [&] { return sqrt(square(m / 2) + square(n / 2)); });
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Determine});
        }
    }
}

void squareFigure(Statements& out, Method method, const InputValues& v) {
    // The input mirroring keeps all four slots equal.
    const bool valid = holdsOrFailed([&] {
        switch (method) {
        case Method::SquareBySides:
        case Method::SquareByDiagonal:
            return allOf(Real(v[0]) > 0, Real(v[1]) > 0);
        default:
            return Real(v[0]) > 0;
        }
    });
    if (!valid) {
        out.fail({Field::Area, Field::Circumference, Field::Diagonal, Field::Side0a});
        return;
    }
    out.succeed();
    switch (method) {
    case Method::SquareBySides: {
        const Real a = v[0], b = v[1], c = v[2], d = v[3];
        out.show(Field::Area, [&] { return a * b; });
        out.show(Field::Circumference, [&] { return a + b + c + d; });
        out.show(Field::Diagonal, [&] { return sqrt(a * a + b * b); });
        break;
    }
    case Method::SquareByDiagonal: {
        const Real e = v[0];
        out.show(Field::Area, [&] { return e * e / 2; });
        out.show(Field::Circumference, [&] { return 2 * root2() * e; });
        out.show(Field::Side0a, [&] { return root2() * e / 2; });
        out.idle(Field::Diagonal);
        break;
    }
    case Method::SquareByInradius: {
        const Real r = v[0];
        out.show(Field::Area, [&] { return 4 * square(r); });
        out.show(Field::Circumference, [&] { return 8 * r; });
        out.show(Field::Diagonal, [&] { return 2 * root2() * r; });
        out.show(Field::Side0a, [&] { return 2 * r; });
        break;
    }
    case Method::SquareByCircumradius: {
        const Real R = v[0];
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
        const Real a = v[0], b = v[1], c = v[2], d = v[3];
        if (holdsOrFailed(
                [&] { return allOf(a > 0, b > 0, c > 0, d > 0, a > c, b + c + d > a); })) {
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
        // The second slot is the second parallel side, whatever its label says.
        const Real a = v[0], b = v[1], h = v[2];
        if (holdsOrFailed([&] { return allOf(a > 0, b > 0, h > 0); })) {
            out.succeed();
            out.show(Field::Area, [&] { return (a + b) * h * 0.5; });
            out.idle(Field::Circumference);
        } else {
            out.fail({Field::Area, Field::Circumference});
        }
    }
}

void circle(Statements& out, Method method, const InputValues& v) {
    if (method == Method::CircleByRadius) {
        const Real r = v[0];
        if (holdsOrFailed([&] { return r > 0; })) {
            out.succeed();
            out.show(Field::Area, [&] { return pi * r * r; });
            out.show(Field::Circumference, [&] { return pi * r * 2; });
            out.show(Field::Diameter, [&] { return r * 2; });
        } else {
            out.fail({Field::Area, Field::Circumference, Field::Diameter});
        }
    } else {
        const Real d = v[0];
        if (holdsOrFailed([&] { return d > 0; })) {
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
    const Real r = v[0], theta = v[1];
    if (holdsOrFailed([&] { return allOf(r > 0, theta > 0, theta <= 360); })) {
        out.succeed();
        out.show(Field::Area, [&] { return theta * pi * r * r / 360; });
        out.show(Field::Circumference, [&] { return theta * pi * r / 180 + r + r; });
        out.show(Field::ArcLength, [&] { return theta * pi * r / 180; });
    } else {
        out.fail({Field::Area, Field::Circumference, Field::ArcLength});
    }
    if (allOf(r > 0, theta > 0, theta == 360))
        out.verdict("Circle");
    else
        out.idle(Field::Determine);
}

} // namespace

void solveQuadrilateralOrCircle(Sheet& sheet, const Selection& selection,
                                const InputValues& values) {
    Statements out(sheet, selection);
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
