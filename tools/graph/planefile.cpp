#include "tools/graph/planefile.h"

#include "common/wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

namespace geo::graph {
namespace {

// The types are told apart by their patterns, which stay as they are in every language.
const QLatin1String svgPattern("(*.svg)");

constexpr double metresPerInch = 0.0254;
constexpr double logicalDpi = 96;

} // namespace

QString planeFilter() {
    //: File type in the save dialog; the pattern in brackets stays as it is.
    return QCoreApplication::translate("PlaneFile", "PNG (*.png)") + QStringLiteral(";;") +
           //: File type in the save dialog; the pattern in brackets stays as it is.
           QCoreApplication::translate("PlaneFile", "SVG (*.svg)");
}

PlaneTarget planeTarget(const QString& chosenPath, const QString& chosenFilter) {
    const QString suffix = QFileInfo(chosenPath).suffix().toLower();
    if (suffix == u"png") return {chosenPath, PlaneFormat::Png};
    if (suffix == u"svg") return {chosenPath, PlaneFormat::Svg};
    const QString dot = chosenPath.endsWith(u'.') ? QString() : QStringLiteral(".");
    if (chosenFilter.endsWith(svgPattern))
        return {chosenPath + dot + QStringLiteral("svg"), PlaneFormat::Svg};
    return {chosenPath + dot + QStringLiteral("png"), PlaneFormat::Png};
}

QByteArray encodePlane(const QImage& plane, PlaneFormat format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const qreal ratio = plane.devicePixelRatio();
    const QSizeF logical = plane.deviceIndependentSize();
    if (format == PlaneFormat::Png) {
        // The density goes with the pixels, so that a viewer shows the plane at its size.
        QImage picture = plane;
        const int dotsPerMetre = int(std::lround(logicalDpi * ratio / metresPerInch));
        picture.setDotsPerMeterX(dotsPerMetre);
        picture.setDotsPerMeterY(dotsPerMetre);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(picture)) return {};
        return bytes;
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // No size for the generator, which would write it in millimetres that readers take at
    // different densities; the size goes in plain pixels below.
    svg.setViewBox(QRectF(QPointF(0, 0), logical));
    svg.setResolution(int(logicalDpi));
    svg.setTitle(QCoreApplication::translate("PlaneFile", "Function graph"));
    QPainter painter;
    if (!painter.begin(&svg)) return {};
    // Every device pixel of the plane, laid over its logical size.
    QImage pixels = plane;
    pixels.setDevicePixelRatio(1);
    painter.drawImage(QRectF(QPointF(0, 0), logical), pixels);
    if (!painter.end()) return {};
    const qsizetype root = bytes.indexOf("<svg");
    if (root < 0) return {};
    const QSize size = logical.toSize();
    bytes.insert(root + 4, QStringLiteral(" width=\"%1\" height=\"%2\"")
                               .arg(size.width())
                               .arg(size.height())
                               .toLatin1());
    return bytes;
}

bool savePlanePicture(const QImage& plane, const PlaneTarget& target, QString* error) {
    const QByteArray bytes = encodePlane(plane, target.format);
    if (bytes.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("PlaneFile", "the picture could not be encoded");
        return false;
    }
    return writeFileWhole(target.path, bytes, error);
}

} // namespace geo::graph
