#include "app/startup.h"

#include "app/mainwindow.h"
#include "app/startupwindow.h"
#include "common/art/artwork.h"
#include "common/resources.h"
#include "common/translations.h"
#include "common/ui/focusstyle.h"
#include "common/ui/fontfit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>
#include <QWidget>
#include <memory>

namespace geo {

QIcon iconFromFolder(const QString& hicolor) {
    QIcon icon;
    const QDir theme(hicolor);
    for (const QString& size : theme.entryList({QStringLiteral("*x*")}, QDir::Dirs)) {
        const QString file = theme.filePath(size + QStringLiteral("/apps/tessaly-geometry.png"));
        if (QFileInfo::exists(file)) icon.addFile(file);
    }
    return icon;
}

void prepareApplication(QApplication& app) {
    app.setStyle(new FocusStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    art::installFontSubstitutions();
}

void installLanguage(QApplication& app) {
    // English needs no fitting: its windows are laid out for their texts.
    if (!installTranslations(app).isEmpty()) installCaptionFitting(app);
}

void setApplicationIcon(QApplication& app) {
    // The installed icon of the menu entry where there is one, else the logo drawn here. Its
    // files are read where the package puts them: an icon-theme lookup would find the same
    // pictures, but reads the index of every theme on the search path first.
    QIcon icon = iconFromFolder(installedIconTheme());
    if (icon.isNull())
        for (int size : {16, 24, 32, 48, 64, 128})
            icon.addPixmap(art::smallLogo(QSize(size, size)));
    app.setWindowIcon(icon);
}

int runApplication(QApplication& app, std::function<void(MainWindow*)> mainWindowShown) {
    // Every window, the logo window too, carries the program's icon for docks and task bars.
    setApplicationIcon(app);
    std::unique_ptr<MainWindow> main;
    // Everything the main window needs is done while the logo is on screen, so that
    // showing it at the tick costs only its first paint.
    auto build = [&] {
        if (main) return;
        prepareApplication(app);
        main = std::make_unique<MainWindow>();
        main->prepareFirstShow();
    };
    auto* logo = new StartupWindow([&] {
        build();
        main->showCentred();
        if (mainWindowShown) mainWindowShown(main.get());
    });
    // The logo comes first on screen; the rest follows right after its first paint.
    logo->setAfterFirstPaint(build);
    logo->show();
    return app.exec();
}

} // namespace geo
