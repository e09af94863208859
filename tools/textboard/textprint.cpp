/*
 * Lays out a text and paints it on a paged device. Each line between the text's "\n" breaks is
 * wrapped to the page width with QTextLayout. The wrapped rows are then stacked from the top of
 * the page, and a new page starts whenever the next row would run past the bottom.
 */
#include "tools/textboard/textprint.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace geo::textboard {

bool printText(const QString& text, QPagedPaintDevice& device, const QFont& font) {
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setPen(Qt::black);
    const qreal pageWidth = device.width();
    const qreal pageHeight = device.height();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start one more.
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    qreal y = 0;
    for (const QString& line : std::as_const(lines)) {
        QTextLayout layout(line, font, &device);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
            row.setLineWidth(pageWidth);
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine row = layout.lineAt(i);
            // The y > 0 test means a row taller than the whole page is still drawn at the top of a
            // fresh page, instead of starting new pages without end.
            if (y > 0 && y + row.height() > pageHeight) {
                device.newPage();
                y = 0;
            }
            // Subtracting row.y(), the row's offset within its own layout, places each row at the
            // running page position y.
            row.draw(&painter, QPointF(0, y - row.y()));
            y += row.height();
        }
    }
    return painter.end();
}

} // namespace geo::textboard
