#pragma once

#include "tools/palette/history.h"
#include "tools/palette/palettecore.h"

#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace geo::palette {

// What one change of the board replaced: the whole picture (kept as it was, shared with
// nothing that draws), or the pixels of the rectangle a stroke changed, compressed.
struct BoardPatch {
    QRect rect;        // in the picture's pixels
    QImage whole;      // the whole picture, whose size the change may have altered
    QByteArray pixels; // else the rectangle's pixels
    qsizetype bytes() const { return whole.isNull() ? pixels.size() : whole.sizeInBytes(); }
};

// `board`: a white surface that keeps what is drawn on it (the drawing outlives being
// covered and a smaller window), in the board's scale of twips. It reports every mouse
// movement, with or without buttons, in that scale.
class Board : public QWidget {
    Q_OBJECT
public:
    explicit Board(QWidget* parent = nullptr);

    BoardScale& scale() { return scale_; }
    const BoardScale& scale() const { return scale_; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int width) { drawWidth_ = width; }

    // Copy mode, solid, no antialiasing, at the draw width; positions in the board's scale.
    void drawLine(const QLineF& line, const QColor& colour);
    void drawPoint(QPointF point, const QColor& colour);
    // White everywhere, the opened picture gone; the scale stays.
    void clear();
    // Ends the change in progress, so that what it drew is one step of Undo. Drawing
    // starts a change; so does each Clear and each picture opened.
    void finishChange();
    bool canUndo() const;
    // A change in progress will forget what Redo holds.
    bool canRedo() const { return !changing_ && history_.canRedo(); }
    // Takes back the latest change, or makes the latest undone change again.
    void undo();
    void redo();
    const History<BoardPatch>& history() const { return history_; }
    // The picture replaces the drawing, at its own size from the top-left corner.
    void setPicture(const QImage& picture);
    // What the board shows: the persistent image at the board's current size.
    QImage image() const;
    // How much of a picture the board can show: its own size, or the screen's when the
    // window can grow to that.
    QSize capacity() const;

signals:
    // A mouse movement: the position in the board's scale and the buttons held (Button).
    void moved(QPointF position, unsigned buttons);
    // What Undo or Redo can do may have changed.
    void historyChanged();

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cover(QSize size);
    // One painter serves all the strokes; it ends before the image is shared, replaced or
    // grown.
    QPainter& painter();
    void endPainting();
    void repaintLater(const QRect& rect);
    // The tiles follow image_'s size.
    void fitTiles();
    // image_ changed otherwise than by drawing: no tile is known to be white any more.
    void forgetBlank();
    // Keeps the pixels of `rect` as the change in progress found them, before it draws there.
    void keepBeforeChange(const QRect& rect);
    // The pixels from (x, y) to the end of its tile's row as the change in progress found them.
    const QRgb* keptPixels(int x, int y) const;
    // Undo's step for the change in progress: what it found in `rect`, compressed.
    BoardPatch patchBeforeChange(const QRect& rect) const;
    // The whole picture as the change in progress found it.
    QImage pictureBeforeChange() const;
    void forgetKeptTiles();
    // Undo keeps the whole picture as it was before a Clear or an opened picture.
    void recordWhole();
    // Puts the patch's pixels back and gives the ones they replaced.
    BoardPatch swap(const BoardPatch& patch);

    QImage image_;     // at least as large as the board has been
    QPainter painter_; // after image_: it ends before the image goes
    QColor penColour_; // the pen on painter_, once penWidth_ is not -1
    int penWidth_ = -1;
    QRect dirty_; // drawn since the last repaint was asked for
    QTimer repaintTimer_;
    BoardScale scale_;
    int drawWidth_ = 1;
    History<BoardPatch> history_;
    bool changing_ = false;
    QRect changed_; // what the change in progress drew on
    // What the change in progress found, kept tile by tile (of image_, row by row) before it
    // first drew on each: a tile's slot in the pool, or where the change has not drawn, that
    // image_ still holds what it found (and whether that is the white of New, which a change
    // then need not copy). The pool stays for the next change (memory taken again for every
    // stroke costs more than the stroke).
    std::vector<int> tileSlot_;
    int tileColumns_ = 0;
    std::vector<QRgb> tilePool_;
    std::size_t poolSlots_ = 0;  // taken by the change in progress
    std::vector<int> keptTiles_; // by the change in progress
    QRect lastKept_;             // tiles, all kept by the change in progress
    QImage grownFrom_; // the whole picture before the change, once it grew during the change
};

} // namespace geo::palette
