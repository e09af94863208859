// How long the first opening of what start-up leaves for later takes: a family's variant
// selector list, and the tool windows whose fonts are registered when first opened. Run by
// hand, one process a measurement (the first opening happens once a run):
//   bin/bench_first_open selector|textboard|graph
// Prints the milliseconds (wall clock and processor) from the request to the end of the
// first paint of what was opened.

#include "app/mainwindow.h"
#include "app/startup.h"
#include "workspace/catalogue.h"
#include "workspace/ui/workspace.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>

using namespace geo;

namespace {

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Reports at the end of the first paint of the target or of a widget inside it.
class PaintWatch : public QObject {
public:
    PaintWatch(QElapsedTimer& clock, double cpuStart) : clock_(clock), cpuStart_(cpuStart) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && target && watched->isWidgetType() &&
            (watched == target || target->isAncestorOf(static_cast<QWidget*>(watched)))) {
            done_ = true;
            QTimer::singleShot(0, [this] {
                std::printf("%.1f ms wall, %.1f ms processor\n",
                            double(clock_.nsecsElapsed()) / 1e6, cpuMs() - cpuStart_);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }
    QWidget* target = nullptr;

private:
    QElapsedTimer& clock_;
    double cpuStart_;
    bool done_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const char* what = argc > 1 ? argv[1] : "selector";
    prepareApplication(app);
    MainWindow window;
    window.prepareFirstShow();
    window.showCentred();
    // Let the main window settle on screen first.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    QElapsedTimer clock;
    clock.start();
    PaintWatch watch(clock, cpuMs());
    app.installEventFilter(&watch);
    if (std::strcmp(what, "selector") == 0) {
        // A family not shown at start: its selector appears, and its list is opened.
        window.workspace()->selectFamily(Family::Quadrilateral);
        QComboBox* combo = window.workspace()->variantSelector(Family::Quadrilateral);
        combo->showPopup();
        watch.target = combo->view();
    } else {
        const Tool tool = std::strcmp(what, "graph") == 0 ? Tool::FunctionGraph : Tool::TextBoard;
        window.openTool(tool);
        watch.target = window.existingWindow(tool);
        if (!watch.target) {
            std::printf("no window\n");
            return 1;
        }
    }
    return app.exec();
}
