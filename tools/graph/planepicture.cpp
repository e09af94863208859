#include "tools/graph/planepicture.h"

#include "tools/graph/sampling.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtMath>

namespace geo::graph {
namespace {

// Unit i covers device pixels [edges[i], edges[i + 1]): at a ratio of 1.5 the units are
// alternately one and two pixels wide, as the window maps them.
std::vector<int> unitEdges(int units, qreal ratio, int pixels) {
    std::vector<int> edges(std::size_t(units) + 1);
    for (int i = 0; i < units; ++i)
        edges[std::size_t(i)] = qFloor(i * ratio);
    edges[std::size_t(units)] = pixels;
    return edges;
}

} // namespace

PlanePicture::PlanePicture(QSize size, qreal pixelRatio) : size_(size) {
    setPixelRatio(pixelRatio);
}

void PlanePicture::setPixelRatio(qreal ratio) {
    if (ratio <= 0) ratio = 1;
    if (!image_.isNull() && ratio == pixelRatio()) return;
    const QImage old = image_;
    const std::vector<int> oldColumns = columnEdges_, oldRows = rowEdges_;
    image_ = QImage(QSize(qCeil(size_.width() * ratio), qCeil(size_.height() * ratio)),
                    QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    columnEdges_ = unitEdges(size_.width(), ratio, image_.width());
    rowEdges_ = unitEdges(size_.height(), ratio, image_.height());
    if (old.isNull()) {
        clear();
        return;
    }
    // Every unit is one colour: its first pixel in the old picture says which.
    for (int row = 0; row < size_.height(); ++row)
        for (int column = 0; column < size_.width(); ++column)
            fillUnit(column, row,
                     old.pixel(oldColumns[std::size_t(column)], oldRows[std::size_t(row)]));
}

void PlanePicture::fillUnit(int column, int row, QRgb ink) {
    fillUnit(image_.bits(), image_.bytesPerLine(), column, row, ink);
}

void PlanePicture::fillUnit(uchar* bits, qsizetype stride, int column, int row, QRgb ink) const {
    const int left = columnEdges_[std::size_t(column)];
    const int right = columnEdges_[std::size_t(column) + 1];
    for (int y = rowEdges_[std::size_t(row)]; y < rowEdges_[std::size_t(row) + 1]; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
        for (int x = left; x < right; ++x)
            line[x] = ink;
    }
}

void PlanePicture::clear() {
    image_.fill(planeColour);
}

void PlanePicture::drawAxes() {
    const int width = size_.width(), height = size_.height();
    int column = 0, row = 0;
    if (!PlaneScale(halfRange_, width, height).pixel(0, 0, column, row)) return;
    const QRgb ink = axisColour.rgb();
    for (int x = 0; x < width; ++x)
        fillUnit(x, row, ink);
    for (int y = 0; y < height; ++y)
        fillUnit(column, y, ink);
}

long PlanePicture::plot(Family family, const Parameters& p) {
    // The image fill before a redraw can leave the upper halves of the vector registers
    // dirty, and the plain SSE maths of the sampling then runs several times slower on
    // some processors until they are cleared. Nothing in this function keeps values there.
#if defined(__x86_64__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) asm volatile("vzeroupper");
#endif
    const QRgb ink = graphColour.rgb();
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    if (pixelRatio() != 1)
        return plotPixels(family, p, halfRange_, size_.width(), size_.height(),
                          [&](int column, int row) { fillUnit(bits, stride, column, row, ink); });
    return plotPixels(
        family, p, halfRange_, size_.width(), size_.height(),
        [&](int column, int row) { reinterpret_cast<QRgb*>(bits + row * stride)[column] = ink; });
}

PlaneWidget::PlaneWidget(QWidget* parent, QSize size)
    : QWidget(parent), picture_(size, devicePixelRatioF()) {
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // the pointer's coordinates follow it without a button held
}

void PlaneWidget::paintEvent(QPaintEvent*) {
    // A window moved to a screen of another density draws the plane for that screen.
    picture_.setPixelRatio(devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(0, 0, picture_.image());
}

void PlaneWidget::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved(event->position());
    QWidget::mouseMoveEvent(event);
}

void PlaneWidget::leaveEvent(QEvent* event) {
    emit pointerLeft();
    QWidget::leaveEvent(event);
}

void PlaneWidget::wheelEvent(QWheelEvent* event) {
    const int eighths = event->angleDelta().y();
    if (eighths == 0) {
        event->ignore();
        return;
    }
    emit wheelTurned(eighths, event->modifiers());
    event->accept();
}

} // namespace geo::graph
