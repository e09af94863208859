/*
 * Builds the solved cuboid to scale from its three typed measures. It draws three visible faces,
 * three hidden edges at the back and labels on the sides a, h and b.
 */
#include "families/figures.h"
#include "tools/working/figurebuilder.h"

namespace geo::family::cuboid {

using namespace drawing;

// The box on its base a × b, with its height h: the three measures typed.
bool figure(Builder& out, Method) {
    // Slots 0, 1 and 2 hold a, b and h.
    const auto a = out.input(0), b = out.input(1), h = out.input(2);
    // An empty slot, or any value that is zero or negative, gives no figure.
    if (!a || !b || !h || !(*a > 0 && *b > 0 && *h > 0)) return false;
    // x runs along a, y along h and z along b, which is the depth.
    const auto P = [&](double x, double y, double z) { return project(x, y, z); };
    const double A = *a, B = *b, H = *h;
    // The faces are the front (z = 0), the top (y = H) and the right side (x = A).
    out.face({P(0, 0, 0), P(A, 0, 0), P(A, H, 0), P(0, H, 0)});
    out.face({P(0, H, 0), P(A, H, 0), P(A, H, B), P(0, H, B)});
    out.face({P(A, 0, 0), P(A, 0, B), P(A, H, B), P(A, H, 0)});
    // The three hidden edges all meet at the back bottom corner (0, 0, B).
    out.line(Stroke::Hidden, {P(0, 0, 0), P(0, 0, B)});
    out.line(Stroke::Hidden, {P(0, 0, B), P(A, 0, B)});
    out.line(Stroke::Hidden, {P(0, 0, B), P(0, H, B)});
    out.sideLabel(named(QStringLiteral("a"), A), P(0, 0, 0), P(A, 0, 0));
    // h sits at the middle of the left front edge and is pushed left by (−1, 0); b sits at the
    // middle of the right bottom edge and is pushed by (1, −1).
    out.label(named(QStringLiteral("h"), H), (P(0, 0, 0) + P(0, H, 0)) / 2, QPointF(-1, 0));
    out.label(named(QStringLiteral("b"), B), (P(A, 0, 0) + P(A, 0, B)) / 2, QPointF(1, -1));
    return true;
}

} // namespace geo::family::cuboid
