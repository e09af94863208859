/*
 * Draws the program's pictures in code rather than loading them from files. Every public function
 * starts from blank, which sizes the pixmap for pixelRatio so that painters still work in logical
 * pixels. It then paints with the drawing helpers of painting.h (drawFan, drawFanIn, drawFace,
 * fittedFont) and the local helpers for centred text and menu icons. menuIcon(Icon) goes through
 * menuIcon(int), which turns away numbers outside 1 to 10 before casting to Icon. The button words
 * go through QCoreApplication::translate in the context "ButtonFace", so each picture takes the
 * translation that is installed when it is drawn.
 */
#include "common/art/artwork.h"
#include "common/art/painting.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>

namespace geo::art {
namespace {

// An empty size gives a null pixmap; smallLogo, brandWord and buttonFace return that without
// painting. The device size is rounded up, so at a ratio of 1.25 the 427-pixel-wide logo becomes
// 534 device pixels (533.75 rounded up), and at 1.5 a 14 x 14 icon becomes 21 x 21.
QPixmap blank(QSize size, const QColor& ground) {
    if (size.isEmpty()) return {};
    // Drawn for the sharpest screen, so that a picture stays crisp at any scale factor; a
    // painter on it still works in the picture's own (logical) pixels.
    const qreal ratio = pixelRatio();
    QPixmap pixmap(QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(ground);
    return pixmap;
}

// Centres the text both across and down the box, with the painter's font and pen left set
// afterwards.
void drawLine(QPainter& painter, const QString& text, const QRectF& box, const QFont& font,
              const QColor& colour) {
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

// Uses a pixel size, not a point size, so the text keeps the same size inside the fixed pixel
// boxes of the pictures.
QFont pixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Coordinates lie in the 14 x 14 icon; the .5 offsets put 1-pixel outlines on pixel centres, so at
// a ratio of 1 the un-antialiased rectangles stay one pixel wide.
void drawIcon(QPainter& painter, Icon icon) {
    const QPen outline(QColor(122, 92, 226), 1);
    const QColor fill(176, 198, 255);
    QColor blue = kBlue;
    QColor violet = kViolet;
    // An alpha of 170 out of 255 lets the colour underneath show where shapes overlap.
    blue.setAlpha(170);
    violet.setAlpha(170);
    painter.setPen(outline);
    painter.setBrush(fill);
    switch (icon) {
    case Icon::Logo:
        drawFanIn(painter, QRectF(0, 0, 14, 14));
        break;
    case Icon::SquareInSquare:
        // The outer square is drawn hollow, and the fill is restored before the inner one is
        // drawn.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(1.5, 1.5, 11, 11));
        painter.setBrush(fill);
        painter.drawRect(QRectF(4.5, 4.5, 5, 5));
        break;
    case Icon::LShape:
        painter.drawPolygon(
            QPolygonF{{1.5, 1.5}, {5.5, 1.5}, {5.5, 8.5}, {12.5, 8.5}, {12.5, 12.5}, {1.5, 12.5}});
        break;
    case Icon::OverlappingSquares:
        painter.setBrush(blue);
        painter.drawRect(QRectF(1.5, 1.5, 8, 8));
        painter.setBrush(violet);
        painter.drawRect(QRectF(4.5, 4.5, 8, 8));
        break;
    case Icon::SlantedSquare: {
        // Antialiasing is turned on only for slanted or diagonal shapes. Each icon gets a fresh
        // painter, so the hint never carries over to another icon.
        painter.setRenderHint(QPainter::Antialiasing);
        QTransform turn;
        turn.translate(7, 7);
        turn.rotate(-25);
        // The square is centred on the origin, so the rotation turns it about its own centre. The
        // later translate then moves it to (7, 7), the middle of the icon.
        painter.drawPolygon(turn.map(QPolygonF(QRectF(-4.5, -4.5, 9, 9))));
        break;
    }
    case Icon::Cross:
        painter.setRenderHint(QPainter::Antialiasing);
        // The round-capped 2.2-pixel pens replace the outline pen, so the cross has no border.
        painter.setPen(QPen(kViolet, 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(2.5, 2.5), QPointF(11.5, 11.5));
        painter.setPen(QPen(kBlue, 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(11.5, 2.5), QPointF(2.5, 11.5));
        break;
    case Icon::Parallelogram:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPolygon(QPolygonF{{4.5, 3.5}, {13, 3.5}, {9.5, 10.5}, {1, 10.5}});
        break;
    case Icon::VerticalBar:
        painter.drawRect(QRectF(5.5, 1.5, 3, 11));
        break;
    case Icon::HorizontalBar:
        painter.drawRect(QRectF(1.5, 5.5, 11, 3));
        break;
    case Icon::SquareOverBar:
        painter.setBrush(violet);
        painter.drawRect(QRectF(4.5, 1.5, 5, 5));
        painter.setBrush(fill);
        painter.drawRect(QRectF(1.5, 9.5, 11, 3));
        break;
    }
}

// Both Clear faces share one word and both Calculate faces share another; a value outside the enum
// gives an empty word.
QString faceWord(Face face) {
    switch (face) {
    case Face::Plot:
        return QCoreApplication::translate("ButtonFace", "Plot");
    case Face::Redraw:
        return QCoreApplication::translate("ButtonFace", "Redraw");
    case Face::GraphClear:
    case Face::PolygonClear:
        return QCoreApplication::translate("ButtonFace", "Clear");
    case Face::GraphCalculate:
    case Face::PolygonCalculate:
        return QCoreApplication::translate("ButtonFace", "Calculate");
    }
    return {};
}

} // namespace

// Without a GUI application (qGuiApp null) the pictures are drawn at a ratio of 1.
qreal pixelRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QPixmap startupLogo() {
    QPixmap pixmap = blank(QSize(427, 335), Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The fan is centred at x 213.5, half of the 427-pixel width.
    drawFan(painter, QPointF(213.5, 212), 188, 16, 164, 11);
    // The three lines sit in stacked full-width boxes (214 to 264, 264 to 294, 294 to 330), so
    // each is centred across the logo.
    drawLine(painter, QStringLiteral("Tessaly"), QRectF(0, 214, 427, 50),
             pixelFont(wideSansFamily(), 40, true), kPaleBlue);
    drawLine(painter, QStringLiteral("Geometry Calculator"), QRectF(0, 264, 427, 30),
             pixelFont(sansFamily(), 22, true), QColor(160, 184, 255));
    drawLine(painter, QStringLiteral("Q8"), QRectF(0, 294, 427, 36),
             pixelFont(sansFamily(), 28, true), kLavender);
    return pixmap;
}

QPixmap menuIcon(int number) {
    // Numbers outside 1 to 10 return a null pixmap, which keeps the Icon cast below within the
    // enum.
    if (number < 1 || number > 10) return {};
    QPixmap pixmap = blank(QSize(14, 14), Qt::white);
    QPainter painter(&pixmap);
    drawIcon(painter, Icon(number));
    return pixmap;
}

QPixmap menuIcon(Icon icon) {
    return menuIcon(int(icon));
}

QPixmap calculateFace() {
    QPixmap pixmap = blank(QSize(98, 79), Qt::white);
    QPainter painter(&pixmap);
    // The face is drawn with no word, and the logo and a word fitted to its text box are painted
    // over it.
    drawFace(painter, QRectF(0, 0, 98, 79), QString());
    drawFanIn(painter, QRectF(20, 4, 58, 50));
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString word = QCoreApplication::translate("ButtonFace", "Calculate");
    const QRectF textBox(4, 55, 90, 21);
    drawLine(painter, word, textBox, fittedFont(sansFamily(), true, word, textBox.size(), 15),
             QColor(72, 62, 176));
    return pixmap;
}

QPixmap clearFace() {
    // The Clear face uses the polygon window's word and look at the 98 x 26 size.
    return buttonFace(Face::PolygonClear, QSize(98, 26));
}

QPixmap smallLogo(QSize size) {
    // The transparent ground lets the logo sit on whatever the card behind it shows.
    QPixmap pixmap = blank(size, Qt::transparent);
    if (pixmap.isNull()) return pixmap;
    QPainter painter(&pixmap);
    drawFanIn(painter, QRectF(QPointF(0, 0), size));
    return pixmap;
}

QPixmap brandWord(QSize size) {
    QPixmap pixmap = blank(size, Qt::transparent);
    if (pixmap.isNull()) return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString word = QStringLiteral("Tessaly");
    // The font is fitted to 96 % of the picture before italic is set, so the width it fits is that
    // of the upright word.
    QFont font = fittedFont(wideSansFamily(), true, word, QSizeF(size) * 0.96, size.height());
    font.setItalic(true);
    // The gradient runs along the full width, blue at the left edge and violet at the right.
    QLinearGradient ink(0, 0, size.width(), 0);
    ink.setColorAt(0, kBlue);
    ink.setColorAt(1, kViolet);
    painter.setFont(font);
    // Text is drawn with the pen, so giving the pen the gradient brush colours the letters.
    painter.setPen(QPen(QBrush(ink), 1));
    painter.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, word);
    return pixmap;
}

QPixmap buttonFace(Face face, QSize size) {
    QPixmap pixmap = blank(size, Qt::white);
    if (pixmap.isNull()) return pixmap;
    QPainter painter(&pixmap);
    drawFace(painter, QRectF(QPointF(0, 0), size), faceWord(face));
    return pixmap;
}

} // namespace geo::art
