// Measures the time from process launch to the main window's first paint, and the
// resident memory and the processor time (user and system) spent up to that point. Built
// twice: once around the real start-up of the program, once around a bare QMainWindow with
// a menu bar, so that run_startup.sh can compare the two on the same machine in the same
// run.
//
// The launcher passes its clock reading (CLOCK_REALTIME, nanoseconds) in PROBE_T0.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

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

double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Watches every paint of the application: notes the first paint of the start-up logo
// and reports at the end of the first paint of the main window's client area.
class PaintWatch : public QObject {
public:
    PaintWatch(long long t0, long long subtractNs, QString logoName, QString mainName)
        : t0_(t0), subtract_(subtractNs), logoName_(std::move(logoName)),
          mainName_(std::move(mainName)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (logoNs_ < 0 && watched->objectName() == logoName_) logoNs_ = nowNs() - t0_;
            // A paint of a hidden widget is a render into a pixmap, not the screen.
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (!done_ && widget && widget->isVisible() && watched->objectName() == mainName_) {
                done_ = true;
                QTimer::singleShot(0, [this] {
                    const double ms = double(nowNs() - t0_ - subtract_) / 1e6;
                    std::printf("%.3f %ld %.3f %.3f\n", ms, residentKb(), double(logoNs_) / 1e6,
                                cpuMs());
                    std::fflush(stdout);
                    // PROBE_SMAPS=<file> keeps the process's mappings at this point, for a
                    // look at where its resident memory lies.
                    if (const char* keep = std::getenv("PROBE_SMAPS")) {
                        QFile maps(QStringLiteral("/proc/self/smaps"));
                        QFile copy(QString::fromLocal8Bit(keep));
                        if (maps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
                            copy.write(maps.readAll());
                    }
                    std::_Exit(0);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    long long t0_, subtract_;
    long long logoNs_ = -1;
    QString logoName_, mainName_;
    bool done_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    const char* t0Text = std::getenv("PROBE_T0");
    const long long t0 = t0Text ? std::atoll(t0Text) : nowNs();
    QApplication app(argc, argv);
#ifdef PROBE_GEOMETRY
    PaintWatch watch(t0, 1000LL * 1000 * 1000, QStringLiteral("loadanimation"),
                     QStringLiteral("surface"));
    app.installEventFilter(&watch); // the main window's time is less the one-second logo
    geo::installLanguage(app);      // as the program does
    return geo::runApplication(app);
#else
    PaintWatch watch(t0, 0, QStringLiteral("bare"), QStringLiteral("bare"));
    app.installEventFilter(&watch);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.menuBar()->addMenu(QStringLiteral("Edit"))->addAction(QStringLiteral("Cut"));
    window.setCentralWidget(new QWidget);
    window.centralWidget()->setObjectName(QStringLiteral("bare"));
    window.resize(624, 413);
    window.show();
    return app.exec();
#endif
}
