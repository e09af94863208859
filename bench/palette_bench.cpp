// The palette's two costly paths, each against the plain Qt call it is built on, in the
// same run, alternating the two and taking medians:
//   1. opening a 4000 x 3000 JPEG onto the board (the window's Open with the file
//      chosen) against QImageReader::read of the same file alone;
//   2. one stroke of 200 segments at width 20 (mouse movements sent to the board)
//      against QPainter::drawLine of the same segments on an image, which must give the
//      board the same pixels.
// Run by hand: build/bin/bench_palette [runs] [--strokes]  (offscreen or under Xvfb);
// --strokes leaves out the opening, so that a profiler sees the strokes alone.

#include "options/sharedsettings.h"
#include "tools/palette/board.h"
#include "tools/palette/palettewindow.h"
#include "tools/palette/picturefile.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtMath>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

using namespace geo;

namespace {

// This thread's processor time in microseconds: unlike the clock, it leaves out the time
// other processes of a busy machine take.
double cpuUs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A photo-like picture: smooth light with noise, so that the JPEG is of a realistic size.
QImage photo(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    auto* random = QRandomGenerator::global();
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int n = int(random->bounded(24));
            line[x] = qRgb((x * 255 / size.width() + n) % 256, (y * 255 / size.height() + n) % 256,
                           int(128 + 100 * qSin(x / 90.0) * qCos(y / 70.0)) % 256);
        }
    }
    return image;
}

// The segments' ends: a zig-zag over the board, each segment about 20 pixels.
std::vector<QPoint> strokePoints(QSize board) {
    std::vector<QPoint> points;
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0;
        points.emplace_back(int(20 + t * (board.width() - 40)),
                            int(board.height() / 2 + (i % 2 ? 60 : -60) * qSin(t * 7)));
    }
    return points;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 15;
    bool strokesOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--strokes") == 0)
            strokesOnly = true;
        else
            runs = std::max(3, std::atoi(argv[i]));
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    if (!strokesOnly && !photo({4000, 3000}).save(path, "jpeg", 90)) return 1;

    options::SettingsStore settings;
    palette::LastPosition last;
    FileDialogs dialogs;
    dialogs.choose = [&](QWidget*, FileRequest&) { return path; };
    palette::PaletteWindow window(settings, last, {}, dialogs);
    window.present();
    QApplication::processEvents();
    palette::Board* board = window.board();
    QAction* open = window.findChild<QAction*>(QStringLiteral("open"));

    std::vector<double> plainRead, boardOpen, wholeOpen;
    for (int i = 0; i < (strokesOnly ? 0 : runs); ++i) {
        QElapsedTimer timer;
        timer.start();
        QImageReader reader(path);
        const QImage image = reader.read();
        plainRead.push_back(timer.nsecsElapsed() / 1e6);
        if (image.isNull()) return 1;

        board->clear();
        timer.start();
        open->trigger();
        boardOpen.push_back(timer.nsecsElapsed() / 1e6);
        if (board->image().pixel(10, 10) == qRgb(255, 255, 255)) return 1;

        // The worst case: a screen as large as the photo, so all of it is decoded.
        board->clear();
        timer.start();
        const auto whole = palette::readBoardPicture(path, {4000, 3000});
        if (!whole) return 1;
        board->setPicture(*whole);
        wholeOpen.push_back(timer.nsecsElapsed() / 1e6);
    }
    if (!strokesOnly) {
        const double read = median(plainRead), opened = median(boardOpen);
        std::printf("open 4000x3000 JPEG (%lld KiB) onto a %dx%d board, screen %dx%d:\n",
                    QFileInfo(path).size() / 1024, board->width(), board->height(),
                    board->capacity().width(), board->capacity().height());
        std::printf("  QImageReader::read alone   %8.2f ms\n", read);
        std::printf("  palette Open               %8.2f ms   ratio %.2fx\n", opened, opened / read);
        std::printf("  the whole photo onto it    %8.2f ms   ratio %.2fx\n", median(wholeOpen),
                    median(wholeOpen) / read);
    }

    // Strokes at width 20.
    settings.setDrawWidth(20);
    window.setDrawWidth(20);
    const std::vector<QPoint> points = strokePoints(board->size());
    auto send = [](QWidget* to, const std::unique_ptr<QMouseEvent>& event) {
        QApplication::sendEvent(to, event.get());
    };
    std::vector<std::unique_ptr<QMouseEvent>> moves;
    for (std::size_t k = 0; k < points.size(); ++k)
        moves.push_back(std::make_unique<QMouseEvent>(
            QEvent::MouseMove, QPointF(points[k]), board->mapToGlobal(QPointF(points[k])),
            Qt::NoButton, k == 0 ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier));
    QImage plainImage(board->size(), QImage::Format_RGB32);
    std::vector<double> plainStroke, boardStroke, boardLines, plainCpu, boardCpu, linesCpu;
    std::vector<double> handled, handledCpu;
    for (int i = 0; i < runs * 4; ++i) {
        plainImage.fill(Qt::white);
        QElapsedTimer timer;
        timer.start();
        double cpu = cpuUs();
        {
            QPainter painter(&plainImage);
            painter.setPen(QPen(Qt::black, 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            for (std::size_t k = 1; k < points.size(); ++k)
                painter.drawLine(points[k - 1], points[k]);
        }
        plainStroke.push_back(timer.nsecsElapsed() / 1e3 / 200);
        plainCpu.push_back((cpuUs() - cpu) / 200);

        board->clear();
        QApplication::processEvents();
        send(board, moves[0]);
        timer.start();
        cpu = cpuUs();
        for (std::size_t k = 1; k < moves.size(); ++k)
            send(board, moves[k]);
        boardStroke.push_back(timer.nsecsElapsed() / 1e3 / 200);
        boardCpu.push_back((cpuUs() - cpu) / 200);
        QApplication::processEvents(); // the repaint, outside the measure
        if (i == 0 && board->image() != plainImage) {
            std::printf("the board's stroke differs from QPainter::drawLine's\n");
            return 1;
        }
        board->clear();
        QApplication::processEvents();
        timer.start();
        cpu = cpuUs();
        for (std::size_t k = 1; k < points.size(); ++k)
            board->drawLine(QLineF(QPointF(points[k - 1] * 15), QPointF(points[k] * 15)),
                            Qt::black);
        boardLines.push_back(timer.nsecsElapsed() / 1e3 / 200);
        linesCpu.push_back((cpuUs() - cpu) / 200);
        QApplication::processEvents();
        // The board's report of the same movements, without their delivery.
        board->clear();
        QApplication::processEvents();
        const auto position = [&](std::size_t k) { return board->scale().toBoard(points[k]); };
        emit board->moved(position(0), 0);
        timer.start();
        cpu = cpuUs();
        for (std::size_t k = 1; k < points.size(); ++k)
            emit board->moved(position(k), palette::LeftButton);
        handled.push_back(timer.nsecsElapsed() / 1e3 / 200);
        handledCpu.push_back((cpuUs() - cpu) / 200);
        board->finishChange();
        QApplication::processEvents();
    }
    // What delivering the same movements to a widget that does nothing costs.
    QWidget idle;
    idle.setMouseTracking(true);
    idle.resize(board->size());
    idle.show();
    std::vector<double> dispatch;
    for (int i = 0; i < runs * 4; ++i) {
        QElapsedTimer timer;
        timer.start();
        for (std::size_t k = 1; k < moves.size(); ++k)
            send(&idle, moves[k]);
        dispatch.push_back(timer.nsecsElapsed() / 1e3 / 200);
    }
    // The same movements without a button held: delivered to the board, which draws nothing.
    std::vector<std::unique_ptr<QMouseEvent>> hovers;
    for (const QPoint& p : points)
        hovers.push_back(std::make_unique<QMouseEvent>(QEvent::MouseMove, QPointF(p),
                                                       board->mapToGlobal(QPointF(p)), Qt::NoButton,
                                                       Qt::NoButton, Qt::NoModifier));
    std::vector<double> hovering;
    for (int i = 0; i < runs * 4; ++i) {
        QElapsedTimer timer;
        timer.start();
        for (std::size_t k = 1; k < hovers.size(); ++k)
            send(board, hovers[k]);
        hovering.push_back(timer.nsecsElapsed() / 1e3 / 200);
    }
    const double plain = median(plainStroke), drawn = median(boardStroke);
    std::printf("200-segment stroke at width 20 (per segment):\n");
    std::printf("  QPainter::drawLine on an image %7.2f us\n", plain);
    std::printf("  board (mouse movements)        %7.2f us   ratio %.2fx\n", drawn, drawn / plain);
    std::printf("  of which Board::drawLine       %7.2f us   ratio %.2fx\n", median(boardLines),
                median(boardLines) / plain);
    std::printf("  the window's handling of moved %7.2f us   ratio %.2fx\n", median(handled),
                median(handled) / plain);
    std::printf("  delivery to an idle widget     %7.2f us\n", median(dispatch));
    std::printf("  to the board, no button held   %7.2f us\n", median(hovering));
    const double plainTime = median(plainCpu), boardTime = median(boardCpu);
    std::printf("processor time of the same (per segment):\n");
    std::printf("  QPainter::drawLine on an image %7.2f us\n", plainTime);
    std::printf("  board (mouse movements)        %7.2f us   ratio %.2fx\n", boardTime,
                boardTime / plainTime);
    std::printf("  of which Board::drawLine       %7.2f us   ratio %.2fx\n", median(linesCpu),
                median(linesCpu) / plainTime);
    std::printf("  the window's handling of moved %7.2f us   ratio %.2fx\n", median(handledCpu),
                median(handledCpu) / plainTime);
    return 0;
}
