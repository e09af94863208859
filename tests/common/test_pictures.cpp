#include "common/resources.h"
#include "common/ui/keptpixels.h"
#include "common/ui/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace geo;

// Which file of a Data picture a window shows: the double-density variant only on a dense
// screen, and only when it keeps the picture's size in the window.
class TestPictures : public QObject {
    Q_OBJECT

    QTemporaryDir root;

    void write(const QString& name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(root.filePath(QStringLiteral("Data/Image/") + name)));
    }
    static QImage noise(QSize size, QImage::Format format) {
        QImage image(size, format);
        auto* random = QRandomGenerator::global();
        for (int y = 0; y < image.height(); ++y)
            random->fillRange(reinterpret_cast<quint32*>(image.scanLine(y)),
                              image.bytesPerLine() / 4);
        return image;
    }
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Keeps `image` as the pixels of the Data picture `name`, kept from its present bytes.
    void keep(const QString& name, const QImage& image) {
        const QString path = root.filePath(QStringLiteral("Data/Image/") + name);
        QFile kept(keptPixelsPath(path));
        QVERIFY(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(kept.write(encodeKeptPixels(image, bytesOf(path))) > 0);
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
        setResourceRoot(root.path());
    }
    void cleanupTestCase() { setResourceRoot({}); }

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
        QTest::newRow("between") << "\\Data\\Image\\Shape\\Globe.jpg" << 1.5 << QSize(40, 20)
                                 << 2.0;
        QTest::newRow("any letter case")
            << "\\data\\image\\shape\\GLOBE.JPG" << 2.0 << QSize(40, 20) << 2.0;
        QTest::newRow("variant of another size")
            << "\\Data\\Image\\Odd.jpg" << 2.0 << QSize(20, 10) << 1.0;
        QTest::newRow("no variant") << "\\Data\\Image\\Plain.jpg" << 2.0 << QSize(20, 10) << 1.0;
        QTest::newRow("variant alone") << "\\Data\\Image\\Lonely.jpg" << 2.0 << QSize() << 1.0;
    }
    void choice() {
        QFETCH(QString, path);
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        QFETCH(qreal, pixmapRatio);
        const QPixmap pixmap = loadDataPicture(path, ratio);
        QCOMPARE(pixmap.size(), pixels.isValid() ? pixels : QSize(0, 0));
        if (pixmap.isNull()) return;
        QCOMPARE(pixmap.devicePixelRatio(), pixmapRatio);
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(20, 10)); // the window sees no change
        // The background reader takes the same choice, its area in the window's units.
        const QPixmap background = readDataBackground(path, {20, 10}, ratio);
        QCOMPARE(background.size(), pixels);
        QCOMPARE(background.devicePixelRatio(), pixmapRatio);
        QCOMPARE(dataPictureFor(path, ratio).plain, resourcePath(path));
    }

    // Kept pixels come back exactly, for the file they were kept from only; cut or padded
    // ones, or ones claiming more pixels than allowed, come back as nothing.
    void keptPixelsRoundTrip_data() {
        QTest::addColumn<QImage>("image");
        QTest::newRow("colour") << noise({37, 11}, QImage::Format_RGB32);
        QTest::newRow("grey, rows padded") << noise({13, 5}, QImage::Format_Grayscale8);
    }
    void keptPixelsRoundTrip() {
        QFETCH(QImage, image);
        const QByteArray source = "the bytes of a picture file";
        const QByteArray kept = encodeKeptPixels(image, source);
        const auto read = [](QByteArray bytes, QByteArrayView from, qint64 maxPixels) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            return readKeptPixels(buffer, from, maxPixels);
        };
        const QImage back = read(kept, source, 1000);
        QCOMPARE(back.format(), image.format());
        QCOMPARE(back, image);
        QByteArray otherSource = source;
        otherSource[3] = 'X';
        QVERIFY(read(kept, otherSource, 1000).isNull());
        QVERIFY(read(kept, source + ' ', 1000).isNull());
        QVERIFY(read(kept.chopped(1), source, 1000).isNull());
        QVERIFY(read(kept + '\0', source, 1000).isNull());
        QVERIFY(read(kept.first(40), source, 1000).isNull());
        QVERIFY(read(kept, source, image.width() * image.height() - 1).isNull());
    }

    // A Data picture with kept pixels shows them in place of decoding the file, as long as
    // they were kept from its present bytes; the background reader takes them only where it
    // would read the picture at its own size.
    void keptPixelsStandForTheirFile() {
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Data/Image/Kept")));
        const QString name = QStringLiteral("Kept/Figure.jpg");
        const QString path = root.filePath(QStringLiteral("Data/Image/") + name);
        const QString relative = QStringLiteral("\\Data\\Image\\Kept\\Figure.jpg");
        write(name, {20, 10});
        // Pixels that are not the file's own show that the kept ones were read.
        const QImage kept = noise({20, 10}, QImage::Format_RGB32);
        keep(name, kept);
        QCOMPARE(loadDataPicture(relative, 1).toImage(), kept);
        QCOMPARE(readDataBackground(relative, {20, 10}, 1).toImage(), kept);
        QCOMPARE(readDataBackground(relative, {30, 40}, 1).toImage(), kept);
        QCOMPARE(readDataBackground(relative, {}, 1).toImage(), kept);
        // A smaller area takes the picture scaled to cover it, from the file.
        const QImage scaled = readDataBackground(relative, {10, 4}, 1).toImage();
        QCOMPARE(scaled.size(), QSize(10, 5));
        QCOMPARE(scaled, readBackground(path, {10, 4}).toImage());

        // The same picture saved again (other bytes): its own pixels, decoded.
        QImage green(20, 10, QImage::Format_RGB32);
        green.fill(Qt::green);
        QVERIFY(green.save(path, "PNG"));
        QCOMPARE(loadDataPicture(relative, 1).toImage(), QPixmap(path).toImage());
        QCOMPARE(readDataBackground(relative, {20, 10}, 1).toImage(),
                 readBackground(path, {20, 10}).toImage());
        QCOMPARE(QColor(loadDataPicture(relative, 1).toImage().pixel(3, 3)), QColor(Qt::green));
        // Damaged kept pixels: the file is decoded too.
        QFile damaged(keptPixelsPath(path));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(damaged.write("TGPIXEL1") == 8);
        damaged.close();
        QCOMPARE(QColor(loadDataPicture(relative, 1).toImage().pixel(3, 3)), QColor(Qt::green));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
