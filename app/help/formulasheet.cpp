#include "app/help/formulasheet.h"

#include "common/art/artwork.h"
#include "common/resources.h"
#include "common/ui/accessibility.h"
#include "common/ui/closeevents.h"
#include "common/ui/twips.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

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
    art::registerFont(QStringLiteral("\\Data\\Font\\Segoe UI Semibold.ttf"));

    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("combotype"));
    m_type->setGeometry(px(7680), px(45), px(6375), px(375));
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(10.5);
    m_type->setFont(font);
    QPalette palette = m_type->palette();
    palette.setColor(QPalette::Button, QColor(192, 192, 255));
    palette.setColor(QPalette::Base, QColor(192, 192, 255));
    m_type->setPalette(palette);
    for (const Entry& entry : entries)
        m_type->addItem(QString::fromLatin1(entry.caption));
    m_type->setCurrentIndex(0);
    connect(m_type, &QComboBox::currentIndexChanged, this, &FormulaSheet::showSheet);
    a11y::nameControl(m_type, QStringLiteral("Figure family"));
    showSheet(0);

    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) move(screen->availableGeometry().center() - rect().center());
}

void FormulaSheet::showSheet(int entry) {
    if (entry < 0 || entry >= int(std::size(entries))) return;
    QPixmap sheet;
    // A sheet that cannot be loaded leaves the one shown before.
    if (sheet.load(resourcePath(QString::fromLatin1(entries[entry].picture)))) m_sheet = sheet;
    // resize() keeps the top-left corner: the window grows or shrinks at the bottom.
    resize(px(widthTwips), px(entries[entry].height));
    update();
}

void FormulaSheet::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (m_sheet.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_sheet);
}

void FormulaSheet::mouseReleaseEvent(QMouseEvent* event) {
    if (isLeftClick(event))
        reject();
    else
        QDialog::mouseReleaseEvent(event);
}

void FormulaSheet::keyPressEvent(QKeyEvent* event) {
    // Only a click on the picture closes the sheet: Esc is not the dialog's Cancel here.
    if (event->key() == Qt::Key_Escape)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void openFormulaSheet(QWidget* parent) {
    FormulaSheet sheet(parent);
    sheet.exec();
}

} // namespace geo
