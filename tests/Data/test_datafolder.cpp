// The Data folder the build puts beside the executables: every file the program reads is
// there under its name, every picture loads at the size its window expects, and the fonts
// are the free families that stand in for the names.

#include "common/art/artwork.h"
#include "common/resources.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace geo;

namespace {

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

// JPEG leaves white a little off white.
bool nearWhite(QRgb pixel) {
    return qRed(pixel) > 244 && qGreen(pixel) > 244 && qBlue(pixel) > 244;
}

bool regionIsWhite(const QImage& image, const QRect& region) {
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (!nearWhite(image.pixel(x, y))) return false;
    return true;
}

int inkIn(const QImage& image, const QRect& region) {
    int ink = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (!nearWhite(image.pixel(x, y))) ++ink;
    return ink;
}

// The mean difference of the colour channels of two pictures of one size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// The languages the program is translated into ("de", "zh_CN").
QStringList languages() {
    return QString::fromLatin1(GEOMETRY_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

QImage load(const QString& relativePath) {
    const QString path = resourcePath(relativePath);
    return path.isEmpty() ? QImage() : QImage(path);
}

// The file patterns of the copyright file's stanzas, but the catch-all "*" of the
// program's own files.
QList<QRegularExpression> fontStanzaPatterns() {
    QFile file(QStringLiteral(GEOMETRY_COPYRIGHT_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QList<QRegularExpression> patterns;
    bool inFiles = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        QString value;
        if (line.startsWith(QLatin1String("Files:"))) {
            inFiles = true;
            value = line.mid(6);
        } else if (inFiles && line.startsWith(u' ')) {
            value = line;
        } else {
            inFiles = false;
            continue;
        }
        for (const QString& glob : value.split(u' ', Qt::SkipEmptyParts)) {
            if (glob == QLatin1String("*")) continue;
            QString pattern = QRegularExpression::escape(glob);
            pattern.replace(QLatin1String("\\*"), QLatin1String(".*"));
            pattern.replace(QLatin1String("\\?"), QLatin1String("."));
            patterns.append(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
        }
    }
    return patterns;
}

} // namespace

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
    void figurePictures_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"Triangle-Triangle", "Triangle-RightTriangle", "Triangle-EquilateralTriangle",
              "Quadrilateral-Rectangle", "Quadrilateral-Rhombus", "Quadrilateral-Square",
              "Quadrilateral-Trapezium", "Circle-Circle", "Circle-Sector", "Cuboid-Cuboid",
              "Cuboid-Cube", "Circular Cylinder", "Circular Cone", "Frustum of a Cone", "Globe"})
            QTest::newRow(name) << QString::fromLatin1(name);
        // The variant selection asks for the cuboid pictures with a small first letter.
        QTest::newRow("cuboid-Cuboid") << QStringLiteral("cuboid-Cuboid");
        QTest::newRow("cuboid-Cube") << QStringLiteral("cuboid-Cube");
    }
    void figurePictures() {
        QFETCH(QString, name);
        const QImage image = load(QStringLiteral("\\Data\\Image\\Shape\\%1.jpg").arg(name));
        QVERIFY2(!image.isNull(), qPrintable(name));
        QCOMPARE(image.size(), QSize(161, 153)); // 2415 x 2295 twips, the `pic` box
        // White ground up to the edges (the box is white), with a drawing in the middle.
        QVERIFY(regionIsWhite(image, QRect(0, 0, 161, 3)));
        QVERIFY(regionIsWhite(image, QRect(0, 150, 161, 3)));
        QVERIFY(inkIn(image, image.rect()) > image.width() * image.height() / 20);
        QVERIFY(distinctColours(image) > 50);
    }

    // The English sheets, and each language's in a folder of the language's beside them.
    void formulaSheets_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("heightTwips");
        QTest::addColumn<QString>("folder");
        const std::pair<const char*, int> sheets[] = {{"Triangle", 8385},
                                                      {"Quadrilateral", 10500},
                                                      {"Circle", 4200},
                                                      {"Cuboid", 3500},
                                                      {"Circular Cylinder", 3300},
                                                      {"Circular Cone", 6900},
                                                      {"Frustum of a Cone", 3300},
                                                      {"Globe", 2700}};
        for (const QString& language : QStringList{QString()} + languages())
            for (const auto& [family, height] : sheets)
                QTest::addRow("%s%s%s", family, language.isEmpty() ? "" : " ", qPrintable(language))
                    << QString::fromLatin1(family) << height
                    << (language.isEmpty() ? language : language + u'\\');
    }
    void formulaSheets() {
        QFETCH(QString, family);
        QFETCH(int, heightTwips);
        QFETCH(QString, folder);
        const QString sheet =
            QStringLiteral("\\Data\\Image\\Formula for\\%1Formula for %2").arg(folder, family);
        const QImage image = load(sheet + QStringLiteral(".jpg"));
        QVERIFY2(!image.isNull(), qPrintable(sheet));
        QVERIFY(!resourcePath(sheet + QStringLiteral(".txt")).isEmpty());
        QCOMPARE(image.size(), QSize(14325 / 15, qRound(heightTwips / 15.0)));
        // The family selector lies over the top-right corner: nothing of the sheet may hide
        // under it. Nothing may be cut off at the bottom edge either.
        QVERIFY(regionIsWhite(image, QRect(512, 3, 425, 25)));
        QVERIFY(regionIsWhite(image, QRect(0, image.height() - 3, image.width(), 3)));
        // Formulas below the title bar.
        QVERIFY(inkIn(image, QRect(0, 40, image.width(), image.height() - 40)) > 3000);
    }

    void otherPictures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // The background covers the whole main window, whose outer size is 9360 x 5895 twips.
        QTest::newRow("background")
            << QStringLiteral("\\Data\\Image\\LoadPicture.jpg") << QSize(624, 393);
        QTest::newRow("staff folded in")
            << QStringLiteral("\\Data\\Image\\cmd_staff_01.jpg") << QSize(16, 10);
        QTest::newRow("staff folded out")
            << QStringLiteral("\\Data\\Image\\cmd_staff_02.jpg") << QSize(16, 10);
    }
    void otherPictures() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image = load(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
        QVERIFY(distinctColours(image) > 8);
    }

    void staffIconsDiffer() {
        QVERIFY(load(QStringLiteral("\\Data\\Image\\cmd_staff_01.jpg")) !=
                load(QStringLiteral("\\Data\\Image\\cmd_staff_02.jpg")));
    }

    void backgroundIsQuiet() {
        // Dark text must stay readable everywhere: no pixel of the background is darker
        // than a pale tint.
        const QImage image = load(QStringLiteral("\\Data\\Image\\LoadPicture.jpg"));
        QVERIFY(!image.isNull());
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                darkest = qMin(darkest, qGray(image.pixel(x, y)));
        QVERIFY2(darkest > 190, qPrintable(QString::number(darkest)));
    }

    // Every picture has its double-density variant beside it: twice the pixels each way, and
    // the same drawing: scaled down, it matches the plain picture but for smoothing (within
    // 5 levels on average; two different figures lie 14 or more apart).
    void doubleDensityVariants() {
        const QString background = resourcePath(QStringLiteral("\\Data\\Image\\LoadPicture.jpg"));
        QVERIFY(!background.isEmpty());
        int plainCount = 0;
        QDirIterator files(QFileInfo(background).path(), {QStringLiteral("*.jpg")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(QLatin1String("@2x.jpg"))) continue;
            ++plainCount;
            const QImage plain(path);
            const QString densePath = path.chopped(4) + QLatin1String("@2x.jpg");
            const QImage dense(densePath);
            QVERIFY2(!dense.isNull(), qPrintable(densePath));
            QCOMPARE(dense.size(), plain.size() * 2);
            const double difference = meanDifference(
                dense.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), plain);
            QVERIFY2(difference < 6,
                     qPrintable(path + QLatin1String(": ") + QString::number(difference)));
        }
        // background, staff toggles, figures, and the sheets in English and in each language
        QCOMPARE(plainCount, 3 + 15 + 8 * (1 + languages().size()));
    }

    void fonts_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("family");
        QTest::newRow("DejaVuSans")
            << QStringLiteral("\\Data\\Font\\DejaVuSans.ttf") << QStringLiteral("DejaVu Sans");
        // The lookup ignores the case of letters.
        QTest::newRow("dejavusans")
            << QStringLiteral("\\Data\\Font\\dejavusans.ttf") << QStringLiteral("DejaVu Sans");
        QTest::newRow("NotoSans-Bold")
            << QStringLiteral("\\Data\\Font\\NotoSans-Bold.ttf") << QStringLiteral("Noto Sans");
        QTest::newRow("LiberationSerif-Regular")
            << QStringLiteral("\\Data\\Font\\LiberationSerif-Regular.ttf")
            << QStringLiteral("Liberation Serif");
    }
    void fonts() {
        QFETCH(QString, path);
        QFETCH(QString, family);
        const QString file = resourcePath(path);
        QVERIFY2(!file.isEmpty(), qPrintable(path));
        const int id = QFontDatabase::addApplicationFont(file);
        QVERIFY(id >= 0);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id).value(0), family);
    }

    // Fonts Debian ships are links to the font packages' files, never copies, and each link
    // bears the name of the font it leads to (none is named after another maker's font); a
    // font that only this program ships lies there once. The package's copyright file names
    // each one (and with it its licence) in a stanza of its own.
    void fontsAreLinkedAndLicensed() {
        const QString wideSans = resourcePath(art::fontPath(art::FontFile::WideSans));
        QVERIFY(!wideSans.isEmpty());
        const QList<QRegularExpression> licensed = fontStanzaPatterns();
        QVERIFY(!licensed.isEmpty());
        const QString fontRoot = QDir(QStringLiteral(GEOMETRY_FONT_ROOT)).canonicalPath();
        QSet<QByteArray> shipped;
        int fonts = 0;
        const QDir folder = QFileInfo(wideSans).dir();
        for (const QFileInfo& font : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
            const QString name = font.fileName();
            if (!name.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive) &&
                !name.endsWith(QLatin1String(".otf"), Qt::CaseInsensitive))
                continue;
            ++fonts;
            if (font.isSymLink()) {
                QVERIFY2(font.canonicalFilePath().startsWith(fontRoot + u'/'),
                         qPrintable(name + QLatin1String(" -> ") + font.canonicalFilePath()));
                QCOMPARE(name, QFileInfo(font.symLinkTarget()).fileName());
            } else {
                QFile file(font.filePath());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray digest =
                    QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
                QVERIFY2(!shipped.contains(digest), qPrintable(name + QLatin1String(" twice")));
                shipped.insert(digest);
            }
            const QString path = QLatin1String("Data/Font/") + name;
            QVERIFY2(
                std::any_of(licensed.begin(), licensed.end(),
                            [&](const QRegularExpression& p) { return p.match(path).hasMatch(); }),
                qPrintable(name + QLatin1String(" is not in the copyright file")));
        }
        QVERIFY(fonts > 0);
    }
};

QTEST_MAIN(TestDataFolder)
#include "test_datafolder.moc"
