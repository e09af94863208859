// Writes a picture of every window and drawn picture of the program, and the font of every
// control, into a folder, so that two builds can be compared byte for byte. Run by hand
// (offscreen), once before and once after a change to the drawing or fitting of captions:
//   QT_QPA_PLATFORM=offscreen bin/bench_grab_windows <folder>
// LANG and QT_SCALE_FACTOR choose the language and the scale as for the program.

#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/startupwindow.h"
#include "common/art/artwork.h"
#include "workspace/catalogue.h"
#include "workspace/ui/workspace.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

using namespace geo;

namespace {

QDir out;
QFile fontsFile;
QTextStream fonts;

void save(const QString& name, const QPixmap& pixmap) {
    pixmap.toImage().save(out.filePath(name + QStringLiteral(".png")));
}

// The window's picture, and the font, text and visibility of every widget in it.
void record(const QString& name, QWidget* window) {
    save(name, window->grab());
    fonts << "== " << name << '\n';
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* w : all) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
        if (auto* combo = qobject_cast<QComboBox*>(w)) text = combo->currentText();
        fonts << w->objectName() << " | " << w->metaObject()->className() << " | "
              << (w->isVisibleTo(window) ? "shown" : "hidden") << " | " << w->font().toString()
              << " | " << text << '\n';
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_grab_windows <folder>\n");
        return 2;
    }
    out = QDir(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));
    fontsFile.setFileName(out.filePath(QStringLiteral("fonts.txt")));
    if (!fontsFile.open(QIODevice::WriteOnly)) return 1;
    fonts.setDevice(&fontsFile);

    QApplication::setCursorFlashTime(0); // a caret that does not blink draws the same each time
    installLanguage(app);
    setApplicationIcon(app);
    {
        StartupWindow logo({});
        record(QStringLiteral("logo"), &logo);
    }
    prepareApplication(app);
    MainWindow main;
    main.prepareFirstShow();
    main.showCentred();
    QCoreApplication::processEvents();
    record(QStringLiteral("main"), &main);

    save(QStringLiteral("art_startuplogo"), art::startupLogo());
    save(QStringLiteral("art_calculate"), art::calculateFace());
    save(QStringLiteral("art_clear"), art::clearFace());
    for (int face = 0; face <= int(art::Face::PolygonClear); ++face)
        for (QSize size : {QSize(98, 26), QSize(120, 40), QSize(60, 20)})
            save(QStringLiteral("art_face%1_%2x%3").arg(face).arg(size.width()).arg(size.height()),
                 art::buttonFace(art::Face(face), size));
    for (QSize size : {QSize(150, 40), QSize(300, 80)})
        save(QStringLiteral("art_brand_%1").arg(size.width()), art::brandWord(size));

    // Every family, variant and method, idle and after a calculation.
    Workspace* ws = main.workspace();
    int step = 0;
    for (const FamilyInfo& family : families()) {
        ws->selectFamily(family.family);
        for (int v = 0; v < int(family.variants.size()); ++v) {
            ws->variantSelector(family.family)->setCurrentIndex(v);
            const VariantInfo& variant = family.variants[std::size_t(v)];
            for (int m = 0; m < int(variant.methods.size()); ++m) {
                ws->methodSelector(variant.id)->setCurrentIndex(m);
                QCoreApplication::processEvents();
                record(QStringLiteral("ws_%1").arg(step++, 3, 10, QLatin1Char('0')), &main);
                for (int i = 0; i < 4; ++i)
                    if (ws->input(i)->isVisible())
                        ws->input(i)->setText(QString::number(3 + i * 1.5));
                ws->calculate();
                QCoreApplication::processEvents();
                record(QStringLiteral("ws_%1").arg(step++, 3, 10, QLatin1Char('0')), &main);
                ws->clear();
            }
        }
    }
    ws->selectFamily(families().front().family);
    for (int i = 0; i < 3; ++i)
        ws->input(i)->setText(QString::number(3 + i));
    ws->calculate(); // the Focus card opens on a result

    // Every tool's window, modal ones answered by a picture and a close.
    QTimer poll;
    QPointer<QWidget> lastModal;
    QString modalName;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == lastModal) return;
        lastModal = modal;
        QCoreApplication::processEvents();
        record(modalName, modal);
        modal->close();
    });
    poll.start(0);
    for (const ToolRow& row : toolRows()) {
        const QString name = QStringLiteral("tool%1").arg(int(row.tool));
        modalName = name;
        main.openTool(row.tool);
        QCoreApplication::processEvents();
        if (QWidget* w = main.existingWindow(row.tool)) {
            record(name, w);
            w->close();
        }
        QCoreApplication::processEvents();
    }
    poll.stop();
    record(QStringLiteral("main_end"), &main);
    fonts.flush();
    return 0;
}
