#include "common/translations.h"

#include <QTest>

using namespace geo;

// Which locale variables leave the program in English whatever LANGUAGE says: the messages
// locale is the first of LC_ALL, LC_MESSAGES and LANG that is set, and C or POSIX means
// English.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void messagesInCLocale() {
        const struct {
            const char *all, *messages, *lang;
            bool inC;
        } cases[] = {
            {"", "", "", true}, // none set
            {"", "", "C", true},
            {"", "", "POSIX", true},
            {"", "", "C.UTF-8", true},
            {"", "", "de_DE.UTF-8", false},
            {"C", "", "de_DE.UTF-8", true}, // LC_ALL over LANG
            {"de_DE.UTF-8", "", "C", false},
            {"", "C", "de_DE.UTF-8", true}, // LC_MESSAGES over LANG
            {"", "fr_FR.UTF-8", "C", false},
            {"fr_FR", "C", "C", false},     // LC_ALL over LC_MESSAGES
            {"", "", "ca_ES.UTF-8", false}, // a name that only starts with C
        };
        for (const auto& c : cases) {
            const LocaleVariables variables{QString::fromLatin1(c.all),
                                            QString::fromLatin1(c.messages),
                                            QString::fromLatin1(c.lang)};
            QVERIFY2(geo::messagesInCLocale(variables) == c.inC,
                     qPrintable(QStringLiteral("LC_ALL=%1 LC_MESSAGES=%2 LANG=%3")
                                    .arg(variables.all, variables.messages, variables.lang)));
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
