#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/toolregistry.h"
#include "common/art/artwork.h"
#include "common/ui/fontfit.h"
#include "tests/shared/textfit.h"
#include "tests/shared/windowtesting.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

using namespace geo;

Q_DECLARE_METATYPE(geo::Tool)

namespace {

// A translation in which every text runs about half as long again as its English source
// (in short words), as German and French captions do.
class LongTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char*, const char* source, const char* = nullptr,
                      int = -1) const override {
        const QString text = QString::fromUtf8(source);
        if (text.trimmed().isEmpty() || text.contains(u'\n')) return {};
        QString longer = text;
        for (qsizetype added = 0; added < std::max<qsizetype>(2, text.size() / 2); added += 4)
            longer += QStringLiteral(" www");
        return longer;
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// Captions longer than their controls: the fitter narrows and shrinks their fonts until they
// are read whole, and leaves alone every caption that fits.
class TestCaptionFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { art::installFontSubstitutions(); }

    // Each kind of control, once with a text that fits and once with one that does not.
    void controls() {
        QWidget window;
        window.resize(400, 300);
        const QString fitting = QStringLiteral("Side a");
        const QString tooLong = QStringLiteral("Mantellinie des Kegelstumpfs");
        auto* shortLabel = new QLabel(fitting, &window);
        auto* longLabel = new QLabel(tooLong, &window);
        auto* button = new QPushButton(QStringLiteral("Berechnen(&C)"), &window);
        auto* check = new QCheckBox(tooLong, &window);
        auto* radio = new QRadioButton(tooLong, &window);
        auto* combo = new QComboBox(&window);
        combo->addItems({tooLong, QStringLiteral("Kugel")});
        shortLabel->setGeometry(0, 0, 120, 20);
        longLabel->setGeometry(0, 30, 150, 20);
        button->setGeometry(0, 60, 70, 26);
        check->setGeometry(0, 100, 180, 20);
        radio->setGeometry(0, 130, 180, 20);
        combo->setGeometry(0, 160, 170, 24);
        window.show();
        const QFont before = shortLabel->font();
        QVERIFY(textfit::cutTexts(&window).size() >= 4);

        fitCaptions(&window);
        QStringList cut = textfit::cutTexts(&window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
        QCOMPARE(shortLabel->font(), before);
        QVERIFY(longLabel->font() != before);
        // Choosing the other entry keeps it whole too.
        combo->setCurrentIndex(1);
        combo->setCurrentIndex(0);
        cut = textfit::cutTexts(&window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }

    // The English windows are laid out for their texts: fitting changes no font in them.
    void englishUntouched() {
        MainWindow main;
        main.show();
        QHash<QWidget*, QFont> fonts;
        for (QWidget* w : main.findChildren<QWidget*>())
            fonts.insert(w, w->font());
        fitCaptions(&main);
        for (QWidget* w : main.findChildren<QWidget*>())
            QVERIFY2(w->font() == fonts.value(w), qPrintable(w->objectName()));
    }

    // With a long translation installed as the program installs its own, the main window and
    // every tool window come up with no caption cut.
    void translatedWindows_data() {
        QTest::addColumn<int>("tool"); // -1: the main window
        QTest::newRow("main window") << -1;
        for (const ToolRow& row : toolRows())
            if (row.opening != Opening::Modal) QTest::newRow(row.action) << int(row.tool);
    }
    void translatedWindows() {
        QFETCH(int, tool);
        LongTranslator translator;
        QCoreApplication::installTranslator(&translator);
        installCaptionFitting(*qApp);
        MainWindow main;
        QCOMPARE(main.windowTitle(),
                 QStringLiteral("Tessaly Geometry Calculator Q8 www www www www"));
        main.show();
        QWidget* shown = &main;
        if (tool >= 0) {
            main.openTool(Tool(tool));
            shown = main.existingWindow(Tool(tool));
            QVERIFY(shown && shown->isVisible());
        }
        const QStringList cut = textfit::cutTexts(shown);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }
};

QTEST_MAIN(TestCaptionFit)
#include "test_captionfit.moc"
