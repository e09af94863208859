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

const FormulaSheet::Entry FormulaSheet::entries[8] = {
    {"Triangle(Triangle;RightTriangle;EquilateralTriangle)",
     "\\Data\\Image\\Formula for\\Formula for Triangle.jpg", 8385},
    {"Quadrilateral(Rectangle;Rhombus;Square;Trapezium)",
     "\\Data\\Image\\Formula for\\Formula for Quadrilateral.jpg", 10500},
    {"Circle(Circle;Sector)", "\\Data\\Image\\Formula for\\Formula for Circle.jpg", 4200},
    {"Cuboid(Cuboid;Cube)", "\\Data\\Image\\Formula for\\Formula for Cuboid.jpg", 3500},
    {"Circular Cylinder", "\\Data\\Image\\Formula for\\Formula for Circular Cylinder.jpg", 3300},
    {"Circular Cone", "\\Data\\Image\\Formula for\\Formula for Circular Cone.jpg", 6900},
    {"Frustum of a Cone", "\\Data\\Image\\Formula for\\Formula for Frustum of a Cone.jpg", 3300},
    {"Globe", "\\Data\\Image\\Formula for\\Formula for Globe.jpg", 2700},
};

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

    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("combotype"));
    m_type->setGeometry(px(7680), px(45), px(6375), px(375));
    m_type->setFont(makeFont("Verdana", 10.5, false));
    // The style paints its own gradient over a palette colour; a style sheet ground is shown
    // as it is.
    m_type->setStyleSheet(QStringLiteral("QComboBox#combotype { background-color: rgb(192, 192, "
                                         "255); border: 1px solid rgb(128, 128, 128); "
                                         "padding-left: 3px; }"));
    for (const Entry& entry : entries)
        m_type->addItem(QString::fromLatin1(entry.caption));
    m_type->setCurrentIndex(0);
    connect(m_type, &QComboBox::currentIndexChanged, this, &FormulaSheet::showSheet);
    a11y::nameControl(m_type, QStringLiteral("Figure family"));
    showSheet(0);

    centreOnScreen(this, parent);
}

void FormulaSheet::showSheet(int entry) {
    if (entry < 0 || entry >= int(std::size(entries))) return;
    // A sheet that cannot be loaded leaves the one shown before.
    const QPixmap sheet =
        loadDataPicture(QString::fromLatin1(entries[entry].picture), devicePixelRatioF());
    if (!sheet.isNull()) m_sheet = sheet;
    // resize() keeps the top-left corner: the window grows or shrinks at the bottom.
    resize(px(widthTwips), px(entries[entry].height));
    keepOnScreen(this); // a taller sheet moves up rather than reach below the screen
    update();
}

void FormulaSheet::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (m_sheet.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_sheet);
}

void openFormulaSheet(QWidget* parent) {
    FormulaSheet sheet(parent);
    sheet.exec();
}

} // namespace geo
