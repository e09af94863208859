#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// Drawing pieces shared by the pictures the program draws itself and by the generator of
// the Data folder, so that both speak the same visual language.

namespace geo::art {

// The house colours: pale blue and violet on white.
inline const QColor kBlue{96, 144, 255};
inline const QColor kViolet{146, 108, 240};
inline const QColor kPaleBlue{127, 157, 253};
inline const QColor kLavender{128, 128, 255};
inline const QColor kInk{58, 64, 120};

// The fan of overlapping translucent blades, spreading from `origin` between the two
// directions (degrees, counter-clockwise from the x axis, y pointing up on screen).
void drawFan(QPainter& painter, QPointF origin, qreal radius, qreal fromDegrees, qreal toDegrees,
             int blades);
// The fan fitted into a rectangle, spreading up and to the right from its lower-left area.
void drawFanIn(QPainter& painter, const QRectF& box);

// A pale blue button face with a word on it, filling `box`.
void drawFace(QPainter& painter, const QRectF& box, const QString& word);

// The families of the fonts shipped in Data/Font, or a close system family when the file is
// missing (the pictures then still draw).
QString sansFamily();     // the "Segoe UI Semibold" stand-in
QString wideSansFamily(); // the "Verdana" stand-in
QString serifFamily();    // the "Times New Roman" stand-in

// A font of `family` at the largest pixel size up to `maxPixels` at which `text` fits in
// `box`.
QFont fittedFont(const QString& family, bool bold, const QString& text, const QSizeF& box,
                 int maxPixels);

} // namespace geo::art
