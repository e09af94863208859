// The working sheet against the main window's own Calculate, run by hand:
//   QT_QPA_PLATFORM=offscreen bin/bench_working_sheet [rounds]
// For each figure: the median time of the main window's Calculate with its window repainted,
// and of the time from that Calculate to the sheet drawn (working filled, drawing and text
// repainted), and their ratio. Each Calculate repeats the last one, as a second press of
// Calculate does; the second table types other values before every Calculate, so that the
// sheet has a new figure to lay out and paint each time.

#include "app/mainwindow.h"
#include "tools/working/ui/workingwindow.h"
#include "workspace/catalogue.h"
#include "workspace/ui/workspace.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace geo;

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Figure {
    const char* name;
    Method method;
    std::vector<const char*> inputs;
    std::vector<const char*> other; // the same figure with other values
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(10, atoi(argv[1])) : 200;
    MainWindow window;
    window.show();
    QApplication::processEvents();
    Workspace* workspace = window.workspace();
    window.findChild<QAction*>(QStringLiteral("working"))->trigger();
    auto* sheet = window.findChild<WorkingWindow*>(QStringLiteral("frmWorking"));
    QWidget* drawing = sheet->findChild<QWidget*>(QStringLiteral("drawing"));
    QWidget* text = sheet->findChild<QTextBrowser*>(QStringLiteral("workingtext"));
    QApplication::processEvents();

    const Figure figures[] = {
        {"triangle", Method::TriangleBySides, {"3", "4", "5"}, {"3", "4", "5.5"}},
        {"trapezium", Method::TrapeziumBySides, {"10", "5", "4", "5"}, {"10", "5", "4.5", "5"}},
        {"sector", Method::SectorByRadiusAndAngle, {"2", "75"}, {"2", "80"}},
        {"frustum", Method::FrustumByHeight, {"1", "2", "1"}, {"1", "2", "1.5"}},
    };
    for (const bool changing : {false, true}) {
        std::printf(changing ? "\nOther values before every Calculate:\n"
                             : "Calculate repeated:\n");
        std::printf("%-10s %12s %12s %8s\n", "figure", "calculate", "sheet", "ratio");
        for (const Figure& f : figures) {
            const Selection s(f.method);
            workspace->selectFamily(s.family());
            workspace->variantSelector(s.family())->setCurrentIndex(variantEntry(s.variant));
            workspace->methodSelector(s.variant)->setCurrentIndex(methodEntry(s.method));
            const auto type = [&](int round) {
                const auto& values = changing && round % 2 ? f.other : f.inputs;
                for (std::size_t i = 0; i < values.size(); ++i)
                    workspace->input(int(i))->setText(QString::fromUtf8(values[i]));
            };
            type(0);
            std::vector<double> calc, drawn, pictured;
            QElapsedTimer t;
            // The sheet is told through the same signal as in the program; its share is timed
            // from the end of the main window's repaint to the end of its own.
            for (int r = 0; r < rounds; ++r) {
                if (changing) type(r);
                t.start();
                workspace->calculate();
                window.repaint();
                const qint64 mid = t.nsecsElapsed();
                drawing->repaint();
                const qint64 picture = t.nsecsElapsed();
                text->repaint();
                const qint64 end = t.nsecsElapsed();
                pictured.push_back((picture - mid) / 1e3);
                calc.push_back(mid / 1e3);
                drawn.push_back((end - mid) / 1e3);
            }
            // The main window's Calculate alone: the sheet closed.
            sheet->hide();
            QApplication::processEvents();
            std::vector<double> alone;
            for (int r = 0; r < rounds; ++r) {
                if (changing) type(r);
                t.start();
                workspace->calculate();
                window.repaint();
                alone.push_back(t.nsecsElapsed() / 1e3);
            }
            sheet->show();
            QApplication::processEvents();
            const double own = median(alone);
            const double extra = median(calc) - own + median(drawn);
            std::printf("%-10s %10.0fus %10.0fus %7.2fx  (filling %.0fus, drawing %.0fus)\n",
                        f.name, own, extra, extra / own, median(calc) - own, median(pictured));
        }
    }
    return 0;
}
