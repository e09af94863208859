#include "common/picturefiles.h"
#include "tests/shared/manyscans.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

// The picture-file rules every window shares: the filter, the type and name a save takes,
// and where the dialogs start.

using namespace geo;

Q_DECLARE_METATYPE(geo::PictureType)

class TestPictureFiles : public QObject {
    Q_OBJECT

private slots:
    void filterEntries() {
        QCOMPARE(pictureFilter(), QStringLiteral("JPEG (*.jpg);;BMP (*.bmp);;PNG (*.png)"));
        const QStringList entries = pictureFilter().split(QStringLiteral(";;"));
        QCOMPARE(typeOfFilter(entries[0]), PictureType::Jpeg);
        QCOMPARE(typeOfFilter(entries[1]), PictureType::Bmp);
        QCOMPARE(typeOfFilter(entries[2]), PictureType::Png);
        QVERIFY(!typeOfFilter(QStringLiteral("All files (*)")));
        QCOMPARE(QByteArray(formatName(PictureType::Jpeg)), QByteArray("jpeg"));
    }

    void targets_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filter"); // the file type chosen in the dialog
        QTest::addColumn<QString>("path");
        QTest::addColumn<PictureType>("type");
        const auto jpg = PictureType::Jpeg, bmp = PictureType::Bmp, png = PictureType::Png;
        // clang-format off
        QTest::newRow("cancel")           << QString()     << "PNG (*.png)"  << QString()        << jpg;
        QTest::newRow("jpg")              << "/t/a.jpg"    << ""             << "/t/a.jpg"       << jpg;
        QTest::newRow("extension wins")   << "/t/a.JPG"    << "PNG (*.png)"  << "/t/a.JPG"       << jpg;
        QTest::newRow("jpeg")             << "/t/a.jpeg"   << "BMP (*.bmp)"  << "/t/a.jpeg"      << jpg;
        QTest::newRow("bmp")              << "/t/a.bmp"    << "JPEG (*.jpg)" << "/t/a.bmp"       << bmp;
        QTest::newRow("mixed case")       << "/t/a.Png"    << ""             << "/t/a.Png"       << png;
        QTest::newRow("none, no filter")  << "/t/a"        << ""             << "/t/a.jpg"       << jpg;
        QTest::newRow("none, BMP")        << "/t/a"        << "BMP (*.bmp)"  << "/t/a.bmp"       << bmp;
        QTest::newRow("none, PNG")        << "/t/a"        << "PNG (*.png)"  << "/t/a.png"       << png;
        QTest::newRow("trailing dot")     << "/t/a."       << "PNG (*.png)"  << "/t/a.png"       << png;
        QTest::newRow("other extension")  << "/t/a.gif"    << "BMP (*.bmp)"  << "/t/a.gif.bmp"   << bmp;
        QTest::newRow("dotted folder")    << "/t.png/a"    << ""             << "/t.png/a.jpg"   << jpg;
        // clang-format on
    }
    void targets() {
        QFETCH(QString, chosen);
        QFETCH(QString, filter);
        const PictureTarget target = pictureTarget(chosen, filter);
        QTEST(target.path, "path");
        if (!target.path.isEmpty()) QTEST(target.type, "type");
    }

    // An installed program (no Data folder beside it) never offers its own folder, even to
    // a user who may write there.
    void startFolders() {
        QTemporaryDir program;
        const QString user = QDir::tempPath();
        QCOMPARE(dialogStartFolder(program.path(), user), user);
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("Data")));
        QCOMPARE(dialogStartFolder(program.path(), user), program.path());
        const QString gone = program.filePath(QStringLiteral("gone"));
        QCOMPARE(dialogStartFolder(gone, user), user);
        QCOMPARE(dialogStartFolder(gone, program.filePath(QStringLiteral("no-pictures"))),
                 QDir::homePath());
    }

    void scanCounts() {
        QCOMPARE(jpegScanCount(QByteArray("not a picture")), 0);
        for (int scans : {1, maxJpegScans, maxJpegScans + 1, 3000}) {
            const QByteArray jpeg = testing::manyScanJpeg(scans);
            QCOMPARE(jpegScanCount(jpeg), scans);
            QCOMPARE(withinDecodingWork(jpeg), scans <= maxJpegScans);
        }
    }

    // A JPEG is read only when its data can hold the pixels its frame header claims: at
    // least a bit for each 8 x 8 block.
    void jpegPixelsHeld() {
        const QByteArray whole = testing::manyScanJpeg(1); // 1736 x 1208 in 4 KiB
        QVERIFY(jpegHoldsItsPixels(whole));
        QVERIFY(withinDecodingWork(whole));
        const int frame = whole.indexOf("\xFF\xC2");
        QVERIFY(frame > 0);
        QByteArray forged = whole;
        forged[frame + 5] = forged[frame + 7] = char(11000 >> 8); // 11000 x 11000
        forged[frame + 6] = forged[frame + 8] = char(11000 & 0xFF);
        QVERIFY(!jpegHoldsItsPixels(forged));
        QVERIFY(!withinDecodingWork(forged));
        // Fill bytes before a marker and stray bytes between segments are passed over as
        // the decoder passes over them; a cut header is left to the decoder.
        QVERIFY(!jpegHoldsItsPixels(forged.left(2) + "\xFF\xFF" + forged.mid(2)));
        QVERIFY(!jpegHoldsItsPixels(forged.left(frame) + "\x12\xFF\x00" + forged.mid(frame)));
        QVERIFY(jpegHoldsItsPixels(forged.left(frame + 6)));
    }

    // A BMP is read only when its file can hold the pixels its header claims.
    void bmpPixelsHeld_data() {
        QTest::addColumn<QByteArray>("bmp");
        QTest::addColumn<bool>("held");
        // A file header and an information header, then `pixelBytes` bytes of pixels.
        const auto bmp = [](qint32 width, qint32 height, quint16 bits, quint32 compression,
                            qsizetype pixelBytes) {
            QByteArray bytes(54, '\0');
            const auto put = [&](int at, quint32 value, int size) {
                for (int i = 0; i < size; ++i)
                    bytes[at + i] = char(value >> (8 * i) & 0xFF);
            };
            bytes[0] = 'B', bytes[1] = 'M';
            put(2, quint32(54 + pixelBytes), 4);
            put(10, 54, 4);
            put(14, 40, 4);
            put(18, quint32(width), 4);
            put(22, quint32(height), 4);
            put(26, 1, 2);
            put(28, bits, 2);
            put(30, compression, 4);
            return bytes + QByteArray(pixelBytes, '\x7f');
        };
        // 8 pixels of 24 bits: 24 bytes a row; 33 of 8 bits: 36 with the padding.
        QTest::newRow("whole") << bmp(8, 2000, 24, 0, 24 * 2000) << true;
        QTest::newRow("padded rows") << bmp(33, 17, 8, 0, 36 * 17) << true;
        QTest::newRow("one bit") << bmp(70, 9, 1, 0, 12 * 9) << true;
        QTest::newRow("top-down") << bmp(8, -2000, 24, 0, 24 * 2000) << true;
        QTest::newRow("half its rows") << bmp(8, 2000, 24, 0, 24 * 1000) << false;
        QTest::newRow("forged height") << bmp(2048, 36102, 24, 0, 8) << false;
        const qint32 most = std::numeric_limits<qint32>::max();
        QTest::newRow("largest sizes") << bmp(most, most, 32, 3, 8) << false;
        QTest::newRow("run-length") << bmp(1000, 1000, 8, 1, 8000) << true;
        QTest::newRow("run-length, forged") << bmp(2048, 36102, 8, 1, 8) << false;
        QTest::newRow("no BMP") << QByteArray("BM") << true;
        // An information header of a size the reader does not know as a Windows one is read
        // as the old header: signed 16-bit sizes at 18 and 20, the bits at 24. A 96-byte file
        // claiming 8966 x -9472 pixels that way would be decoded at 340 MB.
        const auto oldBmp = [&](quint32 headerSize, qint16 width, qint16 height,
                                qsizetype pixelBytes) {
            QByteArray bytes = bmp(0, 0, 0, 0, pixelBytes);
            const auto put16 = [&](int at, quint16 value) {
                bytes[at] = char(value & 0xFF), bytes[at + 1] = char(value >> 8);
            };
            put16(14, quint16(headerSize)), put16(16, quint16(headerSize >> 16));
            put16(18, quint16(width)), put16(20, quint16(height));
            put16(22, 1), put16(24, 24);
            return bytes;
        };
        QTest::newRow("old header, top-down") << oldBmp(12, 8, -20, 24 * 20) << true;
        QTest::newRow("old header, forged") << oldBmp(12, 8966, -9472, 42) << false;
        QTest::newRow("unknown header, forged") << oldBmp(8, 8966, -9472, 42) << false;
        QTest::newRow("huge header size, forged") << oldBmp(0x30000075, 29766, -2305, 42) << false;
    }
    void bmpPixelsHeld() {
        QFETCH(QByteArray, bmp);
        QFETCH(bool, held);
        QCOMPARE(bmpHoldsItsPixels(bmp), held);
        QCOMPARE(withinDecodingWork(bmp), held);
    }
};

QTEST_GUILESS_MAIN(TestPictureFiles)
#include "test_picturefiles.moc"
