#include "checks.h"
#include "configurations.h"
#include "tests/tools/working/pdfstrokes.h"
#include "tools/working/figure.h"
#include "tools/working/ui/sheetrender.h"
#include "workspace/calculation.h"
#include "workspace/catalogue.h"

#include "common/art/painting.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// The working sheet of a Calculate in any figure configuration, on measures of any size:
// the figure built and laid out, painted onto a picture as the window shows it, and the
// sheet exported as PDF and SVG into memory. A laid-out point that is not finite or lies
// far outside the drawing, an export that is not a whole file or shows an infinity or a
// NaN, is a finding.
//
// Input: byte 0 picks the configuration; byte 1 how the slots are given: an even byte as
// UTF-8 text, one slot per line, an odd byte as the doubles of the bytes that follow,
// 8 bytes (little-endian) a slot, each written in full in its slot (so that measures at
// the ends of the doubles come in as plainly as 1e308 typed).

using namespace geo;
using fuzzcheck::check;

namespace {

bool finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The drawing as the window lays it out: every point finite and near the area.
void checkLayout(const drawing::Figure& figure, const QRectF& area, const QFont& font,
                 QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    const drawing::Measure measure = [&](const QString& text) {
        return QSizeF(metrics.horizontalAdvance(text) + 2, metrics.height());
    };
    const drawing::Layout layout = drawing::layoutFigure(figure, area, measure);
    const QRectF near = area.adjusted(-1e6, -1e6, 1e6, 1e6);
    const auto where = [](QPointF p) { return QStringLiteral("%1, %2").arg(p.x()).arg(p.y()); };
    for (const drawing::Path& path : layout.paths)
        for (const QPointF& p : path.points)
            check(finite(p) && near.contains(p), "laid-out point far off or not finite", where(p));
    for (const drawing::PlacedLabel& label : layout.labels)
        check(finite(label.box.topLeft()) && finite(label.box.bottomRight()) &&
                  near.contains(label.box),
              "label box far off or not finite", label.text);
}

void checkPdf(const QByteArray& pdf) {
    check(pdf.startsWith("%PDF") && pdf.contains("trailer") && pdf.trimmed().endsWith("%%EOF"),
          "PDF export not a whole file", QString::number(pdf.size()));
    // Every number on the page is a coordinate, a width or a colour: finite and on an A4
    // page of 300 dots to the inch.
    static const QRegularExpression number(QStringLiteral("(?<![\\w/])[-+]?[0-9.]+\\b"));
    static const QRegularExpression word(QStringLiteral("\\b(inf|nan)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const QByteArray& page : testing::pdf::contentStreams(pdf)) {
        const QString text = QString::fromLatin1(page);
        check(!text.contains(word), "PDF page shows an infinity or a NaN", text.left(200));
        for (const auto& m : number.globalMatch(text)) {
            bool read = false;
            const double v = m.captured().toDouble(&read);
            check(read && std::abs(v) < 1e5, "PDF page number off the page", m.captured());
        }
    }
}

void checkSvg(const QByteArray& svg) {
    check(svg.trimmed().endsWith("</svg>"), "SVG export not a whole file",
          QString::number(svg.size()));
    static const QRegularExpression bad(QStringLiteral("(?<![\\w])-?(inf|nan)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = bad.match(QString::fromUtf8(svg));
    check(!m.hasMatch(), "SVG shows an infinity or a NaN",
          QString::fromUtf8(svg).mid(std::max<qsizetype>(0, m.capturedStart() - 60), 120));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Selection> configurations = allConfigurations();
    if (size < 2) return 0;
    const Selection selection = configurations[data[0] % configurations.size()];
    const bool asDoubles = (data[1] & 1) != 0;
    std::array<QString, slotCount> texts;
    if (asDoubles) {
        for (std::size_t slot = 0; slot < texts.size() && 2 + 8 * (slot + 1) <= size; ++slot) {
            double v = 0;
            std::memcpy(&v, data + 2 + 8 * slot, sizeof v);
            texts[slot] = QString::number(v, 'g', 17);
        }
    } else {
        const QList<QByteArray> lines =
            QByteArray(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2)).split('\n');
        for (int slot = 0; slot < slotCount && slot < lines.size(); ++slot)
            texts[std::size_t(slot)] = QString::fromUtf8(lines[slot]);
    }
    Calculation calculation(selection, texts);
    calculation.calculate();
    const Working& working = calculation.working();
    const drawing::Figure figure = drawing::buildFigure(working);
    for (const drawing::Path& path : figure.paths)
        for (const QPointF& p : path.points)
            check(finite(p), "figure point not finite", QString::number(p.x()));

    // As the window shows it.
    QImage image(QSize(320, 240), QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font(art::sansFamily());
    font.setPointSizeF(9);
    checkLayout(figure, QRectF(image.rect()), font, &image);
    QPainter painter(&image);
    drawing::paintDrawing(painter, figure, QRectF(image.rect()), font, drawing::paperColours());
    painter.end();

    const QStringList lines = working.lines();
    checkPdf(drawing::exportBytes(drawing::ExportType::Pdf, lines, figure, 96));
    checkSvg(drawing::exportBytes(drawing::ExportType::Svg, lines, figure, 96));
    return 0;
}
