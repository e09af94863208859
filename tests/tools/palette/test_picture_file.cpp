#include "tools/palette/picturefile.h"

#include "common/ui/pictures.h"
#include "tests/shared/files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace geo;
using namespace geo::palette;

Q_DECLARE_METATYPE(geo::PictureType)

namespace {

// A picture with a gradient, so that a crop at the wrong place shows.
QImage sample(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256 * 40 + y / 256 * 90) % 256));
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) qFatal("cannot encode %s", format);
    return data;
}

// Largest difference of one colour channel between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

} // namespace

class TestPictureFile : public QObject {
    Q_OBJECT
private slots:
    void encodeThenDecode_data() {
        QTest::addColumn<PictureType>("type");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("png") << PictureType::Png << 0;
        QTest::newRow("bmp") << PictureType::Bmp << 0;
        QTest::newRow("jpeg") << PictureType::Jpeg << 40; // smooth gradient, quality 90
    }
    void encodeThenDecode() {
        QFETCH(PictureType, type);
        QFETCH(int, tolerance);
        const QImage image = sample({120, 80});
        const QByteArray data = encodePicture(image, type, jpegQuality);
        QCOMPARE(wholePictureType(data), type);
        const auto back = decodeBoardPicture(data, {500, 500});
        QVERIFY(back);
        QCOMPARE(back->size(), image.size());
        QVERIFY(largestDifference(*back, image) <= tolerance);
    }

    void largePictureReadOnlyAsFarAsTheBoardReaches_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("jpeg") << QByteArray("jpeg");
        QTest::newRow("png") << QByteArray("png");
    }
    void largePictureReadOnlyAsFarAsTheBoardReaches() {
        QFETCH(QByteArray, format);
        const QByteArray data = encoded(sample({1600, 1200}), format);
        const auto part = decodeBoardPicture(data, {500, 300});
        QVERIFY(part);
        QCOMPARE(part->size(), QSize(500, 300));
        // The same pixels as the corner of the whole picture decoded.
        const QImage whole = QImage::fromData(data).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(largestDifference(*part, whole.copy(0, 0, 500, 300)), 0);
        // A capacity larger than the picture leaves it whole.
        QCOMPARE(decodeBoardPicture(data, {2000, 2000})->size(), whole.size());
    }

    void refusesWhatIsNoWholePicture_data() {
        QTest::addColumn<QByteArray>("data");
        const QImage image = sample({200, 150});
        for (const char* format : {"jpeg", "png", "bmp"}) {
            const QByteArray whole = encoded(image, format);
            for (int percent : {95, 60, 10})
                QTest::addRow("%s cut to %d%%", format, percent)
                    << whole.left(int(whole.size() * percent / 100));
        }
        QByteArray headerless = encoded(image, "png");
        headerless.replace(0, 8, "garbage!");
        QTest::newRow("png with a broken signature") << headerless;
        QByteArray scrambled = encoded(image, "png");
        for (int i = scrambled.indexOf("IDAT") + 8; i < scrambled.size() - 20; i += 7)
            scrambled[i] = char(scrambled[i] ^ 0x5A);
        QTest::newRow("png with scrambled data") << scrambled;
        // A whole 1 x 1 GIF, a picture the readers know but not one of the board's types.
        QTest::newRow("gif") << QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff"
                                           "\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00"
                                           "\x00\x02\x02\x44\x01\x00;",
                                           35);
        QTest::newRow("text") << QByteArray("hello");
        // A valid structure announcing 60000 x 60000 pixels: beyond the reader's limit.
        QByteArray huge = encoded(sample({4, 4}), "png");
        const int ihdr = huge.indexOf("IHDR") + 4;
        for (int i : {0, 4}) {
            huge[ihdr + i] = 0;
            huge[ihdr + i + 1] = 0;
            huge[ihdr + i + 2] = char(0xEA);
            huge[ihdr + i + 3] = 0x60;
        }
        QTest::newRow("png beyond the reader's limit") << huge;
    }
    void refusesWhatIsNoWholePicture() {
        QFETCH(QByteArray, data);
        QVERIFY(!decodeBoardPicture(data, {60000, 60000}));
    }

    // A progressive JPEG is decoded through a copy of all its coefficients. A header that
    // claims 11000 x 11000 pixels in three full-size colours asks for 726 MB before the
    // first scan is read, within the pixel limit: it is refused by the decoder's budget,
    // while a progressive photo of ordinary size reads as ever.
    void progressiveJpegBeyondTheDecoderBudgetIsRefused() {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        QVERIFY(writer.write(sample({1200, 900})));
        const auto ordinary = decodeBoardPicture(data, {2000, 2000});
        QVERIFY(ordinary);
        QCOMPARE(ordinary->size(), QSize(1200, 900));

        data.clear();
        buffer.seek(0);
        QVERIFY(writer.write(sample({64, 48})));
        const int frame = data.indexOf("\xff\xc2");
        QVERIFY(frame > 0);
        QCOMPARE(int(data[frame + 9]), 3);      // three colours, the first sampled 2 x 2
        for (int at : {frame + 5, frame + 7}) { // height, then width, big-endian
            data[at] = char(11000 >> 8);
            data[at + 1] = char(11000 & 0xff);
        }
        data[frame + 11] = 0x11; // every colour at full size
        QVERIFY(qint64(11000) * 11000 <= geo::maxPicturePixels);
        QVERIFY(!decodeBoardPicture(data, {1000, 1000}));
        QBuffer forged(&data);
        forged.open(QIODevice::ReadOnly);
        QVERIFY(geo::readBackgroundImage(&forged, {1000, 1000}).isNull());
    }

    void readsFilesAndRefusesMissingOnes() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.png"));
        QVERIFY(testing::writeAll(path, encodePicture(sample({30, 20}), PictureType::Png)));
        QCOMPARE(readBoardPicture(path, {100, 100})->size(), QSize(30, 20));
        QVERIFY(!readBoardPicture(dir.filePath(QStringLiteral("missing.png")), {100, 100}));
        QVERIFY(!readBoardPicture(dir.path(), {100, 100})); // a folder
    }
};

QTEST_GUILESS_MAIN(TestPictureFile)
#include "test_picture_file.moc"
