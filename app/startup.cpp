#include "app/startup.h"

#include "app/mainwindow.h"
#include "app/startupwindow.h"
#include "common/art/artwork.h"
#include "common/resources.h"
#include "common/translations.h"
#include "common/ui/fontfit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>
#include <QWidget>
#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontengine_p.h>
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
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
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

void releaseUnusedFontEngines() {
    // Every widget's font is resolved first, so that the fonts the windows will paint with
    // count as used, even those not yet measured.
    QList<QFont> inUse;
    for (QWidget* widget : QApplication::allWidgets()) {
        inUse.append(widget->font());
        (void)QFontPrivate::get(inUse.constLast())->engineForScript(QChar::Script_Common);
    }
    QFontCache* cache = QFontCache::instance();
    // Engine data that only the cache holds lets go of its engines; the entry itself stays,
    // empty, as the cache keeps it between a font's lookup and its first use.
    for (QFontEngineData* data : std::as_const(cache->engineDataCache)) {
        if (data->ref.loadRelaxed() != 1) continue;
        for (QFontEngine*& engine : data->engines) {
            if (engine && !engine->ref.deref()) delete engine;
            engine = nullptr;
        }
    }
    // Then every engine that only the cache refers to goes. Deleting a multi-engine lets go
    // of the engines it is made of, so the walk repeats until nothing more goes.
    for (bool released = true; released;) {
        released = false;
        for (auto it = cache->engineCache.begin(); it != cache->engineCache.end();) {
            QFontEngine* engine = it.value().data;
            if (!engine || engine->ref.loadRelaxed() != cache->engineCacheCount.value(engine)) {
                ++it;
                continue;
            }
            if (--cache->engineCacheCount[engine] == 0) cache->engineCacheCount.remove(engine);
            if (!engine->ref.deref()) delete engine;
            it = cache->engineCache.erase(it);
            released = true;
        }
    }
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
        // The logo's large type and the sizes tried while fitting captions are no longer
        // needed; the main window's own fonts stay loaded for its first paint.
        releaseUnusedFontEngines();
        main->showCentred();
        if (mainWindowShown) mainWindowShown(main.get());
    });
    // The logo comes first on screen; the rest follows right after its first paint.
    logo->setAfterFirstPaint(build);
    logo->show();
    return app.exec();
}

} // namespace geo
