#include "sheets.h"

#include "familypicture.h"
#include "figures.h"

#include "families/pictures.h"

#include "common/art/painting.h"

#include <QPainter>
#include <QStringList>
#include <QTextDocument>
#include <QtMath>

namespace geo::data {
namespace {

constexpr int kWidth = 955;
constexpr int kMargin = 16;
constexpr int kTop = 40;           // below the title bar and the family selector over it
constexpr int kSelectorLeft = 512; // the selector covers the top-right corner from here
constexpr int kThumbWidth = 161;
constexpr int kThumbHeight = 153;

const QList<Sheet>& sheets() {
    static const QList<Sheet> all = {
        {Family::Cuboid,
         {{Variant::Cuboid,
           {{QStringLiteral("Side a; Side b; Height"),
             {QStringLiteral("V = a · b · h"), QStringLiteral("S = 2ah + 2ab + 2bh"),
              QStringLiteral("s = a · b")}},
            {QStringLiteral("Determine"), {QStringLiteral("a = b = h: Cube")}}}},
          {Variant::Cube,
           {{QStringLiteral("Side a; Side b; Height"),
             {QStringLiteral("V = a · b · h = a³"), QStringLiteral("S = 2ah + 2ab + 2bh = 6a²"),
              QStringLiteral("s = a · b = a²")}}}}},
         QStringLiteral("a, b sides of the base · h height · V volume · S surface area · "
                        "s basal area")},
        {Family::CircularCylinder,
         {{Variant::CircularCylinder,
           {{QStringLiteral("Radius; Height"),
             {QStringLiteral("V = π · r² · h"), QStringLiteral("S = 2π · r · (r + h)"),
              QStringLiteral("s = π · r²"), QStringLiteral("d = 2r")}},
            {QStringLiteral("Diameter; Height"),
             {QStringLiteral("V = π · (d / 2)² · h"),
              QStringLiteral("S = 2π · (d / 2) · (d / 2 + h)"), QStringLiteral("s = π · (d / 2)²"),
              QStringLiteral("r = d / 2")}}}}},
         QStringLiteral("r radius · d diameter · h height · V volume · S surface area · "
                        "s basal area")},
        {Family::CircularCone,
         {{Variant::CircularCone,
           {{QStringLiteral("Radius; Height"),
             {QStringLiteral("l = √(r² + h²)"), QStringLiteral("V = π · r² · h / 3"),
              QStringLiteral("S = π · r · (r + l)"), QStringLiteral("s = π · r²")}},
            {QStringLiteral("Diameter; Height"),
             {QStringLiteral("l = √((d / 2)² + h²)"), QStringLiteral("V = π · h · d² / 12"),
              QStringLiteral("S = π · d / 2 · (d / 2 + √(h² + d² / 4))"),
              QStringLiteral("s = π · d² / 4")}},
            {QStringLiteral("Radius; Generatrix"),
             {QStringLiteral("h = √(l² − r²)"), QStringLiteral("V = π · r² · h / 3"),
              QStringLiteral("S = π · r · (r + l)"), QStringLiteral("s = π · r²")}},
            {QStringLiteral("Diameter; Generatrix"),
             {QStringLiteral("h = √(l² − (d / 2)²)"), QStringLiteral("V = (1/3)π · d² / 4 · h"),
              QStringLiteral("S = π · d / 2 · (d / 2 + l)"), QStringLiteral("s = π · d² / 4")}},
            {QStringLiteral("Height; Generatrix"),
             {QStringLiteral("r = √(l² − h²)"), QStringLiteral("V = (1/3)π · h · (l² − h²)"),
              QStringLiteral("S = π · ((l² − h²) + l · r)"),
              QStringLiteral("s = π · (l² − h²)")}}}}},
         QStringLiteral("r radius · d diameter · h height · l generatrix (longer than r and "
                        "h) · V volume · S surface area · s basal area")},
        {Family::FrustumOfACone,
         {{Variant::FrustumOfACone,
           {{QStringLiteral("Side r; Side R; Height"),
             {QStringLiteral("l = √(h² + (R − r)²)"),
              QStringLiteral("V = (1/3)π · h · (r² + R² + r · R)"),
              QStringLiteral("S = π · (r · l + R · l + r² + R²)"), QStringLiteral("s = π · R²")}},
            {QStringLiteral("Side r; Side R; Generatrix"),
             {QStringLiteral("h = √(l² − (R − r)²)"),
              QStringLiteral("V = (1/3)π · h · (R² + r² + r · R)"),
              QStringLiteral("S = π · (r · l + R · l + r² + R²)"),
              QStringLiteral("s = π · R²")}}}}},
         QStringLiteral("r, R radii of the top and the base (r < R) · h height · l generatrix · "
                        "V volume · S surface area · s basal area")},
    };
    return all;
}

// The family's sheet: its module's, or its entry above.
const Sheet* sheetOf(Family family) {
    if (const Sheet* own = family::formulasOf(family)) return own;
    for (const Sheet& sheet : sheets())
        if (sheet.family == family) return &sheet;
    return nullptr;
}

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString variantHtml(const VariantFormulas& variant) {
    QString html = QStringLiteral("<p style=\"margin-bottom:3px\"><span style=\"color:#7a5ce8; "
                                  "font-weight:bold\">%1</span></p>")
                       .arg(escaped(QLatin1String(variantInfo(variant.variant).title)));
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">");
    for (const MethodFormulas& method : variant.methods) {
        QStringList cells;
        for (const QString& formula : method.formulas)
            cells << QStringLiteral("<span style=\"white-space:nowrap\">%1</span>")
                         .arg(escaped(formula));
        html += QStringLiteral("<tr><td width=\"31%\" style=\"color:#6a6ae6\">%1</td>"
                               "<td>%2</td></tr>")
                    .arg(escaped(method.inputs),
                         cells.join(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp; ")));
    }
    html += QStringLiteral("</table>");
    return html;
}

struct Block {
    QTextDocument* text;
    Variant figure;
    int height;
    int thumb;
};

void prepare(QTextDocument& document, const QString& html, int pixels, int width) {
    QFont font(art::wideSansFamily());
    font.setPixelSize(pixels);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(html);
    document.setTextWidth(width);
}

} // namespace

QString formulaSheetText(Family family) {
    if (const Sheet* found = sheetOf(family)) {
        const Sheet& sheet = *found;
        QStringList lines;
        for (const VariantFormulas& variant : sheet.variants) {
            lines << QLatin1String(variantInfo(variant.variant).title);
            for (const MethodFormulas& method : variant.methods)
                lines << method.inputs + QStringLiteral(": ") +
                             method.formulas.join(QStringLiteral("; "));
        }
        lines << sheet.legend;
        return lines.join(u'\n') + u'\n';
    }
    return {};
}

QImage formulaSheet(Family family, int scale) {
    const Sheet* sheet = sheetOf(family);
    if (!sheet) return {};
    const FamilyInfo& info = familyInfo(family);
    const int height = info.formulaSheetHeight / 15;
    const QString name = QLatin1String(info.name);

    QImage image(QSize(kWidth, height) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Title bar, left of the family selector that lies over the top-right corner.
    QFont titleFont(art::sansFamily());
    titleFont.setBold(true);
    titleFont.setPixelSize(21);
    painter.setFont(titleFont);
    painter.setPen(art::kLavender);
    painter.drawText(QRectF(kMargin, 0, kSelectorLeft - 2 * kMargin, 32),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Formula for %1").arg(name));
    painter.setPen(QPen(QColor(192, 192, 255), 2));
    painter.drawLine(QPointF(kMargin, 33), QPointF(kWidth - kMargin, 33));

    const int textWidth = kWidth - 2 * kMargin - kThumbWidth - 20;
    const int available = height - kTop - 6;
    const int gap = 8;

    // The largest text size at which the sheet fits its window; figures shrink before text.
    QList<QTextDocument*> documents;
    QTextDocument legend;
    QList<Block> blocks;
    int used = 0;
    for (int pixels = 16; pixels >= 10; --pixels) {
        qDeleteAll(documents);
        documents.clear();
        blocks.clear();
        used = 0;
        for (const VariantFormulas& variant : sheet->variants) {
            auto* document = new QTextDocument;
            documents.append(document);
            prepare(*document, variantHtml(variant), pixels, textWidth);
            const int textHeight = qCeil(document->size().height());
            blocks.append({document, variant.variant, textHeight, qMin(textHeight, kThumbHeight)});
            used += textHeight + gap;
        }
        prepare(
            legend,
            QStringLiteral("<span style=\"color:#8c8ca0\">%1</span>").arg(escaped(sheet->legend)),
            qMax(10, pixels - 3), kWidth - 2 * kMargin);
        used += qCeil(legend.size().height());
        if (used <= available) break;
    }
    if (used > available) qWarning("The %s formula sheet is too full", qPrintable(name));
    // Room left over goes to the figures, all of them the same height, up to their own size.
    int legendHeight = qCeil(legend.size().height());
    for (int thumb = kThumbHeight; thumb >= 24; --thumb) {
        int total = legendHeight;
        for (const Block& block : blocks)
            total += qMax(block.height, thumb) + gap;
        if (total <= available || thumb == 24) {
            for (Block& block : blocks) {
                block.thumb = thumb;
                block.height = qMax(block.height, thumb);
            }
            break;
        }
    }

    int y = kTop;
    for (const Block& block : blocks) {
        painter.save();
        painter.translate(kMargin, y);
        block.text->drawContents(&painter);
        painter.restore();
        const QImage plain =
            figurePicture(block.figure).scaledToHeight(block.thumb, Qt::SmoothTransformation);
        // A denser sheet places its figures exactly where the plain sheet has them.
        QImage figure = plain;
        if (scale != 1) {
            figure =
                figurePicture(block.figure, scale)
                    .scaled(plain.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            figure.setDevicePixelRatio(scale);
        }
        const QRect place(kWidth - kMargin - plain.width(), y, plain.width(), plain.height());
        painter.drawImage(place, figure);
        painter.setPen(QPen(QColor(220, 224, 255), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5));
        y += block.height + gap;
    }
    painter.save();
    painter.translate(kMargin, y);
    legend.drawContents(&painter);
    painter.restore();
    qDeleteAll(documents);
    return image;
}

} // namespace geo::data
