#include "tools/palette/board.h"

#include "common/ui/accessibility.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cstring>

namespace geo::palette {
namespace {

// Fast compression: strokes on a plain ground shrink to little, and Undo stays quick.
constexpr int compression = 1;
// A change keeps the pixels it found in tiles of this many pixels, each just before it first
// draws on it: wide enough for few copies per row, low enough to follow a stroke closely.
constexpr int tileWidth = 64;
constexpr int tileHeight = 16;
constexpr std::size_t tilePixels = std::size_t(tileWidth) * tileHeight;
// What a tile's slot says besides a place in the pool.
constexpr int unkeptTile = -1;    // the picture holds what the change found
constexpr int blankTile = -2;     // the same, and it is white: nothing drew there since New
constexpr int keptBlankTile = -3; // the change drew there and found it white
// A tile's row of white (Format_RGB32), for what a change found on a blank tile.
constexpr std::array<QRgb, tileWidth> whiteRow = [] {
    std::array<QRgb, tileWidth> row{};
    row.fill(0xFFFFFFFFu);
    return row;
}();

// The whole picture costs nothing to keep until something draws on the board again,
// which then draws on a copy of its own.
BoardPatch wholePatch(const QImage& picture) {
    return {picture.rect(), picture, {}};
}

BoardPatch patchOf(const QImage& picture, const QRect& rect) {
    const QImage part = picture.copy(rect);
    QByteArray raw;
    raw.reserve(qsizetype(part.width()) * part.height() * 4);
    for (int y = 0; y < part.height(); ++y)
        raw.append(reinterpret_cast<const char*>(part.constScanLine(y)), part.width() * 4);
    return {rect, {}, qCompress(raw, compression)};
}

QImage pixelsOf(const BoardPatch& patch) {
    const QByteArray raw = qUncompress(patch.pixels);
    QImage part(patch.rect.size(), QImage::Format_RGB32);
    if (raw.size() != qsizetype(part.width()) * part.height() * 4) return {};
    for (int y = 0; y < part.height(); ++y)
        std::memcpy(part.scanLine(y), raw.constData() + qsizetype(y) * part.width() * 4,
                    std::size_t(part.width()) * 4);
    return part;
}

// qFloor and qCeil without the library call, for positions within int's range.
int floorOf(qreal value) {
    const int whole = int(value);
    return whole > value ? whole - 1 : whole;
}
int ceilOf(qreal value) {
    const int whole = int(value);
    return whole < value ? whole + 1 : whole;
}

} // namespace

Board::Board(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("board"));
    a11y::setRole(this, QAccessible::Canvas);
    a11y::nameControl(this, tr("Drawing board"),
                      tr("Draws with the pen colour and width of the Options"));
    setCursor(Qt::CrossCursor);
    setMouseTracking(true); // every movement counts, not only those with a button held
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
    setMinimumSize(1, 1);
    repaintTimer_.setSingleShot(true);
    repaintTimer_.setInterval(0);
    connect(&repaintTimer_, &QTimer::timeout, this, [this] {
        update(dirty_);
        dirty_ = QRect();
    });
}

QPainter& Board::painter() {
    if (!painter_.isActive()) {
        cover(size());
        painter_.begin(&image_);
        painter_.setCompositionMode(QPainter::CompositionMode_Source);
        penWidth_ = -1; // a new painter starts with the default pen
    }
    return painter_;
}

void Board::endPainting() {
    if (painter_.isActive()) painter_.end();
}

void Board::drawLine(const QLineF& line, const QColor& colour) {
    const QPointF from = scale_.toPixel(line.p1());
    const QPointF to = scale_.toPixel(line.p2());
    if (!changing_) {
        cover(size());
        changed_ = QRect();
        changing_ = true;
        emit historyChanged();
    }
    QPainter& p = painter();
    // The painter's pen is set again only when the colour or the width changed: reading it
    // back would copy it at every segment.
    if (penWidth_ != drawWidth_ || penColour_ != colour) {
        p.setPen(QPen(colour, drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        penColour_ = colour;
        penWidth_ = drawWidth_;
    }
    // The pixels the segment can reach: the pixels its ends lie in, widened by half the pen
    // and a little for the round caps' edge.
    const int margin = drawWidth_ / 2 + 2;
    const QRect touched(QPoint(floorOf(std::min(from.x(), to.x())) - margin,
                               floorOf(std::min(from.y(), to.y())) - margin),
                        QPoint(ceilOf(std::max(from.x(), to.x())) - 1 + margin,
                               ceilOf(std::max(from.y(), to.y())) - 1 + margin));
    if (grownFrom_.isNull()) keepBeforeChange(touched);
    p.drawLine(QLineF(from, to));
    changed_ |= touched;
    repaintLater(touched);
}

void Board::fitTiles() {
    Q_ASSERT(image_.isNull() || image_.format() == QImage::Format_RGB32); // QRgb pixels
    const int columns = (image_.width() + tileWidth - 1) / tileWidth;
    const std::size_t tiles =
        std::size_t(columns) * std::size_t((image_.height() + tileHeight - 1) / tileHeight);
    if (columns == tileColumns_ && tiles == tileSlot_.size()) return;
    // Another size of picture: no change keeps anything now (a change that grows the picture
    // keeps it whole instead), so the tiles start again.
    tileColumns_ = columns;
    tileSlot_.assign(tiles, unkeptTile);
    tilePool_ = {};
}

void Board::forgetBlank() {
    std::replace(tileSlot_.begin(), tileSlot_.end(), blankTile, unkeptTile);
}

void Board::keepBeforeChange(const QRect& rect) {
    // Segments follow each other closely: most lie within the tiles the one before had kept.
    if (rect.left() >= lastKept_.left() && rect.right() <= lastKept_.right() &&
        rect.top() >= lastKept_.top() && rect.bottom() <= lastKept_.bottom())
        return;
    const QRect onImage = rect & image_.rect();
    if (onImage.isEmpty()) return;
    fitTiles();
    const int firstRow = onImage.top() / tileHeight;
    const int lastRow = onImage.bottom() / tileHeight;
    const int firstColumn = onImage.left() / tileWidth;
    const int lastColumn = onImage.right() / tileWidth;
    lastKept_.setCoords(firstColumn * tileWidth, firstRow * tileHeight,
                        (lastColumn + 1) * tileWidth - 1, (lastRow + 1) * tileHeight - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const std::size_t tile =
                std::size_t(row) * std::size_t(tileColumns_) + std::size_t(column);
            int& slot = tileSlot_[tile];
            if (slot >= 0 || slot == keptBlankTile) continue;
            keptTiles_.push_back(int(tile));
            if (slot == blankTile) { // white needs no copy
                slot = keptBlankTile;
                continue;
            }
            slot = int(poolSlots_++);
            if (tilePool_.size() < poolSlots_ * tilePixels)
                tilePool_.resize(poolSlots_ * tilePixels);
            // The image the painter is on stays unshared: constScanLine.
            const int left = column * tileWidth;
            const int top = row * tileHeight;
            const std::size_t length =
                std::size_t(std::min(tileWidth, image_.width() - left)) * sizeof(QRgb);
            QRgb* to = tilePool_.data() + std::size_t(slot) * tilePixels;
            for (int y = top; y < std::min(top + tileHeight, image_.height()); ++y, to += tileWidth)
                std::memcpy(to, reinterpret_cast<const QRgb*>(image_.constScanLine(y)) + left,
                            length);
        }
    }
}

const QRgb* Board::keptPixels(int x, int y) const {
    const int column = x / tileWidth;
    const int row = y / tileHeight;
    const int slot = tileSlot_[std::size_t(row) * std::size_t(tileColumns_) + std::size_t(column)];
    if (slot == keptBlankTile) return whiteRow.data() + (x - column * tileWidth);
    if (slot < 0) return reinterpret_cast<const QRgb*>(image_.constScanLine(y)) + x;
    return tilePool_.data() + std::size_t(slot) * tilePixels +
           std::size_t(y - row * tileHeight) * tileWidth + std::size_t(x - column * tileWidth);
}

BoardPatch Board::patchBeforeChange(const QRect& rect) const {
    QByteArray raw(qsizetype(rect.width()) * rect.height() * qsizetype(sizeof(QRgb)),
                   Qt::Uninitialized);
    char* out = raw.data();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right();) {
            const int end = std::min(rect.right() + 1, (x / tileWidth + 1) * tileWidth);
            const std::size_t length = std::size_t(end - x) * sizeof(QRgb);
            std::memcpy(out, keptPixels(x, y), length);
            out += length;
            x = end;
        }
    }
    return {rect, {}, qCompress(raw, compression)};
}

QImage Board::pictureBeforeChange() const {
    QImage picture = image_.copy();
    for (const int tile : keptTiles_) {
        const int left = tile % tileColumns_ * tileWidth;
        const int top = tile / tileColumns_ * tileHeight;
        const std::size_t length =
            std::size_t(std::min(tileWidth, image_.width() - left)) * sizeof(QRgb);
        for (int y = top; y < std::min(top + tileHeight, image_.height()); ++y)
            std::memcpy(reinterpret_cast<QRgb*>(picture.scanLine(y)) + left, keptPixels(left, y),
                        length);
    }
    return picture;
}

void Board::forgetKeptTiles() {
    for (const int tile : keptTiles_)
        tileSlot_[std::size_t(tile)] = unkeptTile;
    keptTiles_.clear();
    poolSlots_ = 0;
    lastKept_ = QRect();
}

void Board::finishChange() {
    if (!changing_) return;
    changing_ = false;
    if (!grownFrom_.isNull()) {
        history_.record(wholePatch(std::exchange(grownFrom_, QImage())));
    } else {
        // Outside the kept tiles the picture is as the change found it.
        const QRect rect = changed_ & image_.rect();
        if (!keptTiles_.empty() && !rect.isEmpty()) history_.record(patchBeforeChange(rect));
    }
    forgetKeptTiles();
    emit historyChanged();
}

void Board::recordWhole() {
    finishChange();
    endPainting();
    cover(size());
    history_.record(wholePatch(image_));
    emit historyChanged();
}

bool Board::canUndo() const {
    return changing_ || history_.canUndo();
}

BoardPatch Board::swap(const BoardPatch& patch) {
    endPainting();
    forgetBlank();
    if (!patch.whole.isNull()) {
        BoardPatch replaced = wholePatch(image_);
        image_ = patch.whole;
        cover(size());
        return replaced;
    }
    const QImage pixels = pixelsOf(patch);
    if (pixels.isNull()) return wholePatch(image_);
    const QRect rect = patch.rect & image_.rect();
    BoardPatch replaced = patchOf(image_, rect);
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(rect.topLeft(), pixels,
                      QRect(rect.topLeft() - patch.rect.topLeft(), rect.size()));
    return replaced;
}

void Board::undo() {
    finishChange();
    if (auto patch = history_.takeUndo()) {
        history_.keepForRedo(swap(*patch));
        update();
    }
    emit historyChanged();
}

void Board::redo() {
    finishChange();
    if (auto patch = history_.takeRedo()) {
        history_.keepForUndo(swap(*patch));
        update();
    }
    emit historyChanged();
}

void Board::repaintLater(const QRect& rect) {
    // The strokes of one pass of the event loop share one repaint of their bounds: a
    // region of many small rectangles costs more to build than the pixels it saves. A
    // zero timer rather than a posted call: it needs no wake-up of the event loop, which
    // costs a system call at every mouse movement.
    if (dirty_.isNull()) repaintTimer_.start();
    dirty_ |= rect;
}

void Board::drawPoint(QPointF point, const QColor& colour) {
    drawLine(QLineF(point, point), colour);
}

void Board::clear() {
    recordWhole();
    // White as large as the board: cover() whitens more as the board grows, so a larger
    // picture before (an opened photo) leaves no blank of its size to draw on and keep.
    QImage blank(size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    image_ = std::move(blank); // the picture before stays whole for Undo
    fitTiles();
    std::fill(tileSlot_.begin(), tileSlot_.end(), blankTile); // the change ended: none is kept
    update();
}

void Board::setPicture(const QImage& picture) {
    recordWhole();
    forgetBlank();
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
    if (changing_ && grownFrom_.isNull()) { // Undo takes the change back to the smaller picture
        grownFrom_ = pictureBeforeChange();
        forgetKeptTiles();
    }
    QImage image(grown, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!image_.isNull()) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(image);
    forgetBlank();
}

bool Board::event(QEvent* event) {
    // A movement goes straight to its handler (as QWidget::event sends it, not while
    // disabled), without the general dispatch: a stroke meets one at every segment.
    if (event->type() == QEvent::MouseMove && isEnabled()) {
        mouseMoveEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

void Board::mouseMoveEvent(QMouseEvent* event) {
    unsigned buttons = 0;
    if (event->buttons() & Qt::LeftButton) buttons |= LeftButton;
    if (event->buttons() & Qt::RightButton) buttons |= RightButton;
    if (event->buttons() & Qt::MiddleButton) buttons |= MiddleButton;
    // A movement without a button ends a stroke whose release went elsewhere.
    if (buttons == 0) finishChange();
    emit moved(scale_.toBoard(event->position()), buttons);
}

void Board::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) finishChange(); // a stroke is one step of Undo
    QWidget::mouseReleaseEvent(event);
}

void Board::paintEvent(QPaintEvent* event) {
    // The image is only read here: the painter that draws the strokes on it can stay.
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

void Board::resizeEvent(QResizeEvent* event) {
    cover(event->size());
    QWidget::resizeEvent(event);
}

} // namespace geo::palette
