#include "tools/palette/board.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace geo::palette {

Board::Board(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("board"));
    setCursor(Qt::CrossCursor);
    setMouseTracking(true); // every movement counts, not only those with a button held
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(1, 1);
}

QPen Board::pen(const QColor& colour) const {
    return QPen(colour, drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Board::drawLine(const QLineF& line, const QColor& colour) {
    const QLineF onImage(scale_.toPixel(line.p1()), scale_.toPixel(line.p2()));
    cover(size());
    {
        QPainter painter(&image_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setPen(pen(colour));
        painter.drawLine(onImage);
    }
    const int margin = drawWidth_ / 2 + 2;
    update(QRectF(onImage.p1(), onImage.p2())
               .normalized()
               .toAlignedRect()
               .adjusted(-margin, -margin, margin, margin));
}

void Board::drawPoint(QPointF point, const QColor& colour) {
    drawLine(QLineF(point, point), colour);
}

void Board::clear() {
    cover(size());
    image_.fill(Qt::white);
    update();
}

void Board::setPicture(const QImage& picture) {
    QImage image(size().expandedTo(picture.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, picture);
    }
    image_ = std::move(image);
    update();
}

QImage Board::image() const {
    if (image_.width() >= width() && image_.height() >= height()) return image_.copy(rect());
    QImage shown(size(), QImage::Format_RGB32); // not laid out yet: blank where nothing is
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.drawImage(0, 0, image_);
    return shown;
}

QSize Board::capacity() const {
    QSize screenSize;
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        screenSize = s->virtualSize();
    return size().expandedTo(screenSize);
}

void Board::cover(QSize wanted) {
    const QSize grown = image_.size().expandedTo(wanted);
    if (grown == image_.size()) return;
    QImage image(grown, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!image_.isNull()) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(image);
}

void Board::mouseMoveEvent(QMouseEvent* event) {
    unsigned buttons = 0;
    if (event->buttons() & Qt::LeftButton) buttons |= LeftButton;
    if (event->buttons() & Qt::RightButton) buttons |= RightButton;
    if (event->buttons() & Qt::MiddleButton) buttons |= MiddleButton;
    emit moved(scale_.toBoard(event->position()), buttons);
}

void Board::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

void Board::resizeEvent(QResizeEvent* event) {
    cover(event->size());
    QWidget::resizeEvent(event);
}

} // namespace geo::palette
