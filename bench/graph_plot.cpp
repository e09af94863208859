// One whole plot of the graphing window (20001 samples onto the 404 x 404 plane) against
// plain QPainter::drawPoints of the same points, already turned into pixels, on an image
// of the same size, in the same run. Both images are filled before each timed step, as a
// redraw does. Prints the median times and their ratio for a few families, and the time
// of the same plot on a plane for a dense screen.
//
// Usage: bench_graph_plot [rounds]   (run by hand; never part of the test suite)

#include "tools/graph/planepicture.h"
#include "tools/graph/sampling.h"

#include <QImage>
#include <QPainter>
#include <QPoint>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace geo::graph;

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Case {
    const char* name;
    Family family;
    Parameters p;
};

void run(const Case& c, int rounds) {
    const QSize size(404, 404);
    const float s = 10;
    // The baseline's points: every sample as its pixel, computed once outside the timing.
    std::vector<QPoint> points;
    const PlaneScale scale(s, size.width(), size.height());
    sample(c.family, c.p, s, [&](double x, double y) {
        points.emplace_back(int(std::floor((x + s) * size.width() / (2 * s))),
                            int(std::floor((s - y) * size.height() / (2 * s))));
    });

    QImage baseline(size, QImage::Format_RGB32);
    PlanePicture plane(size);
    plane.setHalfRange(s);
    std::vector<double> base, ours;
    long samples = 0;
    for (int i = 0; i < rounds; ++i) {
        baseline.fill(planeColour);
        auto t0 = Clock::now();
        {
            QPainter painter(&baseline);
            painter.setPen(graphColour);
            painter.drawPoints(points.data(), int(points.size()));
        }
        auto t1 = Clock::now();
        base.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());

        plane.clear();
        t0 = Clock::now();
        samples = plane.plot(c.family, c.p);
        t1 = Clock::now();
        ours.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    // The same plot on a plane for a dense screen (two device pixels to the unit).
    PlanePicture dense(size, 2);
    dense.setHalfRange(s);
    std::vector<double> denseTimes;
    for (int i = 0; i < rounds; ++i) {
        dense.clear();
        const auto t0 = Clock::now();
        dense.plot(c.family, c.p);
        denseTimes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    // The two pictures must agree, or the comparison means nothing.
    long differ = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            differ += baseline.pixel(x, y) != plane.image().pixel(x, y);
    const double b = median(base), o = median(ours);
    std::printf("%-22s samples %ld  drawPoints %8.1f us  plot %8.1f us  ratio %.2f  (%ld pixels "
                "differ)  plot at 2x %8.1f us\n",
                c.name, samples, b, o, o / b, differ, median(denseTimes));
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    const Case cases[] = {
        {"linear 2x + 4", Family::Linear, {2, 4, 0, 0}},
        {"quadratic x^2 - 4", Family::Quadratic, {1, 0, -4, 0}},
        {"sine 3 sin(2x)", Family::Sine, {3, 2, 0, 0}},
        {"exponential 2^x", Family::Exponential, {2, 0, 0, 0}},
    };
    for (const Case& c : cases)
        run(c, rounds);
    return 0;
}
