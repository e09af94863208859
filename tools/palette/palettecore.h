#pragma once

#include "common/picturefiles.h"

#include <QByteArrayView>
#include <QLineF>
#include <QPointF>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The rules of the drawing palette that need no window: where a mouse position lies in
// the board's scale, what a movement draws, the coordinate overlay, and which picture
// files the board opens (common/picturefiles.h names the types and writes them).

namespace geo::palette {

inline constexpr int twipsPerPixel = 15;

// The board position of the previous mouse movement, rounded to whole numbers. It
// belongs to the palette for the whole run: closing the window does not reset it.
struct LastPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Mouse buttons held during a movement, as a set of these bits.
enum Button : unsigned { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

enum class Stroke { None, Pen, Eraser };

// What one movement draws from the previous position: the pen with exactly the left
// button, white with exactly the right button while the eraser is on, and nothing when
// the previous position has a coordinate of exactly 0.
Stroke strokeFor(unsigned buttons, bool eraser, const LastPosition& last);

// The pen's colour (red, green, blue) after a stroke reads the colour texts of the
// settings: their sample colour, or `previous` while one of them is no number.
using Rgb = std::array<int, 3>;
Rgb penColour(const Rgb& previous, const std::array<QString, 3>& texts);

// Every movement becomes the previous position (halves to even). A position beyond the
// 32-bit range leaves it as it was.
void remember(LastPosition& last, QPointF position);

// The board's coordinates: twips from the top-left corner at first; after the
// coordinate overlay, twips from the board's centre at that moment with y growing
// upward, for the rest of the window's life.
class BoardScale {
public:
    QPointF toBoard(QPointF pixel) const;
    QPointF toPixel(QPointF board) const;
    // Puts the origin at the centre of a board of this many pixels.
    void centre(QSize boardPixels);
    bool centred() const { return centred_; }
    // Half the board's width and height in twips when it was centred (single precision).
    float halfWidth() const { return halfWidth_; }
    float halfHeight() const { return halfHeight_; }

private:
    bool centred_ = false;
    float halfWidth_ = 0;
    float halfHeight_ = 0;
};

// The coordinate overlay in the centred scale of half-size w x h (twips): the x axis
// and the y axis, each with a two-stroke arrowhead 100 twips long on its positive end,
// and the point at the origin.
struct Overlay {
    std::array<QLineF, 6> strokes; // x axis, its arrowhead, y axis, its arrowhead
    QPointF origin;
};
Overlay overlayFor(float halfWidth, float halfHeight);
inline constexpr int overlayWidth = 2;

// The board's draw width from a width text (16-bit integer conversion); nothing when the
// text is no number or no usable width.
std::optional<int> drawWidthFromText(const QString& text);

// The type a file's first bytes announce, looked at before the rest is read; nothing for
// a file of another kind.
std::optional<PictureType> signatureType(QByteArrayView head);
inline constexpr int signatureSize = 8;

// The type of a complete JPEG, BMP or PNG file by its content; nothing for a file of
// another kind, with a broken structure, or cut short (the decoders would show a cut
// file as a grey or black remainder instead of failing).
std::optional<PictureType> wholePictureType(QByteArrayView data);

} // namespace geo::palette
