#pragma once

#include <QPixmap>
#include <QString>

// The pictures the windows keep with them, drawn in code so that the program needs no
// file for them. The generator of the Data folder draws its pictures with the same code.

namespace geo::art {

// The device pixel ratio the pictures below are drawn at: the highest of the screens.
// Each picture keeps its size in logical pixels (QPixmap::deviceIndependentSize()).
qreal pixelRatio();

// Start-up logo: a fan of overlapping translucent blue and violet polygons with the
// product name and edition in pale blue, on white; 427 x 335 pixels.
QPixmap startupLogo();
// Menu icons of the image list `lls`, numbered 1 to 10; 14 x 14 pixels.
enum class Icon {
    Logo = 1,           // the fan-shaped logo (Calculate)
    SquareInSquare,     // a small square inside a larger one
    LShape,             // two bars forming an L (Cut)
    OverlappingSquares, // two overlapping squares (Copy)
    SlantedSquare,      // a slanted square (Paste)
    Cross,              // an X (Delete)
    Parallelogram,      // a slanted parallelogram
    VerticalBar,
    HorizontalBar,
    SquareOverBar, // a small square above a wide bar
};
QPixmap menuIcon(Icon icon);
QPixmap menuIcon(int number); // by number in the list; none outside 1 to 10
// Face of `calc`: the logo over the word Calculate (98 x 79 pixels).
QPixmap calculateFace();
// Face of `cleara`: a pale blue face with the word Clear (98 x 26 pixels).
QPixmap clearFace();
// The small logo `catch` of the Focus card.
QPixmap smallLogo(QSize size);
// The brand-word picture `Image1` of the About box.
QPixmap brandWord(QSize size);
// Faces of the graphing window's buttons and of the polygon window's buttons.
enum class Face { Plot, Redraw, GraphClear, GraphCalculate, PolygonCalculate, PolygonClear };
QPixmap buttonFace(Face face, QSize size);

// The font files of Data/Font the windows register: the wide sans the windows ask for as
// "Verdana", the bold sans they ask for as "Segoe UI Semibold" and "Segoe UI", and the serif
// they ask for as "Times New Roman".
enum class FontFile { WideSans, SansBold, Serif };
QString fontPath(FontFile file); // the Data-relative path, such as "\\Data\\Font\\DejaVuSans.ttf"
void registerFont(FontFile file);

// Makes the font file at a Data-relative path usable by its family name (failure is
// silent; a damaged file that draws nothing is dropped again), and maps the family names the
// windows ask for ("Segoe UI Semibold", "Verdana", "Times New Roman", ...) to the free fonts
// shipped in Data/Font.
void registerFont(const QString& relativePath);
void installFontSubstitutions();
// Registers the font file like registerFont and gives its family name, empty when the file
// is missing or no font.
QString fontFamily(const QString& relativePath);

} // namespace geo::art
