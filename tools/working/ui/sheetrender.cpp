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

namespace geo::sheet {

Colours colours(const QColor& background, const QColor& text) {
    const bool dark = background.lightnessF() < 0.5;
    Colours c;
    c.background = background;
    c.figure = dark ? art::kPaleBlue : art::kBlue;
    c.fill = art::kLavender;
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
        return QSizeF(metrics.horizontalAdvance(text) + 2, metrics.height());
    };
}

// x * a / 255 in each of the four bytes of x, rounded as the paint engine rounds.
inline quint32 byteMul(quint32 x, quint32 a) {
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return quint32(t) | quint32(t >> 24);
}

// Fills `polygon` with the translucent `colour` as the antialiased QPainter::drawPolygon does,
// pixel for pixel: the engine works out each pixel's coverage (drawn white on the clear mask
// that is its own fastest path), and the colour goes over the image in the engine's own source-
// over arithmetic. False, with nothing painted, where that arithmetic is not the one the engine
// would use: another pixel format, a clip, a transform, opacity, or an image shared elsewhere.
bool fillTranslucent(QPainter& painter, const QPolygonF& polygon, const QColor& colour,
                     QImage& coverage) {
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image) return false;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    const qreal ratio = image->devicePixelRatio();
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        !image->isDetached() || painter.hasClipping() || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.combinedTransform() != QTransform::fromScale(ratio, ratio) ||
        !painter.testRenderHint(QPainter::Antialiasing))
        return false;
    if (coverage.size() != image->size() ||
        coverage.format() != QImage::Format_ARGB32_Premultiplied) {
        coverage = QImage(image->size(), QImage::Format_ARGB32_Premultiplied);
        if (coverage.isNull()) return false;
        coverage.fill(0);
    }
    coverage.setDevicePixelRatio(ratio);
    QRect box;
    {
        QPainter mask(&coverage);
        mask.setRenderHint(QPainter::Antialiasing);
        mask.setPen(Qt::NoPen);
        mask.setBrush(Qt::white);
        mask.drawPolygon(polygon);
        box = mask.combinedTransform()
                  .mapRect(polygon.boundingRect())
                  .toAlignedRect()
                  .adjusted(-1, -1, 1, 1)
                  .intersected(coverage.rect());
    }
    // The engine's colour: premultiplied at 16 bits a channel, then brought down to 8.
    const quint32 full = qPremultiply(colour.rgba64()).toArgb32();
    uchar* const maskBits = coverage.bits();
    uchar* const imageBits = image->bits();
    const qsizetype maskLine = coverage.bytesPerLine(), imageLine = image->bytesPerLine();
    // Inside a face the same coverage meets the same ground pixel after pixel: the last blend
    // is reused for them.
    quint32 lastCovered = 0, lastGround = 0, lastBlend = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* mask = reinterpret_cast<quint32*>(maskBits + y * maskLine);
        auto* pixel = reinterpret_cast<quint32*>(imageBits + y * imageLine);
        for (int x = box.left(); x <= box.right(); ++x) {
            const quint32 covered = mask[x] & 0xff;
            if (!covered) continue;
            mask[x] = 0;
            const quint32 ground = pixel[x];
            if (covered != lastCovered || ground != lastGround) {
                const quint32 source = covered == 255 ? full : byteMul(full, covered);
                lastBlend = source + byteMul(ground, 255 - qAlpha(source));
                lastCovered = covered;
                lastGround = ground;
            }
            pixel[x] = lastBlend;
        }
    }
    return true;
}

void paintLayout(QPainter& painter, const Layout& layout, const QFont& font, const Colours& c,
                 Scratch* scratch) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Path& path : layout.paths) {
        QPolygonF polygon;
        polygon.reserve(qsizetype(path.points.size()));
        for (const QPointF& p : path.points)
            polygon << p;
        switch (path.stroke) {
        case Stroke::Face:
            painter.setPen(QPen(c.figure, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The fill first and the outline over it, as drawPolygon paints them.
            if (scratch && c.fill.alpha() < 255 &&
                fillTranslucent(painter, polygon, c.fill, scratch->coverage))
                painter.setBrush(Qt::NoBrush);
            else
                painter.setBrush(c.fill);
            painter.drawPolygon(polygon);
            break;
        case Stroke::Edge:
            painter.setPen(QPen(c.figure, 2, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(polygon);
            break;
        case Stroke::Hidden:
            painter.setPen(QPen(c.dimension, 1.2, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(polygon);
            break;
        case Stroke::Dimension:
            painter.setPen(QPen(c.dimension, 1.2, Qt::DashDotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(polygon);
            break;
        case Stroke::Mark:
            painter.setPen(QPen(c.mark, 1.2));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(polygon);
            break;
        }
    }
    painter.setFont(font);
    painter.setPen(c.text);
    for (const PlacedLabel& label : layout.labels)
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    painter.restore();
}

} // namespace

void paintDrawing(QPainter& painter, const Figure& figure, const QRectF& area, const QFont& font,
                  const Colours& colours, Scratch* scratch) {
    const Layout layout = layoutFigure(figure, area, measureWith(font, painter.device()));
    paintLayout(painter, layout, font, colours, scratch);
}

void paintSheet(QPainter& painter, const QStringList& lines, const Figure& figure,
                const QRectF& page, const QFont& font, const Colours& colours) {
    painter.save();
    painter.setFont(font);
    painter.setPen(colours.text);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = page.top();
    for (int i = 0; i < lines.size(); ++i) {
        QFont lineFont = font;
        lineFont.setBold(i == 0);
        QTextLayout text(lines[i], lineFont, painter.device());
        text.setTextOption(option);
        text.beginLayout();
        for (QTextLine row = text.createLine(); row.isValid(); row = text.createLine())
            row.setLineWidth(page.width());
        text.endLayout();
        text.draw(&painter, QPointF(page.left(), y));
        y += text.boundingRect().height();
    }
    painter.restore();
    const QRectF room(page.left(), y + font.pointSizeF(), page.width(), page.bottom() - y);
    if (room.height() > 40) paintDrawing(painter, figure, room, font, colours);
}

QByteArray exportBytes(ExportType type, const QStringList& lines, const Figure& figure,
                       qreal screenDpi) {
    QByteArray bytes;
    QFont font(art::sansFamily());
    font.setPointSizeF(10);
    switch (type) {
    case ExportType::Text:
        return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    case ExportType::Pdf: {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(lines.value(0));
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        const QRectF page(0, 0, writer.width(), writer.height());
        paintSheet(painter, lines, figure, page, font, paperColours());
        if (!painter.end()) return {};
        return bytes;
    }
    case ExportType::Svg: {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(96);
        const QSize size(800, 900);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(lines.value(0));
        QPainter painter;
        if (!painter.begin(&generator)) return {};
        painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
        paintSheet(painter, lines, figure, QRectF(24, 24, size.width() - 48, size.height() - 48),
                   font, paperColours());
        if (!painter.end()) return {};
        return bytes;
    }
    case ExportType::Png: {
        const qreal scale = std::max<qreal>(1, screenDpi / 96);
        // At the screen's density: as many pixels per point as the screen shows.
        QImage image(QSize(800, 900) * scale, QImage::Format_ARGB32);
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
    return bytes;
}

} // namespace geo::sheet
