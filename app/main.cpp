#include "app/cardopener.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "common/translations.h"
#include "common/ui/pictures.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Tessaly Geometry Calculator: area, perimeter, volume and "
                       "surface area of plane figures and solids."));
    // Qt's own options are single-dash words (-reverse, -stylesheet): read as letter
    // clusters they would pass for -v or -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("CommandLine", "A card picture saved by the program, to open."),
        QCoreApplication::translate("CommandLine", "[file]"));
}

// --help and --version are answered before any window system is touched, so they work
// without a display. Anything else (including Qt's own options such as -platform, which
// only QApplication knows) is left for the full check in main().
void answerWithoutDisplay(int& argc, char* argv[]) {
    if (argc < 2) return;
    bool helpAll = false;
    {
        QCoreApplication probe(argc, argv);
        geo::installTranslations(probe);
        QCommandLineParser parser;
        describeOptions(parser);
        (void)parser.parse(probe.arguments());
        if (parser.isSet(QStringLiteral("help"))) parser.showHelp();       // exits
        if (parser.isSet(QStringLiteral("version"))) parser.showVersion(); // exits
        helpAll = parser.isSet(QStringLiteral("help-all"));
    }
    if (helpAll) {
        // Only a QApplication can list Qt's options; the offscreen platform needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        geo::installTranslations(app);
        QCommandLineParser parser;
        describeOptions(parser);
        parser.process(app); // shows the help and exits
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("tessaly-geometry"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GEOMETRY_VERSION));
    answerWithoutDisplay(argc, argv);
    geo::setPictureDecoderLimits();

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessaly.geometry"));
    geo::installLanguage(app); // once, before the command line's messages and any window
    QStringList cardPaths;
    if (argc > 1) {
        // QApplication has taken its own options out of the arguments; what remains must be ours.
        QCommandLineParser parser;
        describeOptions(parser);
        parser.process(app); // reports an unknown option and exits
        cardPaths = parser.positionalArguments();
    }
    return geo::runApplication(app, [cardPaths](geo::MainWindow* window) {
        geo::openCommandLineCards(window, *window->workspace(), cardPaths);
    });
}
