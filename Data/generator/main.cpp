// Draws the pictures of the Data folder, each also at twice the pixels ("name@2x.jpg"). Run
// by the build with the folder as its argument, after the fonts have been copied into its
// Font folder. With --icons and a folder, draws
// the application icon instead, as a hicolor theme tree (<size>x<size>/apps/<name>.png).

#include "appicon.h"
#include "backdrop.h"
#include "figures.h"
#include "sheets.h"

#include "common/art/artwork.h"
#include "common/resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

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

} // namespace

int main(int argc, char* argv[]) {
    // The pictures are drawn off screen; the build has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--icons") == 0)
        return saveIcons(QDir(QString::fromLocal8Bit(argv[2]))) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (argc != 2) {
        std::fprintf(stderr, "usage: data_generator <Data folder>\n"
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
            const QString sheet = QFileInfo(QLatin1String(family.formulaSheet)).completeBaseName();
            ok &= save(geo::data::formulaSheet(family.family, scale),
                       file(QStringLiteral("Formula for/") + sheet));
        }
    }
    // The formulas of each sheet as text too, for screen readers.
    for (const geo::FamilyInfo& family : geo::families()) {
        const QString sheet = QFileInfo(QLatin1String(family.formulaSheet)).completeBaseName();
        const QString path = data.filePath(QStringLiteral("Image/Formula for/%1.txt").arg(sheet));
        QFile text(path);
        if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            text.write(geo::data::formulaSheetText(family.family).toUtf8()) < 0) {
            std::fprintf(stderr, "data_generator: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
