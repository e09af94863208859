#include "common/wholefile.h"
#include "tests/shared/files.h"
#include "tests/shared/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using geo::writeFileWhole;
using testing::readAll;
using testing::writeAll;

class TestWholeFile : public QObject {
    Q_OBJECT

private slots:
    void replacesTheFileWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        QVERIFY(writeAll(path, QByteArray(1000, 'x')));
        QString error;
        QVERIFY(writeFileWhole(path, "short", &error));
        QCOMPARE(readAll(path), QByteArray("short"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("a.txt")});
    }

    void failuresLeaveEverythingAndSayWhy() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        QVERIFY(writeAll(path, "kept"));
        QString error;
        QVERIFY(!writeFileWhole(dir.filePath(QStringLiteral("no/such/folder.txt")), "x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
        error.clear();
        QVERIFY(!writeFileWhole(dir.filePath(QStringLiteral("folder.txt")), "x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder.txt"))).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("a.txt")});
        QCOMPARE(readAll(path), QByteArray("kept"));
    }

    // A few bytes fit the write buffer, so only the flush meets the full disk.
    void fullDiskKeepsTheOldFile() {
        QTemporaryDir dir;
        testing::SmallDisk disk(dir.path());
        if (!disk.mounted) QSKIP("no small file system can be mounted (it takes root)");
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        QVERIFY(writeAll(path, "the old text"));
        QVERIFY(disk.fill());
        QString error;
        QVERIFY(!writeFileWhole(path, "new", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), QByteArray("the old text"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("a.txt"), QLatin1String(disk.fillerName)}));
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "test_wholefile.moc"
