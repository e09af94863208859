#pragma once

#include "tools/working/figure.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QPageLayout;
class QPainter;
class QPaintDevice;

// Painting a working sheet: the drawing alone (the window's `drawing`), or the whole sheet
// (the working's lines above the drawing) on a page, an image or a file.

namespace geo::drawing {

struct Colours {
    QColor background;
    QColor figure;    // outlines of faces and edges
    QColor fill;      // faces
    QColor dimension; // dimension lines and hidden edges
    QColor mark;      // angle arcs and leaders
    QColor text;      // labels and working
};

// The program's colours on a light ground, or on the dark ground of `background`.
Colours colours(const QColor& background, const QColor& text);
Colours paperColours();

// The drawing's fixed sizes (line widths, an angle's arc, the gaps around labels) are
// pixels of a standard screen, 96 to the inch. On the screen they are the device's pixels
// (a unit of 1); on paper and in files they keep their length: `paperUnit` is how many of
// the device's units one of them takes, so that a line is as wide on paper as on the
// screen, in points, whatever the resolution of the printer, the PDF or the picture.
qreal paperUnit(const QPaintDevice& device);

// The fitted figure in `area`, painted with `font` for its labels; `unit` as above.
void paintDrawing(QPainter& painter, const Figure& figure, const QRectF& area, const QFont& font,
                  const Colours& colours, qreal unit = 1);

// The working's lines at the top of `page`, the drawing in the room below, at the
// paper's sizes (paperUnit of the painter's device): for printing and every export.
void paintSheet(QPainter& painter, const QStringList& lines, const Figure& figure,
                const QRectF& page, const QFont& font, const Colours& colours);

// The whole sheet as a one-page PDF on `layout` at `resolution` dots per inch, made in
// memory; empty when it could not be rendered.
QByteArray pdfBytes(const QStringList& lines, const Figure& figure, const QPageLayout& layout,
                    int resolution);

enum class ExportType { Pdf, Svg, Png, Text };

// The file's bytes for an export; empty when the sheet could not be rendered.
QByteArray exportBytes(ExportType type, const QStringList& lines, const Figure& figure,
                       qreal screenDpi);

} // namespace geo::drawing
