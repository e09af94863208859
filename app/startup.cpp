#include "app/startup.h"

#include "app/mainwindow.h"
#include "app/startupwindow.h"
#include "common/art/artwork.h"
#include "common/translations.h"
#include "common/ui/textfit.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>
#include <memory>

namespace geo {

void prepareApplication(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    art::installFontSubstitutions();
}

void installLanguage(QApplication& app) {
    // English needs no fitting: its windows are laid out for their texts.
    if (!installTranslations(app).isEmpty()) installCaptionFitting(app);
}

void setApplicationIcon(QApplication& app) {
    // The installed icon of the menu entry where there is one, else the logo drawn here.
    QIcon icon = QIcon::fromTheme(QStringLiteral("tessaly-geometry"));
    if (icon.isNull())
        for (int size : {16, 24, 32, 48, 64, 128})
            icon.addPixmap(art::smallLogo(QSize(size, size)));
    app.setWindowIcon(icon);
}

int runApplication(QApplication& app, std::function<void(MainWindow*)> mainWindowShown) {
    installLanguage(app);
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
