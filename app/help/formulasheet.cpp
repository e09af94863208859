#include "app/help/formulasheet.h"

#include "common/art/artwork.h"
#include "common/ui/accessibility.h"
#include "common/ui/modalcloser.h"
#include "common/ui/pictures.h"
#include "common/ui/placement.h"
#include "common/ui/twips.h"
#include "common/ui/widgets.h"

#include <QComboBox>
#include <QPainter>

#include <iterator>

namespace geo {

namespace {

std::array<FormulaSheet::Entry, familyCount> sheetEntries() {
    std::array<FormulaSheet::Entry, familyCount> entries;
    for (const FamilyInfo& info : families())
        entries[std::size_t(info.family)] = {formulaSheetEntry(info.family),
                                             QByteArray(formulaFolder) + info.formulaSheet,
                                             info.formulaSheetHeight};
    return entries;
}

} // namespace

const std::array<FormulaSheet::Entry, familyCount> FormulaSheet::entries = sheetEntries();

FormulaSheet::FormulaSheet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmFF"));
    // The ground of a plain window (white), not the grey of a dialog.
    QPalette ground = palette();
    ground.setColor(QPalette::Window, ground.color(QPalette::Base));
    setPalette(ground);
    setAutoFillBackground(true);
    art::registerFont(art::FontFile::SegoeUiSemibold);
    // Only a click on the picture closes the sheet; keys do not, Esc included.
    new ModalCloser(this, ModalCloser::Keys::Ignored);

    familySelector_ = new QComboBox(this);
    familySelector_->setObjectName(QStringLiteral("combotype"));
    familySelector_->setGeometry(px(7680), px(45), px(6375), px(375));
    familySelector_->setFont(makeFont("Verdana", 10.5, false));
    // The style paints its own gradient over a palette colour; a style sheet ground is shown
    // as it is.
    familySelector_->setStyleSheet(
        QStringLiteral("QComboBox#combotype { background-color: rgb(192, 192, "
                       "255); border: 1px solid rgb(128, 128, 128); "
                       "padding-left: 3px; }"));
    for (const Entry& entry : entries)
        familySelector_->addItem(entry.caption);
    familySelector_->setCurrentIndex(0);
    connect(familySelector_, &QComboBox::currentIndexChanged, this, &FormulaSheet::showSheet);
    a11y::nameControl(familySelector_, QStringLiteral("Figure family"));
    showSheet(0);

    centreOnScreen(this, parent);
}

void FormulaSheet::showSheet(int entry) {
    if (entry < 0 || entry >= int(std::size(entries))) return;
    // A sheet that cannot be loaded leaves the one shown before.
    const QPixmap sheet =
        loadDataPicture(QString::fromLatin1(entries[entry].picture), devicePixelRatioF());
    if (!sheet.isNull()) sheet_ = sheet;
    // resize() keeps the top-left corner: the window grows or shrinks at the bottom.
    resize(px(widthTwips), px(entries[entry].height));
    keepOnScreen(this); // a taller sheet moves up rather than reach below the screen
    update();
}

void FormulaSheet::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (sheet_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, sheet_);
}

void openFormulaSheet(QWidget* parent) {
    FormulaSheet sheet(parent);
    sheet.exec();
}

} // namespace geo
