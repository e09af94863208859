#include "common/picturefiles.h"
#include "tests/shared/manyscans.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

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
};

QTEST_GUILESS_MAIN(TestPictureFiles)
#include "test_picturefiles.moc"
