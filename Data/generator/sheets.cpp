/*
 * Builds each family's formula sheet as a picture and as plain text from the family's formula
 * tables, translating every text through the installed translator. Each variant becomes an HTML
 * block laid out by a QTextDocument beside a thumbnail of its figure, with a legend at the foot.
 * Layout takes two passes: first the largest text size from 16 down to 10 pixels at which
 * everything fits, then the tallest common thumbnail height the leftover room allows.
 */
#include "sheets.h"

#include "familypicture.h"
#include "figures.h"

#include "families/pictures.h"

#include "common/art/painting.h"
#include "workspace/cataloguetext.h"

#include <QCoreApplication>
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

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// A text of the sheet in the language being drawn: the one of the translator installed.
QString shown(const char* text) {
    // Texts the installed translation lacks come back unchanged, so with no translator the sheet
    // stays English.
    return QCoreApplication::translate("FormulaSheet", text);
}

QString variantTitle(Variant variant) {
    return shownText(variantInfo(variant).title);
}

QString variantHtml(const VariantFormulas& variant) {
    QString html = QStringLiteral("<p style=\"margin-bottom:3px\"><span style=\"color:#7a5ce8; "
                                  "font-weight:bold\">%1</span></p>")
                       .arg(escaped(variantTitle(variant.variant)));
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">");
    for (const MethodFormulas& method : variant.methods) {
        QStringList cells;
        for (const char* formula : method.formulas)
            cells << QStringLiteral("<span style=\"white-space:nowrap\">%1</span>")
                         .arg(escaped(shown(formula)));
        html += QStringLiteral("<tr><td width=\"31%\" style=\"color:#6a6ae6\">%1</td>"
                               "<td>%2</td></tr>")
                    .arg(escaped(shown(method.inputs)),
                         cells.join(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp; ")));
    }
    html += QStringLiteral("</table>");
    return html;
}

// `text` points into the documents list of formulaSheet; `height` is the row height, later raised
// to at least `thumb`, the figure's shown height.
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
    if (const FamilyFormulas* found = family::formulasOf(family)) {
        const FamilyFormulas& sheet = *found;
        QStringList lines;
        for (const VariantFormulas& variant : sheet.variants) {
            lines << variantTitle(variant.variant);
            for (const MethodFormulas& method : variant.methods) {
                QStringList formulas;
                for (const char* formula : method.formulas)
                    formulas << shown(formula);
                lines << shown(method.inputs) + QStringLiteral(": ") +
                             formulas.join(QStringLiteral("; "));
            }
        }
        lines << shown(sheet.legend);
        return lines.join(u'\n') + u'\n';
    }
    return {};
}

QImage formulaSheet(Family family, int scale) {
    const FamilyFormulas* sheet = family::formulasOf(family);
    if (!sheet) return {};
    const FamilyInfo& info = familyInfo(family);
    // The catalogue's height is divided by 15, e.g. 9000 becomes a 600-pixel sheet.
    const int height = info.formulaSheetHeight / 15;
    const QString name = QLatin1String(info.name); // for the build's messages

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
    painter.drawText(
        QRectF(kMargin, 0, kSelectorLeft - 2 * kMargin, 32), Qt::AlignLeft | Qt::AlignVCenter,
        //: The title of a formula sheet; %1 is the name of a figure family.
        QCoreApplication::translate("FormulaSheet", "Formula for %1").arg(shownText(info.name)));
    painter.setPen(QPen(QColor(192, 192, 255), 2));
    painter.drawLine(QPointF(kMargin, 33), QPointF(kWidth - kMargin, 33));

    // The text column leaves room for both margins, the thumbnail column and a 20-pixel gutter:
    // 955 - 32 - 161 - 20 = 742.
    const int textWidth = kWidth - 2 * kMargin - kThumbWidth - 20;
    const int available = height - kTop - 6;
    const int gap = 8;

    // The largest text size at which the sheet fits its window; figures shrink before text.
    QList<QTextDocument*> documents;
    QTextDocument legend;
    QList<Block> blocks;
    int used = 0;
    // If nothing fits even at 10 pixels, the loop ends with the 10-pixel layout and `used` still
    // over `available`, which is warned about below.
    for (int pixels = 16; pixels >= 10; --pixels) {
        // A failed try's documents are deleted before the next try; the legend is reused because
        // setHtml replaces its content.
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
        prepare(legend,
                QStringLiteral("<span style=\"color:#8c8ca0\">%1</span>")
                    .arg(escaped(shown(sheet->legend))),
                qMax(10, pixels - 3), kWidth - 2 * kMargin);
        used += qCeil(legend.size().height());
        if (used <= available) break;
    }
    if (used > available) qWarning("The %s formula sheet is too full", qPrintable(name));
    // Room left over goes to the figures, all of them the same height, up to their own size.
    int legendHeight = qCeil(legend.size().height());
    // Each row is as tall as the larger of its text and the common thumbnail. The thumbnail steps
    // down from 153 until the total fits; at 24 it is taken even if the sheet still overflows.
    // Example: two 60-pixel texts at a thumbnail of 100 take 2 x (100 + 8) plus the legend.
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
        // The plain-scale figure fixes the thumbnail's size in logical pixels for every scale.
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
        // Figures align to the right margin and to the top of their text.
        const QRect place(kWidth - kMargin - plain.width(), y, plain.width(), plain.height());
        painter.drawImage(place, figure);
        painter.setPen(QPen(QColor(220, 224, 255), 1));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset puts the 1-pixel frame on whole pixels just inside the figure's
        // edge.
        painter.drawRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5));
        y += block.height + gap;
    }
    painter.save();
    painter.translate(kMargin, y);
    legend.drawContents(&painter);
    painter.restore();
    // The documents are freed only after drawing, because the blocks point to them.
    qDeleteAll(documents);
    return image;
}

} // namespace geo::data
