#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

// The program in its user's language: the program's own texts (tessaly_<language>.qm,
// built into the program) and Qt's (qtbase_<language>.qm of the system's Qt translations).

namespace geo {

// Installs, on `app`, the program's translation for the first of the user's languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that has one, and Qt's own for that language.
// English, a language without a translation, or a messages locale of C or POSIX
// (messagesInCLocale: then LANGUAGE is not read) installs nothing: the program keeps its
// English texts. Numbers keep the program's own rules in every language (the default
// locale stays C, so no widget reads or writes "2,5"). Call it once, before any window is
// built. Returns the language installed ("de", "zh_CN"), or an empty string.
QString installTranslations(QCoreApplication& app);

// The locale that chooses the language of messages, as gettext finds it: the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty. Whether it is the C locale: "C"
// or "POSIX", also with a codeset or modifier ("C.UTF-8"), or none set at all. Then the
// program speaks English whatever LANGUAGE asks for, as gettext programs do.
struct LocaleVariables {
    QString all, messages, lang; // LC_ALL, LC_MESSAGES, LANG
};
bool messagesInCLocale(const LocaleVariables& variables);
// The same, for the variables of this process.
bool messagesInCLocale();

// The language installTranslations() installed, or an empty string (English).
QString installedLanguage();

// The program's translation for `language` ("de", "zh_CN"), loaded into `translator`.
bool loadProgramTranslation(QTranslator& translator, const QString& language);

} // namespace geo
