/*
 * Checks which file a window shows for a Data picture, using a temporary Data/Image tree of red
 * JPEGs, each plain picture beside an "@2x" double-density variant. `initTestCase` writes the
 * files and points the resource root at them. `cleanupTestCase` clears the root. The slots then
 * check variant naming and the choice that `loadDataPicture`, `readDataBackground` and
 * `dataPictureFor` make for each screen ratio.
 */
#include "common/resources.h"
#include "common/ui/pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace geo;

// Which file of a Data picture a window shows: the double-density variant only on a dense
// screen, and only when it keeps the picture's size in the window.
class TestPictures : public QObject {
    Q_OBJECT

    QTemporaryDir root;

    // A failing `QVERIFY` here returns from this helper only, but the failure is still recorded
    // against `initTestCase`.
    void write(const QString& name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(root.filePath(QStringLiteral("Data/Image/") + name)));
    }

private slots:
    void initTestCase() {
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Data/Image/Shape")));
        write(QStringLiteral("Shape/Globe.jpg"), {20, 10});
        write(QStringLiteral("Shape/Globe@2x.jpg"), {40, 20});
        write(QStringLiteral("Odd.jpg"), {20, 10});
        write(QStringLiteral("Odd@2x.jpg"), {40, 21}); // not twice the plain picture
        write(QStringLiteral("Plain.jpg"), {20, 10});
        write(QStringLiteral("Lonely@2x.jpg"), {40, 20}); // a variant without its picture
        // Set only after every file exists, so the lookups below find them.
        setResourceRoot(root.path());
    }
    void cleanupTestCase() { setResourceRoot({}); }

    // "@2x" goes before the last dot of the file name only. A dot in a folder name is skipped, so
    // "Data/a.b/Image" gets the suffix at its end. Backslashes are kept as they were.
    void variantNames_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("variant");
        QTest::newRow("folders") << "\\Data\\Image\\Shape\\Globe.jpg"
                                 << "\\Data\\Image\\Shape\\Globe@2x.jpg";
        QTest::newRow("spaces and dots") << "Data/Formula for/Frustum of a Cone.v2.jpg"
                                         << "Data/Formula for/Frustum of a Cone.v2@2x.jpg";
        QTest::newRow("no extension") << "Data/a.b/Image"
                                      << "Data/a.b/Image@2x";
    }
    void variantNames() {
        QFETCH(QString, path);
        QFETCH(QString, variant);
        QCOMPARE(doubleDensityName(path), variant);
    }

    void choice_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels"); // of the pixmap; empty for none
        QTest::addColumn<qreal>("pixmapRatio");
        QTest::newRow("plain screen")
            << "\\Data\\Image\\Shape\\Globe.jpg" << 1.0 << QSize(20, 10) << 1.0;
        QTest::newRow("dense screen")
            << "\\Data\\Image\\Shape\\Globe.jpg" << 2.0 << QSize(40, 20) << 2.0;
        // A ratio of 1.5 still takes the variant at 40 x 20 with a pixmap ratio of 2, not the
        // screen's 1.5.
        QTest::newRow("between") << "\\Data\\Image\\Shape\\Globe.jpg" << 1.5 << QSize(40, 20)
                                 << 2.0;
        QTest::newRow("any letter case")
            << "\\data\\image\\shape\\GLOBE.JPG" << 2.0 << QSize(40, 20) << 2.0;
        // The variant is 40 x 21, not twice the plain picture, so the plain one is shown at ratio
        // 1.
        QTest::newRow("variant of another size")
            << "\\Data\\Image\\Odd.jpg" << 2.0 << QSize(20, 10) << 1.0;
        QTest::newRow("no variant") << "\\Data\\Image\\Plain.jpg" << 2.0 << QSize(20, 10) << 1.0;
        // With no plain picture, the variant alone is not used and nothing loads.
        QTest::newRow("variant alone") << "\\Data\\Image\\Lonely.jpg" << 2.0 << QSize() << 1.0;
    }
    void choice() {
        QFETCH(QString, path);
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        QFETCH(qreal, pixmapRatio);
        const QPixmap pixmap = loadDataPicture(path, ratio);
        // A null pixmap reports 0 x 0 while an empty `QSize` is -1 x -1, so the empty expectation
        // is mapped to 0 x 0.
        QCOMPARE(pixmap.size(), pixels.isValid() ? pixels : QSize(0, 0));
        if (pixmap.isNull()) return;
        QCOMPARE(pixmap.devicePixelRatio(), pixmapRatio);
        // 40 x 20 at ratio 2 gives 20 x 10 units, the same as the plain picture at ratio 1.
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(20, 10)); // the window sees no change
        // The background reader takes the same choice, its area in the window's units.
        const QPixmap background = readDataBackground(path, {20, 10}, ratio);
        QCOMPARE(background.size(), pixels);
        QCOMPARE(background.devicePixelRatio(), pixmapRatio);
        // `plain` always names the plain file, resolved as `resourcePath` resolves it, even when
        // the variant is the one shown.
        QCOMPARE(dataPictureFor(path, ratio).plain, resourcePath(path));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
