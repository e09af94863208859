// What a dense screen costs at start-up: the main window reads the background and the first
// figure of the Data folder. Times each read for a plain screen (ratio 1, the plain files)
// and a dense one (ratio 2, the double-density files after a look at both headers), and
// the choice of file alone. Prints medians in microseconds.
//
// Usage: bench_data_pictures [rounds]   (run by hand from the build's bin folder, where
// Data lies beside it; never part of the test suite)

#include "common/resources.h"
#include "common/ui/pictures.h"

#include <QGuiApplication>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace geo;

namespace {

using Clock = std::chrono::steady_clock;

double medianMicroseconds(int rounds, const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = Clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const QString background = QStringLiteral("\\Data\\Image\\LoadPicture.jpg");
    const QString figure = QStringLiteral("\\Data\\Image\\Shape\\Triangle-Triangle.jpg");
    if (resourcePath(background).isEmpty() || resourcePath(figure).isEmpty()) {
        std::fprintf(stderr, "no Data folder beside the program\n");
        return EXIT_FAILURE;
    }
    for (const qreal ratio : {1.0, 2.0}) {
        const double choice = medianMicroseconds(rounds, [&] {
            (void)dataPictureFor(background, ratio);
            (void)dataPictureFor(figure, ratio);
        });
        const double backdrop = medianMicroseconds(
            rounds, [&] { (void)readDataBackground(background, QSize(624, 393), ratio); });
        const double shape =
            medianMicroseconds(rounds, [&] { (void)loadDataPicture(figure, ratio); });
        std::printf("ratio %.0f: choosing both files %7.1f us  background %8.1f us  figure %7.1f us"
                    "  (total %.2f ms)\n",
                    ratio, choice, backdrop, shape, (backdrop + shape) / 1000);
    }
    return EXIT_SUCCESS;
}
