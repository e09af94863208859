#include "common/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

namespace geo {
namespace {

struct Installed {
    QString language;
    QPointer<QTranslator> translator; // gone with the application that held it
};
Installed& installed() {
    static Installed state;
    return state;
}

// "de-DE" -> "de_DE", "de_DE"; "zh-Hans-CN" -> "zh_Hans_CN", "zh_CN", "zh"; most specific
// first.
QStringList candidates(const QString& uiLanguage) {
    QStringList parts = QString(uiLanguage).replace(u'-', u'_').split(u'_', Qt::SkipEmptyParts);
    QStringList names;
    if (parts.isEmpty()) return names;
    names << parts.join(u'_');
    const QLocale locale(uiLanguage);
    if (locale.language() == QLocale::Chinese) {
        // Simplified Chinese, whatever the script or region spelling says.
        if (locale.script() == QLocale::SimplifiedChineseScript) names << QStringLiteral("zh_CN");
    }
    while (parts.size() > 1) {
        parts.removeLast();
        names << parts.join(u'_');
    }
    names.removeDuplicates();
    return names;
}

bool isEnglish(const QString& uiLanguage) {
    const QString name = uiLanguage.toLower();
    return name == u"c" || name == u"posix" || name.startsWith(u"en");
}

} // namespace

bool loadProgramTranslation(QTranslator& translator, const QString& language) {
    // Only the file of exactly this language: QTranslator::load() would also take
    // "tessaly_es.qm" for "es_ES", and the language reported would not be the one loaded.
    const QString file = QStringLiteral(":/i18n/tessaly_%1.qm").arg(language);
    return QFile::exists(file) && translator.load(file);
}

QString installTranslations(QCoreApplication& app) {
    // Numbers are read and written by the program's own rules (a decimal point) in every
    // language: widgets and validators take the default locale, so it stays C.
    QLocale::setDefault(QLocale::c());
    if (installed().translator) return installed().language;
    installed() = {};
    // LANGUAGE is read by Qt's list of user languages even under C: it is asked only
    // where the locale is not C.
    if (messagesInCLocale()) return {};
    for (const QString& uiLanguage : QLocale::system().uiLanguages()) {
        if (isEnglish(uiLanguage)) return {}; // English comes first: the texts as written
        for (const QString& language : candidates(uiLanguage)) {
            auto* program = new QTranslator(&app);
            if (!loadProgramTranslation(*program, language) || program->isEmpty()) {
                delete program;
                continue;
            }
            app.installTranslator(program);
            // Qt's own dialogs and messages; its file names use the language alone except
            // for Chinese ("qtbase_zh_CN").
            auto* qt = new QTranslator(&app);
            const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
            if (qt->load(QStringLiteral("qtbase_") + language, folder) ||
                qt->load(QStringLiteral("qtbase_") + language.section(u'_', 0, 0), folder))
                app.installTranslator(qt);
            else
                delete qt;
            installed() = {language, program};
            return language;
        }
    }
    return {};
}

bool messagesInCLocale(const LocaleVariables& variables) {
    QString locale;
    for (const QString* value : {&variables.all, &variables.messages, &variables.lang})
        if (!value->isEmpty()) {
            locale = *value;
            break;
        }
    // "C.UTF-8" and "POSIX@euro" name the C locale too: the name before codeset and modifier.
    const QString name = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    return name.isEmpty() || name == u"C" || name == u"POSIX";
}

bool messagesInCLocale() {
    return messagesInCLocale({qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                              qEnvironmentVariable("LANG")});
}

QString installedLanguage() {
    return installed().translator ? installed().language : QString();
}

} // namespace geo
