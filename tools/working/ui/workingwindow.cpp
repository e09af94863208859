#include "tools/working/ui/workingwindow.h"

#include "tools/working/ui/sheetrender.h"

#include "common/art/painting.h"
#include "common/ui/accessibility.h"
#include "common/wholefile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>

namespace geo {

namespace {

QString sampleText() {
    return WorkingWindow::tr("Calculate to see the working.");
}

struct TypeInfo {
    drawing::ExportType type;
    const char* filter; // translated where shown, in context "WorkingSheet"
    const char* suffix;
};

// File types of the export dialog; the patterns in brackets stay as they are.

constexpr TypeInfo exportTypes[] = {
    //: File type in the export dialog; the pattern in brackets stays as it is.
    {drawing::ExportType::Pdf, QT_TRANSLATE_NOOP("WorkingSheet", "PDF (*.pdf)"), "pdf"},
    //: File type in the export dialog; the pattern in brackets stays as it is.
    {drawing::ExportType::Svg, QT_TRANSLATE_NOOP("WorkingSheet", "SVG (*.svg)"), "svg"},
    //: File type in the export dialog; the pattern in brackets stays as it is.
    {drawing::ExportType::Png, QT_TRANSLATE_NOOP("WorkingSheet", "PNG (*.png)"), "png"},
    //: File type in the export dialog; the pattern in brackets stays as it is.
    {drawing::ExportType::Text, QT_TRANSLATE_NOOP("WorkingSheet", "Text (*.txt)"), "txt"},
};

QString filterText(const TypeInfo& type) {
    return QCoreApplication::translate("WorkingSheet", type.filter);
}

QFont drawingFont(const QWidget* widget) {
    QFont font = widget->font();
    font.setFamily(art::sansFamily());
    return font;
}

} // namespace

SheetDrawing::SheetDrawing(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("drawing"));
    setAccessibleName(tr("Drawing"));
    setMinimumSize(240, 200);
    setAutoFillBackground(true);
    // Every pixel is painted below, so Qt need not fill the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SheetDrawing::setFigure(drawing::Figure figure) {
    if (!drawing::sameFigure(figure, figure_)) pictureCurrent_ = false;
    // The picture's pixels stay, also through the sample state between two Calculates: the
    // next figure is painted into them instead of into memory the system has to hand out
    // (and clear) again.
    figure_ = std::move(figure);
    setAccessibleDescription(figure_.empty() ? QString() : tr("The figure to scale"));
    update();
}

void SheetDrawing::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) labelFont_ = QFont();
    QWidget::changeEvent(event);
}

QRect SheetDrawing::drawingArea() const {
    const int most = int(maxDrawingPixels / std::max<qreal>(1, devicePixelRatioF()));
    const QSize size = rect().size().boundedTo(QSize(most, most));
    QRect area(QPoint(0, 0), size);
    area.moveCenter(rect().center());
    return area;
}

void SheetDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette pal = palette();
    const QColor base = pal.color(QPalette::Base), ink = pal.color(QPalette::Text);
    if (base.alpha() != 255) painter.fillRect(rect(), pal.brush(backgroundRole()));
    if (figure_.empty()) {
        painter.fillRect(rect(), base);
        return;
    }
    if (labelFont_.family().isEmpty()) labelFont_ = drawingFont(this);
    // A very large widget keeps its figure no larger than the bounded area in its middle.
    const QRect area = drawingArea();
    if (area != rect()) painter.fillRect(rect(), base);
    // The picture is kept in the pixels of the surface it is shown on, and only for an
    // opaque ground, so that showing it again gives the very pixels painting would.
    const QPaintDevice* target = painter.paintEngine()->paintDevice();
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (!target || target->devType() != QInternal::Image || base.alpha() != 255) {
        painter.fillRect(area, base);
        drawing::paintDrawing(painter, figure_, QRectF(area), labelFont_,
                              drawing::colours(base, ink));
        return;
    }
    const QImage::Format format = static_cast<const QImage*>(target)->format();
    const QSize pixels = (QSizeF(area.size()) * ratio).toSize();
    if (!pictureCurrent_ || picture_.isNull() || picture_.size() != pixels ||
        picture_.format() != format || picture_.devicePixelRatio() != ratio ||
        pictureFont_ != labelFont_ || pictureBase_ != base || pictureText_ != ink ||
        picture_.logicalDpiX() != logicalDpiX() || picture_.logicalDpiY() != logicalDpiY()) {
        if (picture_.size() != pixels || picture_.format() != format) {
            picture_ = QImage(pixels, format);
            if (picture_.isNull()) { // no memory to keep it: painted straight on
                painter.fillRect(area, base);
                drawing::paintDrawing(painter, figure_, QRectF(area), labelFont_,
                                      drawing::colours(base, ink));
                return;
            }
        }
        picture_.setDevicePixelRatio(ratio);
        // The widget's resolution, so that the labels' points come out in the same pixels.
        picture_.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        picture_.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        picture_.fill(base);
        QPainter on(&picture_);
        drawing::paintDrawing(on, figure_, QRectF(QPointF(0, 0), area.size()), labelFont_,
                              drawing::colours(base, ink));
        pictureFont_ = labelFont_;
        pictureBase_ = base;
        pictureText_ = ink;
        pictureCurrent_ = true;
    }
    painter.drawImage(QPointF(area.topLeft()), picture_);
}

WorkingWindow::WorkingWindow(QWidget* parent, FileChooser chooser)
    : ToolWindow(parent, true), chooser_(chooser ? std::move(chooser) : standardFileChooser()) {
    setObjectName(QStringLiteral("frmWorking"));
    setWindowTitle(tr("Tessaly Geometry Calculator - Working Sheet"));

    auto* splitter = new QSplitter(Qt::Vertical, this);
    drawing_ = new SheetDrawing(splitter);
    text_ = new QTextBrowser(splitter);
    text_->setObjectName(QStringLiteral("workingtext"));
    a11y::readAsDocument(text_);
    text_->setAccessibleName(tr("Working"));
    text_->setReadOnly(true);
    text_->setOpenLinks(false);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QTextEdit::WidgetWidth);
    splitter->addWidget(drawing_);
    splitter->addWidget(text_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    setCentralWidget(splitter);

    QMenu* menu = menuBar()->addMenu(tr("Sheet(&H)"));
    menu->setObjectName(QStringLiteral("sheetmenu"));
    const auto add = [&](const char* name, const QString& caption, QKeySequence keys,
                         void (WorkingWindow::*slot)()) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromUtf8(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        menu->addAction(action);
        return action;
    };
    add("exportsheet", tr("Export(&S)..."), QKeySequence(Qt::CTRL | Qt::Key_S),
        &WorkingWindow::exportSheet);
    add("copysheet", tr("Copy All"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
        &WorkingWindow::copySheet);
    add("printsheet", tr("Print(&P)..."), QKeySequence(Qt::CTRL | Qt::Key_P),
        &WorkingWindow::printSheet);
    menu->addSeparator();
    auto* close = new QAction(tr("Close(&C)"), this);
    close->setObjectName(QStringLiteral("closesheet"));
    connect(close, &QAction::triggered, this, &QWidget::close);
    menu->addAction(close);

    resize(560, 640);
    showSample();
}

void WorkingWindow::showSample() {
    lines_.clear();
    drawing_->setFigure({});
    text_->setPlainText(sampleText());
}

void WorkingWindow::showWorking(const Working& working) {
    QStringList lines = working.lines();
    drawing_->setFigure(drawing::buildFigure(working));
    if (!lines.isEmpty() && lines == lines_) {
        // The same working again (the sample state clears lines_): the text is kept and
        // only put back as a new fill leaves it, without a selection and at its top.
        text_->setTextCursor(QTextCursor(text_->document()));
        text_->verticalScrollBar()->setValue(0);
        text_->horizontalScrollBar()->setValue(0);
        return;
    }
    lines_ = std::move(lines);
    text_->setPlainText(lines_.join(QLatin1Char('\n')));
}

QImage WorkingWindow::drawingImage() const {
    const qreal ratio = devicePixelRatioF();
    const QSize size = drawing_->drawingArea().size();
    QImage image(size * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing::paintDrawing(painter, drawing_->figure(), QRectF(QPointF(0, 0), size),
                          drawingFont(this), drawing::paperColours());
    return image;
}

void WorkingWindow::copySheet() {
    auto* mime = new QMimeData;
    mime->setText(lines_.isEmpty() ? sampleText()
                                   : lines_.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    if (!drawing_->figure().empty()) mime->setImageData(drawingImage());
    QApplication::clipboard()->setMimeData(mime);
}

void WorkingWindow::exportSheet() {
    QStringList filters;
    for (const TypeInfo& t : exportTypes)
        filters << filterText(t);
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.start = lastFolder_;
    request.filter = filters.join(QStringLiteral(";;"));
    request.selectedFilter = filters.first();
    request.dialogName = QStringLiteral("exportdialog");
    QString path = chooser_(this, request);
    if (path.isEmpty()) return; // Cancel stays silent

    // The type follows the extension; a name without one takes the chosen type's.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const TypeInfo* type = nullptr;
    for (const TypeInfo& t : exportTypes)
        if (suffix == QLatin1String(t.suffix)) type = &t;
    if (!type) {
        type = &exportTypes[0];
        for (const TypeInfo& t : exportTypes)
            if (request.selectedFilter == filterText(t)) type = &t;
        if (suffix.isEmpty()) path += QLatin1Char('.') + QLatin1String(type->suffix);
    }
    lastFolder_ = QFileInfo(path).absolutePath();

    const QStringList lines = lines_.isEmpty() ? QStringList{sampleText()} : lines_;
    const qreal dpi = screen() ? screen()->logicalDotsPerInch() * screen()->devicePixelRatio() : 96;
    const QByteArray bytes = drawing::exportBytes(type->type, lines, drawing_->figure(), dpi);
    save(path, bytes);
}

void WorkingWindow::save(const QString& path, const QByteArray& bytes) {
    QString error;
    if (bytes.isEmpty() || !writeFileWhole(path, bytes, &error)) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        tr("The sheet was not saved: %1")
                            .arg(error.isEmpty() ? tr("it could not be written.") : error),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("exporterror"));
        box.exec();
    }
}

void WorkingWindow::printSheet() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printdialog"));
    if (dialog.exec() != QDialog::Accepted) return;
    const QStringList lines = lines_.isEmpty() ? QStringList{sampleText()} : lines_;
    const QString file = printer.outputFileName();
    if (!file.isEmpty()) {
        // Printed to a file: the page is made in memory and saved as an export is, so that
        // nothing but the save opens the name (a pipe is refused, not waited on) and a
        // failed save leaves no half-written file behind and says why.
        save(file, drawing::pdfBytes(lines, drawing_->figure(), printer.pageLayout(),
                                     printer.resolution()));
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    QFont font(art::sansFamily());
    font.setPointSizeF(10);
    // One page: the working on top, the drawing fitted into the rest.
    drawing::paintSheet(painter, lines, drawing_->figure(),
                        QRectF(0, 0, page.width(), page.height()), font, drawing::paperColours());
    painter.end();
}

} // namespace geo
