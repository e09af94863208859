// Measures the time from process launch to the main window's first paint, and the
// resident memory at that point. Built twice: once around the real start-up of the
// program, once around a bare QMainWindow with a menu bar, so that run_startup.sh can
// compare the two on the same machine in the same run.
//
// The launcher passes its clock reading (CLOCK_REALTIME, nanoseconds) in PROBE_T0.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifdef PROBE_GEOMETRY
#include "app/mainwindow.h"
#include "app/startup.h"
#endif

namespace {

long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Reports once, at the end of the first paint of the watched window.
class PaintWatch : public QObject {
public:
    PaintWatch(long long t0, long long subtractNs) : t0_(t0), subtract_(subtractNs) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [this] {
                const double ms = double(nowNs() - t0_ - subtract_) / 1e6;
                std::printf("%.3f %ld\n", ms, residentKb());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    long long t0_, subtract_;
    bool done_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    const char* t0Text = std::getenv("PROBE_T0");
    const long long t0 = t0Text ? std::atoll(t0Text) : nowNs();
    QApplication app(argc, argv);
#ifdef PROBE_GEOMETRY
    PaintWatch watch(t0, 1000LL * 1000 * 1000); // less the one-second logo
    return geo::runApplication(app, [&](geo::MainWindow* w) { w->centralWidget()->installEventFilter(&watch); });
#else
    PaintWatch watch(t0, 0);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.menuBar()->addMenu(QStringLiteral("Edit"))->addAction(QStringLiteral("Cut"));
    window.setCentralWidget(new QWidget);
    window.centralWidget()->installEventFilter(&watch);
    window.resize(624, 413);
    window.show();
    return app.exec();
#endif
}
