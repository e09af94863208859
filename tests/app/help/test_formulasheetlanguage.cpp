// The formula sheet in the user's language, run in a locale of each language the program is
// translated into, with the Data folder the build draws: the sheet shown is the one drawn in
// that language, not the English one, and its text alternative is in that language too.

#include "app/help/formulasheet.h"
#include "common/resources.h"
#include "common/translations.h"
#include "tests/shared/windowtesting.h"
#include "workspace/catalogue.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QTest>

using namespace geo;

namespace {

// The sheet's picture below the family selector, as shown or as drawn into its file.
QImage below(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32).copy(0, 32, image.width(), 140);
}

QImage picture(const QString& relative) {
    const QString path = resourcePath(relative);
    return path.isEmpty() ? QImage() : QImage(path);
}

QString textFile(const QString& relative) {
    QFile file(resourcePath(relative));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

} // namespace

class TestFormulaSheetLanguage : public QObject {
    Q_OBJECT
    QString language;

private slots:
    void initTestCase() {
        language = installTranslations(*qApp);
        QVERIFY2(!language.isEmpty(), "runs in the locale of a translated language");
    }

    void sheetsInTheLanguage_data() {
        QTest::addColumn<int>("entry");
        for (const FamilyInfo& family : families())
            QTest::newRow(family.name) << int(family.family);
    }
    void sheetsInTheLanguage() {
        QFETCH(int, entry);
        const FamilyInfo& family = familyInfo(Family(entry));
        const QString name = QString::fromLatin1(family.formulaSheet).chopped(4);
        const QString folder = QStringLiteral("\\Data\\Image\\Formula for\\");
        const QImage english = picture(folder + name + QStringLiteral(".jpg"));
        const QImage translated =
            picture(folder + language + u'\\' + name + QStringLiteral(".jpg"));
        QVERIFY(!english.isNull());
        QVERIFY(!translated.isNull());

        FormulaSheet sheet;
        sheet.show();
        auto* type = testing::child<QComboBox>(&sheet, "combotype");
        type->setCurrentIndex(entry);
        const QImage shown = below(sheet.grab().toImage());
        QVERIFY(shown == below(translated));
        QVERIFY(shown != below(english));

        // The text a screen reader reads: the language's, with the variants' titles as the
        // program names them in this language.
        QWidget* text = testing::child(&sheet, "formulatext");
        const QString read = QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name);
        QCOMPARE(read, textFile(folder + language + u'\\' + name + QStringLiteral(".txt")));
        QVERIFY(read != textFile(folder + name + QStringLiteral(".txt")));
        for (const VariantInfo& variant : family.variants)
            QVERIFY2(read.contains(QCoreApplication::translate("Catalogue", variant.title)),
                     qPrintable(read));
    }
};

QTEST_MAIN(TestFormulaSheetLanguage)
#include "test_formulasheetlanguage.moc"
