#include "tools/graph/planepicture.h"

#include "tools/graph/sampling.h"

#include <QPainter>

namespace geo::graph {

PlanePicture::PlanePicture(QSize size) : image_(size, QImage::Format_RGB32) {
    clear();
}

void PlanePicture::clear() {
    image_.fill(planeColour);
}

void PlanePicture::drawAxes() {
    const int width = image_.width(), height = image_.height();
    int column = 0, row = 0;
    if (!PlaneScale(halfRange_, width, height).pixel(0, 0, column, row)) return;
    const QRgb ink = axisColour.rgb();
    QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
    for (int x = 0; x < width; ++x)
        line[x] = ink;
    for (int y = 0; y < height; ++y)
        reinterpret_cast<QRgb*>(image_.scanLine(y))[column] = ink;
}

long PlanePicture::plot(Family family, const Parameters& p) {
    // The image fill before a redraw can leave the upper halves of the vector registers
    // dirty, and the plain SSE maths of the sampling then runs several times slower on
    // some processors until they are cleared. Nothing in this function keeps values there.
#if defined(__x86_64__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) asm volatile("vzeroupper");
#endif
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const QRgb ink = graphColour.rgb();
    return plotPixels(
        family, p, halfRange_, image_.width(), image_.height(),
        [&](int column, int row) { reinterpret_cast<QRgb*>(bits + row * stride)[column] = ink; });
}

PlaneWidget::PlaneWidget(QWidget* parent, QSize size) : QWidget(parent), picture_(size) {
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlaneWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_.image());
}

} // namespace geo::graph
