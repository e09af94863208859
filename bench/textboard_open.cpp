// Opening a 20 MiB text file in the TextBoard until its content is drawn, against a bare
// QPlainTextEdit::setPlainText of the same file, for time and for memory. Each measurement
// runs in a fresh child process (so one cannot reuse the other's memory), alternating the
// two; the figures are medians.
//
// Usage: bench_textboard_open [runs]     (the default platform is offscreen)

#include "tools/textboard/textboardwindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Gives the CPU time of the whole process, all threads included. measure only uses the difference
// of two readings, so work done before its start cancels out.
double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// 20 MiB is 20,971,520 bytes; writeSample makes the file exactly this size, and measure accepts a
// load only with at least half that many characters.
constexpr qint64 fileSize = 20 * 1024 * 1024;

// Returns the number after the label, in kB, or -1 when the file cannot be read or the label is
// absent. For example, "VmHWM:   123456 kB" gives 123456.
long statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    return -1;
}

// Restarts the peak of the resident size at the current size.
void resetPeak() {
    // Writing "5" to clear_refs resets VmHWM to the current resident size. If the file cannot be
    // opened this does nothing, and the peak then reaches back to the start of the process.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// Prose-like lines of 20 to 120 characters, some of them not ASCII.
void writeSample(const QString& path) {
    // The fixed seed writes the same file every time, so both kinds of child read identical
    // content.
    QRandomGenerator random(13);
    const QStringList words = {QStringLiteral("area"),    QStringLiteral("volume"),
                               QStringLiteral("ΔABC"),    QStringLiteral("radius"),
                               QStringLiteral("宋体"),    QStringLiteral("généatrice"),
                               QStringLiteral("3.14159"), QStringLiteral("the")};
    QByteArray bytes;
    // The slack covers the last line running past fileSize before the loop ends.
    bytes.reserve(fileSize + 256);
    while (bytes.size() < fileSize) {
        QString line;
        // Targets range from 20 to 119 characters. Whole words are added until the target is
        // reached, so a line can end up longer.
        const int length = 20 + int(random.bounded(100));
        while (line.size() < length)
            line += words[random.bounded(words.size())] + u' ';
        // Non-ASCII words take more UTF-8 bytes than characters; "ΔABC" is 4 characters but 5
        // bytes.
        bytes += line.toUtf8();
        bytes += '\n';
    }
    // Cutting to one byte short and adding a newline gives exactly fileSize bytes that end with a
    // line break.
    bytes.truncate(fileSize - 1);
    bytes += '\n';
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write");
}

// One measurement in this process: prints "wall-ms cpu-ms peak-KiB-above-start".
int measure(bool textBoard, const QString& path) {
    QWidget* shown = nullptr;
    QPlainTextEdit* text = nullptr;
    std::unique_ptr<QWidget> owner;
    if (textBoard) {
        // The open callback returns the sample path at once, so triggering Open loads the file
        // without showing a dialog.
        auto* window = new geo::textboard::TextBoardWindow(
            geo::FileDialogs{[path](QWidget*, geo::FileRequest&) { return path; }, {}});
        owner.reset(window);
        window->present();
        shown = window;
        text = window->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    } else {
        text = new QPlainTextEdit;
        owner.reset(text);
        text->resize(480, 364);
        text->show();
        shown = text;
    }
    // Returns 1 when the window is never exposed; the parent treats any exit code other than 0 as
    // a failed run.
    if (!QTest::qWaitForWindowExposed(shown)) return 1;
    // Pending paints and layout are flushed first, so they count neither in the time nor in the
    // memory baseline taken after them.
    QApplication::processEvents();
    const long startKb = statusKb("VmRSS:");
    resetPeak();

    QElapsedTimer clock;
    clock.start();
    const double cpuStart = cpuMs();
    if (textBoard) {
        shown->findChild<QAction*>(QStringLiteral("open"))->trigger();
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return 1;
        text->setPlainText(QString::fromUtf8(file.readAll()));
    }
    // repaint draws at once rather than scheduling an update, so the time includes drawing the
    // first screen of text.
    text->viewport()->repaint();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const double cpu = cpuMs() - cpuStart;
    const long peakKb = statusKb("VmHWM:");
    // A document with fewer than half the file's characters counts as a failed load and prints
    // nothing.
    if (text->document()->characterCount() < fileSize / 2) return 1;
    // The parent parses exactly these three space-separated fields.
    std::printf("%.1f %.1f %ld\n", ms, cpu, peakKb - startKb);
    return 0;
}

// With an even count the two middle values are averaged, so {1, 2, 3, 4} gives 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    // Set in the parent before any child starts, so every child inherits the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Child mode takes "--child", the kind ("textboard" or anything else for bare), and the file
    // path.
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        return measure(qstrcmp(argv[2], "textboard") == 0, QString::fromLocal8Bit(argv[3]));
    }
    // At least one run; a non-numeric argument gives 0 from atoi and so becomes 1.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QCoreApplication app(argc, argv);
    // The temporary directory and the sample file in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sample.txt"));
    writeSample(path);

    std::vector<double> times[2], cpu[2], memory[2]; // [0] bare, [1] TextBoard
    for (int run = 0; run < runs; ++run) {
        // Each run measures bare first, then TextBoard, so slow drift on the machine affects both
        // alike.
        for (int board = 0; board < 2; ++board) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--child"),
                         board ? QStringLiteral("textboard") : QStringLiteral("bare"), path});
            child.waitForFinished(-1);
            const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
            // Any failed child ends the whole benchmark and prints that child's stderr.
            if (child.exitCode() != 0 || figures.size() != 3) {
                std::fprintf(stderr, "measurement failed: %s\n",
                             child.readAllStandardError().constData());
                return 1;
            }
            times[board].push_back(figures[0].toDouble());
            cpu[board].push_back(figures[1].toDouble());
            // KiB to MiB.
            memory[board].push_back(figures[2].toDouble() / 1024);
        }
    }
    const double bt = median(times[0]), tt = median(times[1]);
    const double bc = median(cpu[0]), tc = median(cpu[1]);
    const double bm = median(memory[0]), tm = median(memory[1]);
    std::printf("20 MiB text file, medians of %d alternating runs in fresh processes\n", runs);
    std::printf("bare setPlainText : %8.1f ms (%7.1f ms CPU), %7.1f MiB peak above start\n", bt, bc,
                bm);
    std::printf("TextBoard Open    : %8.1f ms (%7.1f ms CPU), %7.1f MiB peak above start\n", tt, tc,
                tm);
    // TextBoard over bare; for example, 300 ms against 150 ms prints 2.00x.
    std::printf("ratios            : time %.2fx, CPU %.2fx, memory %.2fx\n", tt / bt, tc / bc,
                tm / bm);
    return 0;
}
