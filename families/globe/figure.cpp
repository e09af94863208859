/*
 * Builds the solved globe to scale. It draws the outline as a face, the equator as a hidden ring
 * and a dimension line from the centre, labelled with r or with the typed diameter.
 */
#include "families/figures.h"
#include "tools/working/figurebuilder.h"

namespace geo::family::globe {

using namespace drawing;

// The outline, the equator seen from above, and the radius (or the diameter typed).
bool figure(Builder& out, Method method) {
    // The radius method reads slot 0; the diameter method reads the Radius result field.
    auto r = method == Method::GlobeByRadius ? out.input(0) : out.result(Field::Radius);
    // If the diameter method has no Radius result yet, the typed diameter is halved: d = 10 gives
    // r = 5.
    if (!r)
        if (const auto d = method == Method::GlobeByDiameter ? out.input(0) : std::nullopt)
            r = *d / 2;
    // A missing radius, or one that is zero or negative, gives no figure.
    if (!r || !(*r > 0)) return false;
    std::vector<QPointF> outline = arcPoints({0, 0}, *r, 0, 360, 96);
    // Drops the last point so the outline does not repeat its start.
    outline.pop_back();
    out.face(outline);
    std::vector<QPointF> equator = ring(*r, 0);
    // The equator is closed by repeating its first point, because line draws an open run of
    // points.
    equator.push_back(equator.front());
    out.line(Stroke::Hidden, equator);
    out.line(Stroke::Dimension, {QPointF(0, 0), project(*r, 0, 0)});
    // In the diameter method the label shows 2r: r = 5 reads d = 10.
    out.label(method == Method::GlobeByDiameter ? named(QStringLiteral("d"), 2 * *r)
                                                : named(QStringLiteral("r"), *r),
              project(*r / 2, 0, 0), QPointF(0, 1));
    return true;
}

} // namespace geo::family::globe
