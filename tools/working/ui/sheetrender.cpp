/*
 * Turns a working sheet, its text lines plus a Figure, into painted output and file bytes. colours
 * picks a set for a light or dark ground, paintDrawing lays the figure out with layoutFigure and
 * strokes each path by its kind, and paintSheet wraps the lines at the top of a page and gives the
 * drawing only the room left below. The export functions point a painter at an in-memory buffer or
 * image, call paintSheet, and return empty bytes when the painter cannot begin.
 */
#include "tools/working/ui/sheetrender.h"

#include "common/art/painting.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTextLayout>

namespace geo::drawing {

Colours colours(const QColor& background, const QColor& text) {
    // A ground counts as dark only below half lightness, so a mid grey at exactly 0.5 gets the
    // light set; on a light ground the caller's text colour is ignored for ink.
    const bool dark = background.lightnessF() < 0.5;
    Colours c;
    c.background = background;
    c.figure = dark ? art::kPaleBlue : art::kBlue;
    c.fill = art::kLavender;
    // The face tint is more opaque on a dark ground (60 of 255) than on paper (36), so faces stay
    // visible against either.
    c.fill.setAlpha(dark ? 60 : 36);
    c.dimension = dark ? art::kViolet.lighter(140) : art::kViolet;
    c.mark = dark ? art::kLavender.lighter(130) : art::kLavender;
    c.text = dark ? text : art::kInk;
    return c;
}

Colours paperColours() {
    return colours(Qt::white, Qt::black);
}

namespace {

Measure measureWith(const QFont& font, QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    return [metrics](const QString& text) {
        // The metrics are captured by value, so the returned Measure stays usable after this
        // returns; each label box is two device units wider than the text's advance.
        return QSizeF(metrics.horizontalAdvance(text) + 2, metrics.height());
    };
}

void paintLayout(QPainter& painter, const Layout& layout, const QFont& font, const Colours& c,
                 qreal unit) {
    // Widths scale with unit: at unit 1 strokes are 2 and 1.2 pixels; at a 300 dpi unit of 3.125
    // they are 6.25 and 3.75 dots.
    const qreal line = 2 * unit, thin = 1.2 * unit;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Path& path : layout.paths) {
        QPolygonF polygon;
        polygon.reserve(qsizetype(path.points.size()));
        for (const QPointF& p : path.points)
            polygon << p;
        // Only Face closes and fills its polygon; every other kind is an open polyline with no
        // brush.
        switch (path.stroke) {
        case Stroke::Face:
            painter.setPen(QPen(c.figure, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(c.fill);
            painter.drawPolygon(polygon);
            break;
        case Stroke::Edge:
            painter.setPen(QPen(c.figure, line, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(polygon);
            break;
        case Stroke::Hidden:
            painter.setPen(QPen(c.dimension, thin, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(polygon);
            break;
        case Stroke::Dimension:
            painter.setPen(QPen(c.dimension, thin, Qt::DashDotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(polygon);
            break;
        case Stroke::Mark:
            painter.setPen(QPen(c.mark, thin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(polygon);
            break;
        }
    }
    // Labels are drawn after every path so they sit on top of lines and fills.
    painter.setFont(font);
    painter.setPen(c.text);
    for (const PlacedLabel& label : layout.labels)
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    painter.restore();
}

} // namespace

qreal paperUnit(const QPaintDevice& device) {
    // A 96 dpi screen gives 1, a 300 dpi PDF 3.125, a 72 dpi device 0.75.
    return device.logicalDpiY() / 96.0;
}

void paintDrawing(QPainter& painter, const Figure& figure, const QRectF& area, const QFont& font,
                  const Colours& colours, qreal unit) {
    // Labels are measured on the painter's own device, so the layout's boxes match the text as
    // painted.
    const Layout layout = layoutFigure(figure, area, measureWith(font, painter.device()), unit);
    paintLayout(painter, layout, font, colours, unit);
}

void paintSheet(QPainter& painter, const QStringList& lines, const Figure& figure,
                const QRectF& page, const QFont& font, const Colours& colours) {
    const qreal unit = paperUnit(*painter.device());
    painter.save();
    painter.setFont(font);
    painter.setPen(colours.text);
    QTextOption option;
    // Breaking anywhere as a fallback keeps a long token with no spaces inside the page width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = page.top();
    for (int i = 0; i < lines.size(); ++i) {
        QFont lineFont = font;
        // Only the first line, the title, is bold.
        lineFont.setBold(i == 0);
        QTextLayout text(lines[i], lineFont, painter.device());
        text.setTextOption(option);
        text.beginLayout();
        // Rows are created until the text runs out, each as wide as the page.
        for (QTextLine row = text.createLine(); row.isValid(); row = text.createLine())
            row.setLineWidth(page.width());
        text.endLayout();
        text.draw(&painter, QPointF(page.left(), y));
        // Each line's wrapped height moves y down, so the lines stack without overlap.
        y += text.boundingRect().height();
    }
    // Restored before the drawing so it starts from the caller's font and pen.
    painter.restore();
    // The drawing starts one font size below the text: a 10 point font at unit 3.125 leaves a
    // 31.25 dot gap.
    const QRectF room(page.left(), y + font.pointSizeF() * unit, page.width(), page.bottom() - y);
    // With less than 40 units left (125 dots at 300 dpi) the figure is left out.
    if (room.height() > 40 * unit) paintDrawing(painter, figure, room, font, colours, unit);
}

QByteArray pdfBytes(const QStringList& lines, const Figure& figure, const QPageLayout& layout,
                    int resolution) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(layout);
    writer.setResolution(resolution);
    // value(0) gives an empty title when there are no lines.
    writer.setTitle(lines.value(0));
    QFont font(art::sansFamily());
    font.setPointSizeF(10);
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    const QRectF page(0, 0, writer.width(), writer.height());
    paintSheet(painter, lines, figure, page, font, paperColours());
    if (!painter.end()) return {};
    return bytes;
}

QByteArray exportBytes(ExportType type, const QStringList& lines, const Figure& figure,
                       qreal screenDpi) {
    QByteArray bytes;
    QFont font(art::sansFamily());
    font.setPointSizeF(10);
    switch (type) {
    case ExportType::Text:
        // Plain text has no figure: the lines joined by newlines, with one trailing newline, as
        // UTF-8.
        return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    case ExportType::Pdf:
        return pdfBytes(lines, figure,
                        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter),
                        300);
    case ExportType::Svg: {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        // At 96 dpi paperUnit is 1, so SVG sizes match the screen's pixels.
        generator.setResolution(96);
        const QSize size(800, 900);
        generator.setSize(size);
        // The view box equals the size, so one SVG user unit is one pixel.
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(lines.value(0));
        QPainter painter;
        if (!painter.begin(&generator)) return {};
        // The ground is painted white, since nothing else fills the SVG's background.
        painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
        paintSheet(painter, lines, figure, QRectF(24, 24, size.width() - 48, size.height() - 48),
                   font, paperColours());
        if (!painter.end()) return {};
        return bytes;
    }
    case ExportType::Png: {
        // A 192 dpi screen gives scale 2 and a 1600 by 1800 pixel image; anything at or below 96
        // dpi stays at 1.
        const qreal scale = std::max<qreal>(1, screenDpi / 96);
        // At the screen's density: as many pixels per point as the screen shows.
        QImage image(QSize(800, 900) * scale, QImage::Format_ARGB32);
        // With this ratio the painter still works in 800 by 900 logical units, as the SVG does.
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter painter;
        if (!painter.begin(&image)) return {};
        paintSheet(painter, lines, figure, QRectF(24, 24, 800 - 48, 900 - 48), font,
                   paperColours());
        painter.end();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) return {};
        return bytes;
    }
    }
    // Reached only by an ExportType outside the four handled, which returns empty bytes.
    return bytes;
}

} // namespace geo::drawing
