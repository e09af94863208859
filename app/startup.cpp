#include "app/startup.h"

#include "app/mainwindow.h"
#include "app/startupwindow.h"
#include "common/art/artwork.h"

#include <QApplication>
#include <QStyleFactory>
#include <memory>

namespace geo {

void prepareApplication(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    art::installFontSubstitutions();
}

int runApplication(QApplication& app, std::function<void(MainWindow*)> mainWindowShown) {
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
