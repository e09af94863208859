#include "tools/palette/board.h"

#include "common/ui/accessibility.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace geo::palette {

Board::Board(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("board"));
    a11y::setRole(this, QAccessible::Canvas);
    a11y::nameControl(this, QStringLiteral("Drawing board"),
                      QStringLiteral("Draws with the pen colour and width of the Options"));
    setCursor(Qt::CrossCursor);
    setMouseTracking(true); // every movement counts, not only those with a button held
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(1, 1);
}

QPen Board::pen(const QColor& colour) const {
    return QPen(colour, drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainter& Board::painter() {
    if (!painter_.isActive()) {
        cover(size());
        painter_.begin(&image_);
        painter_.setCompositionMode(QPainter::CompositionMode_Source);
    }
    return painter_;
}

void Board::endPainting() {
    if (painter_.isActive()) painter_.end();
}

void Board::drawLine(const QLineF& line, const QColor& colour) {
    const QLineF onImage(scale_.toPixel(line.p1()), scale_.toPixel(line.p2()));
    QPainter& p = painter();
    if (p.pen().color() != colour || p.pen().width() != drawWidth_) p.setPen(pen(colour));
    p.drawLine(onImage);
    const int margin = drawWidth_ / 2 + 2;
    repaintLater(QRectF(onImage.p1(), onImage.p2())
                     .normalized()
                     .toAlignedRect()
                     .adjusted(-margin, -margin, margin, margin));
}

void Board::repaintLater(const QRect& rect) {
    // The strokes of one pass of the event loop share one repaint of their bounds: a
    // region of many small rectangles costs more to build than the pixels it saves.
    if (dirty_.isNull())
        QMetaObject::invokeMethod(
            this,
            [this] {
                update(dirty_);
                dirty_ = QRect();
            },
            Qt::QueuedConnection);
    dirty_ |= rect;
}

void Board::drawPoint(QPointF point, const QColor& colour) {
    drawLine(QLineF(point, point), colour);
}

void Board::clear() {
    endPainting();
    cover(size());
    image_.fill(Qt::white);
    update();
}

void Board::setPicture(const QImage& picture) {
    endPainting();
    if (picture.format() == QImage::Format_RGB32 && picture.width() >= width() &&
        picture.height() >= height()) {
        image_ = picture; // covers the board and has nothing to show through: no copy
        update();
        return;
    }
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
    endPainting();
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
    endPainting();
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

void Board::resizeEvent(QResizeEvent* event) {
    cover(event->size());
    QWidget::resizeEvent(event);
}

} // namespace geo::palette
