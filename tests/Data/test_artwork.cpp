// The pictures the program draws itself, and the fonts that stand in for the family names
// the windows ask for.

#include "common/art/artwork.h"
#include "common/resources.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace geo;
using namespace geo::art;

namespace {

// Counts exact ARGB values, so a picture that is blank or filled with one colour counts 1 and
// fails every minimum in the tests.
int distinctColours(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a picture, the size it must have and a lower bound on its distinct colours.
    void pictureSizes_data() {
        QTest::addColumn<QPixmap>("pixmap");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("minimumColours");
        QTest::newRow("start-up logo") << startupLogo() << QSize(427, 335) << 50;
        QTest::newRow("calculate face") << calculateFace() << QSize(98, 79) << 30;
        QTest::newRow("clear face") << clearFace() << QSize(98, 26) << 20;
        QTest::newRow("card logo") << smallLogo(QSize(34, 27)) << QSize(34, 27) << 10;
        QTest::newRow("about logo") << smallLogo(QSize(99, 77)) << QSize(99, 77) << 20;
        QTest::newRow("brand word") << brandWord(QSize(81, 18)) << QSize(81, 18) << 10;
        QTest::newRow("plot") << buttonFace(Face::Plot, QSize(98, 26)) << QSize(98, 26) << 20;
        QTest::newRow("redraw") << buttonFace(Face::Redraw, QSize(98, 26)) << QSize(98, 26) << 20;
        QTest::newRow("graph clear")
            << buttonFace(Face::GraphClear, QSize(98, 26)) << QSize(98, 26) << 20;
        QTest::newRow("graph calculate")
            << buttonFace(Face::GraphCalculate, QSize(98, 26)) << QSize(98, 26) << 20;
        QTest::newRow("polygon calculate")
            << buttonFace(Face::PolygonCalculate, QSize(134, 26)) << QSize(134, 26) << 20;
        QTest::newRow("polygon clear")
            << buttonFace(Face::PolygonClear, QSize(98, 26)) << QSize(98, 26) << 20;
    }
    void pictureSizes() {
        QFETCH(QPixmap, pixmap);
        QFETCH(QSize, size);
        QFETCH(int, minimumColours);
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), size);
        // The colours are counted a second time only to report the count when the check fails.
        QVERIFY2(distinctColours(pixmap) >= minimumColours,
                 qPrintable(QString::number(distinctColours(pixmap))));
    }

    void startupLogoStandsOnWhite() {
        // The start-up window makes pure white transparent: the ground must be exactly white.
        const QImage logo = startupLogo().toImage();
        // The last column and row of the 427 by 335 logo are 426 and 334.
        for (const QPoint corner : {QPoint(0, 0), QPoint(426, 0), QPoint(0, 334), QPoint(426, 334)})
            QCOMPARE(QColor(logo.pixel(corner)), QColor(Qt::white));
    }

    void facesShowTheirWord() {
        // Same size, different words: the pictures must differ.
        const QSize size(98, 26);
        QVERIFY(buttonFace(Face::Plot, size).toImage() != buttonFace(Face::Redraw, size).toImage());
        QVERIFY(buttonFace(Face::GraphClear, size).toImage() !=
                buttonFace(Face::GraphCalculate, size).toImage());
    }

    void menuIcons() {
        QList<QImage> seen;
        // Icons 1 to 10 must each be 14 by 14, have at least two colours and differ from every
        // earlier one.
        for (int number = 1; number <= 10; ++number) {
            const QPixmap icon = menuIcon(number);
            QCOMPARE(icon.size(), QSize(14, 14));
            QVERIFY2(distinctColours(icon) >= 2, qPrintable(QString::number(number)));
            QVERIFY2(!seen.contains(icon.toImage()), qPrintable(QString::number(number)));
            seen.append(icon.toImage());
        }
        // Numbers outside 1 to 10 give a null pixmap.
        QVERIFY(menuIcon(0).isNull());
        QVERIFY(menuIcon(11).isNull());
        QCOMPARE(menuIcon(Icon::Cross).toImage(), menuIcon(6).toImage());
    }

    // An empty, zero-width or negative size gives a null pixmap rather than a drawing.
    void emptySizeGivesNoPicture() {
        QVERIFY(smallLogo(QSize()).isNull());
        QVERIFY(brandWord(QSize(0, 10)).isNull());
        QVERIFY(buttonFace(Face::Plot, QSize(-1, 26)).isNull());
    }

    void missingFontIsSilent() {
        QTemporaryDir empty;
        // The resource root points at an empty folder, so the font file is missing; registering it
        // must fail quietly and leave no family. The root is set back before the slot ends.
        setResourceRoot(empty.path());
        registerFont(FontFile::WideSans);
        QVERIFY(fontFamily(fontPath(FontFile::WideSans)).isEmpty());
        setResourceRoot({});
    }

    void damagedFontIsDropped() {
        // A font file cut to half its size: the system substitute must draw instead of it.
        QFile whole(resourcePath(fontPath(FontFile::Serif)));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Data/Font")));
        QFile cut(root.filePath(QStringLiteral("Data/Font/LiberationSerif-Regular.ttf")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // Comparing the count written proves the half really reached the file before it is read as
        // a font.
        QCOMPARE(cut.write(bytes.left(bytes.size() / 2)), bytes.size() / 2);
        cut.close();
        setResourceRoot(root.path());
        // The family is read while the temporary root is active, and the root is set back before
        // any check can end the slot.
        const QString family = fontFamily(fontPath(FontFile::Serif));
        setResourceRoot({});
        QVERIFY2(family.isEmpty(), qPrintable(family));
        // The whole file still registers.
        QCOMPARE(fontFamily(fontPath(FontFile::Serif)), QStringLiteral("Liberation Serif"));
    }

    void fontFamiliesOfTheShippedFiles() {
        // Each shipped file must register under the family that the substitutions rely on.
        QCOMPARE(fontFamily(fontPath(FontFile::WideSans)), QStringLiteral("DejaVu Sans"));
        QCOMPARE(fontFamily(fontPath(FontFile::SansBold)), QStringLiteral("Noto Sans"));
        QCOMPARE(fontFamily(fontPath(FontFile::Serif)), QStringLiteral("Liberation Serif"));
    }

    void substitutions_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family");
        QTest::newRow("Segoe UI Semibold")
            << QStringLiteral("Segoe UI Semibold") << true << QStringLiteral("Noto Sans");
        QTest::newRow("Segoe UI") << QStringLiteral("Segoe UI") << false
                                  << QStringLiteral("Noto Sans");
        QTest::newRow("Verdana") << QStringLiteral("Verdana") << false
                                 << QStringLiteral("DejaVu Sans");
        QTest::newRow("Verdana bold")
            << QStringLiteral("Verdana") << true << QStringLiteral("DejaVu Sans");
        QTest::newRow("Times New Roman")
            << QStringLiteral("Times New Roman") << false << QStringLiteral("Liberation Serif");
    }
    void substitutions() {
        QFETCH(QString, asked);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        // All three fonts are registered and the substitutions installed, so the family asked for
        // resolves to the shipped one.
        registerFont(FontFile::WideSans);
        registerFont(FontFile::SansBold);
        registerFont(FontFile::Serif);
        installFontSubstitutions();
        installFontSubstitutions(); // the windows may ask again; the lists must not grow
        // The first substitute must appear exactly once even after the second install.
        QCOMPARE(QFont::substitutes(asked).count(QFont::substitutes(asked).value(0)), 1);
        QFont font(asked);
        font.setBold(bold);
        // QFontInfo reports the font really matched, so the check covers both the family chosen
        // and whether bold was honoured.
        const QFontInfo info(font);
        QCOMPARE(info.family(), family);
        QCOMPARE(info.bold(), bold);
    }
};

// A full application rather than a GUI-less one, since the pixmaps and font lookups here need a
// QGuiApplication.
QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
