#include "app/mainwindow.h"
#include "app/startup.h"
#include "common/translations.h"
#include "workspace/catalogue.h"
#include "workspace/ui/workspace.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTranslator>

using namespace geo;

// The program started by its own start function in the locale CTest gives it (LANG): the
// main window's title, a figure name and a result field's idle caption are those of the
// locale's translation, or the exact English texts under C. Numbers keep the decimal point
// in every language.
class TestLanguages : public QObject {
    Q_OBJECT

    struct Shown {
        QString title, figure, idle, result, typed;
    };

    // What the started program's main window shows, read as soon as it is on screen.
    static Shown start() {
        Shown shown;
        installLanguage(*qApp); // as the program does before it starts
        runApplication(*qApp, [&shown](MainWindow* window) {
            Workspace* w = window->workspace();
            shown.title = window->windowTitle();
            shown.figure = window->findChild<QLabel*>(QStringLiteral("Striangle"))->text();
            const Selection square(Method::SquareBySides);
            QTest::mouseClick(
                window->findChild<QWidget*>(QLatin1String(familyInfo(square.family()).railEntry)),
                Qt::LeftButton);
            w->variantSelector(square.family())->setCurrentIndex(variantEntry(square.variant));
            w->methodSelector(square.variant)->setCurrentIndex(methodEntry(square.method));
            auto* area = window->findChild<QLabel*>(QStringLiteral("labelsquare"));
            shown.idle = area->text();
            QTest::mouseClick(w->input(2), Qt::LeftButton);
            QTest::keyClicks(w->input(2), QStringLiteral("2.5"));
            shown.typed = w->input(2)->text();
            w->calculate();
            shown.result = area->text();
            window->close();
            qApp->quit();
        });
        return shown;
    }

    // The language the locale asks for ("de", "zh_CN"), or an empty string for C/English:
    // with its region where the program has a translation of that, else alone.
    static QString wantedLanguage() {
        const QLocale system = QLocale::system();
        if (system.language() == QLocale::C || system.language() == QLocale::English) return {};
        const QString language = QLocale::languageToCode(system.language());
        const QString regional = language + u'_' + QLocale::territoryToCode(system.territory());
        QTranslator probe;
        return loadProgramTranslation(probe, regional) ? regional : language;
    }

private slots:
    void captions() {
        const QString language = wantedLanguage();
        const Shown shown = start();
        // Typed and written with a decimal point, whatever the language.
        QCOMPARE(shown.typed, QStringLiteral("2.5"));
        QCOMPARE(shown.result, QStringLiteral("S=6.25"));
        if (language.isEmpty()) {
            QCOMPARE(installedLanguage(), QString());
            QCOMPARE(shown.title, QStringLiteral("Tessaly Geometry Calculator Q8"));
            QCOMPARE(shown.figure, QStringLiteral("Triangle"));
            QCOMPARE(shown.idle, QStringLiteral("Square*"));
            return;
        }
        QTranslator translation;
        QVERIFY2(loadProgramTranslation(translation, language),
                 qPrintable(QStringLiteral("no translation tessaly_%1").arg(language)));
        const struct {
            const char* context;
            const char* english;
            QString shown;
        } entries[] = {{"geo::MainWindow", "Tessaly Geometry Calculator Q8", shown.title},
                       {"Catalogue", "Triangle", shown.figure},
                       {"ResultField", "Square*", shown.idle}};
        for (const auto& entry : entries) {
            const QString translated = translation.translate(entry.context, entry.english);
            // A finished entry; it may be spelt as in English (French "Triangle").
            QVERIFY2(!translated.isEmpty(),
                     qPrintable(QStringLiteral("\"%1\" (%2) is not translated into %3")
                                    .arg(QLatin1String(entry.english), QLatin1String(entry.context),
                                         language)));
            QCOMPARE(entry.shown, translated);
        }
        QCOMPARE(installedLanguage(), language);
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
