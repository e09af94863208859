// Draws the pictures of the Data folder, each also at twice the pixels ("name@2x.jpg"). Run
// by the build with the folder as its argument, after the fonts have been copied into its
// Font folder, and the font file that has the Chinese letters the shipped fonts lack. The
// formula sheets are drawn in English and again in every language the program is
// translated into, beside the English ones ("Formula for/de/Formula for Triangle.jpg").
// With --icons and a folder, draws the application icon instead, as a hicolor theme tree
// (<size>x<size>/apps/<name>.png).

#include "appicon.h"
#include "backdrop.h"
#include "figures.h"
#include "sheets.h"

#include "common/art/artwork.h"
#include "common/art/painting.h"
#include "common/resources.h"
#include "common/translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {

bool save(const QImage& image, const QString& path) {
    if (image.isNull() || !QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "JPG", 95)) {
        std::fprintf(stderr, "data_generator: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool saveIcons(const QDir& theme) {
    bool ok = true;
    for (const int size : geo::data::kAppIconSizes) {
        const QString path =
            theme.filePath(QStringLiteral("%1x%1/apps/tessaly-geometry.png").arg(size));
        const QImage icon = geo::data::appIcon(size);
        if (icon.isNull() || !QDir().mkpath(QFileInfo(path).path()) || !icon.save(path, "PNG")) {
            std::fprintf(stderr, "data_generator: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok;
}

// The formula sheets of every family (as shown, at twice the pixels, and as text) in the
// language of the translator installed, into `folder`.
bool saveFormulaSheets(const QDir& folder) {
    bool ok = true;
    for (const geo::FamilyInfo& family : geo::families()) {
        const QString sheet = QFileInfo(QLatin1String(family.formulaSheet)).completeBaseName();
        ok &= save(geo::data::formulaSheet(family.family, 1),
                   folder.filePath(QStringLiteral("%1.jpg").arg(sheet)));
        ok &= save(geo::data::formulaSheet(family.family, 2),
                   folder.filePath(QStringLiteral("%1@2x.jpg").arg(sheet)));
        // The formulas as text too, for screen readers.
        const QString path = folder.filePath(QStringLiteral("%1.txt").arg(sheet));
        QFile text(path);
        if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            text.write(geo::data::formulaSheetText(family.family).toUtf8()) < 0) {
            std::fprintf(stderr, "data_generator: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok;
}

// The languages the program is translated into, as its translations name them ("de",
// "zh_CN"): the files built into the program.
QStringList programLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(QStringLiteral(":/i18n"))
            .entryList({QStringLiteral("tessaly_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages << file.mid(8, file.size() - 8 - 3);
    return languages;
}

} // namespace

int main(int argc, char* argv[]) {
    // The pictures are drawn off screen; the build has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--icons") == 0)
        return saveIcons(QDir(QString::fromLocal8Bit(argv[2]))) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: data_generator <Data folder> <font file with Chinese letters>\n"
                     "       data_generator --icons <hicolor folder>\n");
        return EXIT_FAILURE;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));
    QDir root = data;
    root.cdUp();
    geo::setResourceRoot(root.absolutePath());

    // Text is drawn only with the shipped fonts, so the pictures do not depend on what else
    // this machine has installed.
    using geo::art::FontFile;
    for (const FontFile file : {FontFile::WideSans, FontFile::SansBold, FontFile::Serif}) {
        const QString font = geo::art::fontPath(file);
        if (geo::art::fontFamily(font).isEmpty()) {
            std::fprintf(stderr, "data_generator: the font %s is missing or unreadable\n",
                         qPrintable(font));
            return EXIT_FAILURE;
        }
    }
    geo::art::installFontSubstitutions();
    // Letters the shipped fonts lack (the Chinese sheets') come from this one file, never from
    // whatever else the machine has: Qt tries a family's substitutes before the system's.
    const QString cjkFile = QString::fromLocal8Bit(argv[2]);
    const QStringList cjk =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(cjkFile));
    if (cjk.isEmpty()) {
        std::fprintf(stderr, "data_generator: the font %s is missing or unreadable\n",
                     qPrintable(cjkFile));
        return EXIT_FAILURE;
    }
    for (const QString& family : {geo::art::sansFamily(), geo::art::wideSansFamily()})
        QFont::insertSubstitution(family, cjk.first());

    // Each picture twice: as the windows show it, and at twice the pixels for dense screens
    // under the conventional "name@2x.jpg".
    bool ok = true;
    for (const int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        const auto file = [&](const QString& name) {
            return data.filePath(QStringLiteral("Image/%1%2.jpg").arg(name, suffix));
        };
        ok &= save(geo::data::backdrop(scale), file(QStringLiteral("LoadPicture")));
        ok &= save(geo::data::staffToggle(false, scale), file(QStringLiteral("cmd_staff_01")));
        ok &= save(geo::data::staffToggle(true, scale), file(QStringLiteral("cmd_staff_02")));
        for (const geo::FamilyInfo& family : geo::families()) {
            for (const geo::VariantInfo& variant : family.variants)
                ok &= save(geo::data::figurePicture(variant.id, scale),
                           file(QStringLiteral("Shape/") + geo::data::figureName(variant.id)));
        }
    }
    const QDir sheets(data.filePath(QStringLiteral("Image/Formula for")));
    ok &= saveFormulaSheets(sheets);
    for (const QString& language : programLanguages()) {
        QTranslator translator;
        if (!geo::loadProgramTranslation(translator, language)) {
            std::fprintf(stderr, "data_generator: cannot load the %s translation\n",
                         qPrintable(language));
            ok = false;
            continue;
        }
        QCoreApplication::installTranslator(&translator);
        ok &= saveFormulaSheets(QDir(sheets.filePath(language)));
        QCoreApplication::removeTranslator(&translator);
    }
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
