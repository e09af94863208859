#include "app/startup.h"

#include "app/artwork/artwork.h"
#include "app/mainwindow.h"
#include "app/startupwindow.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>
#include <memory>

namespace geo {

void prepareApplication(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    art::installFontSubstitutions();
}

int runApplication(QApplication& app, std::function<void(MainWindow*)> mainWindowShown) {
    prepareApplication(app);
    std::unique_ptr<MainWindow> main;
    auto* logo = new StartupWindow([&] {
        if (!main) main = std::make_unique<MainWindow>();
        main->showCentred();
        if (mainWindowShown) mainWindowShown(main.get());
    });
    logo->show();
    // The main window is built while the logo is on screen, so that showing it at the
    // tick costs only its first paint.
    QTimer::singleShot(0, &app, [&] {
        if (!main) main = std::make_unique<MainWindow>();
    });
    return app.exec();
}

} // namespace geo
