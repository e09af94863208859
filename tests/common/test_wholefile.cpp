#include "common/wholefile.h"
#include "tests/shared/diskfault.h"
#include "tests/shared/files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace geo;
using testing::DiskFault;
using testing::readAll;
using testing::writeAll;

namespace {

// The files of a folder, hidden ones too: a save leaves no stray file behind.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

struct stat statOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

} // namespace

class TestWholeFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // The temporary folder of this test alone: other tests that run beside it write into the
    // system's, and what a save leaves there must be told apart from theirs.
    std::unique_ptr<QTemporaryDir> temporaryFolder;
    QString path(const char* name) const { return dir->filePath(QLatin1String(name)); }

private slots:
    void initTestCase() {
        temporaryFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(temporaryFolder->isValid());
        qputenv("TMPDIR", QFile::encodeName(temporaryFolder->path()));
        QCOMPARE(QDir::tempPath(), QDir(temporaryFolder->path()).canonicalPath());
    }
    // A limit far beyond the data costs nothing: what is read is what the device holds, and
    // one byte past a smaller limit shows that there was more.
    void readUpToStopsAtTheEndOrPastTheLimit() {
        QByteArray data(100 * 1024 + 7, 'x');
        QBuffer buffer(&data);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(geo::readUpTo(buffer, qint64(1) << 40).size(), data.size());
        QVERIFY(buffer.seek(0));
        QCOMPARE(geo::readUpTo(buffer, 70000).size(), 70001);
        QVERIFY(buffer.seek(0));
        QCOMPARE(geo::readUpTo(buffer, data.size()), data);
    }

    void init() { dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { dir.reset(); }

    // What each kind of name reads as. Nothing here may wait: a pipe with no writer and an
    // endless device are refused without a read.
    void reading_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileRead::Status>("status");
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("a file")           << "file"          << FileRead::Status::Read       << QString();
        QTest::newRow("a link to it")     << "link"          << FileRead::Status::Read       << QString();
        QTest::newRow("missing")          << "missing"       << FileRead::Status::Unreadable << "No such file or directory";
        QTest::newRow("a pipe")           << "fifo"          << FileRead::Status::NotRegular << "it is a pipe, not a file";
        QTest::newRow("a folder")         << "folder"        << FileRead::Status::NotRegular << "it is a folder, not a file";
        QTest::newRow("/dev/zero")        << "/dev/zero"     << FileRead::Status::NotRegular << "it is a device, not a file";
        QTest::newRow("a link to a device") << "zero"        << FileRead::Status::NotRegular << "it is a device, not a file";
        QTest::newRow("too large")        << "large"         << FileRead::Status::TooLarge   << "it is larger than 1 MB";
        // Files of /proc say they are empty and then give more.
        QTest::newRow("growing")          << "/proc/self/maps" << FileRead::Status::TooLarge << "it is larger than 1 MB";
        // clang-format on
    }
    void reading() {
        QFETCH(QString, name);
        QFETCH(FileRead::Status, status);
        QVERIFY(writeAll(path("file"), "contents"));
        QVERIFY(QFile::link(path("file"), path("link")));
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder")));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path("zero")));
        QVERIFY(writeAll(path("large"), QByteArray((1 << 20) + 1, 'x')));
        // A small limit for the file of /proc, which holds far less than a megabyte.
        const qint64 limit = name.startsWith(u'/') && name != u"/dev/zero" ? 16 : 1 << 20;
        const FileRead read =
            readFileWhole(name.startsWith(u'/') ? name : dir->filePath(name), limit);
        QCOMPARE(read.status, status);
        if (status == FileRead::Status::Read) QCOMPARE(read.bytes, QByteArray("contents"));
        if (name == u"/proc/self/maps") return; // the reason names the small limit
        QTEST(read.reason, "reason");
    }

    // Which way a file is saved, seen from what stays of it: its other names, its mode, a
    // link to it, and anything that is no file.
    void savingKeepsWhatTheFileIs() {
        const QString plain = path("plain.txt");
        QVERIFY(writeAll(plain, QByteArray(1000, 'x')));
        QVERIFY(QFile::setPermissions(plain, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadOther));
        QString error;
        QVERIFY(writeFileWhole(plain, "short", &error));
        QCOMPARE(readAll(plain), QByteArray("short"));
        QCOMPARE(statOf(plain).st_mode & 0777, mode_t(0604));

        // Hard links: every name shows the new text, and no stray file stays.
        const QString linked = path("linked.txt");
        QVERIFY(writeAll(linked, "old text, rather longer than the new one"));
        QCOMPARE(::link(QFile::encodeName(linked).constData(),
                        QFile::encodeName(path("other-name.txt")).constData()),
                 0);
        const ino_t inode = statOf(linked).st_ino;
        QVERIFY(writeFileWhole(linked, "new", &error));
        QCOMPARE(readAll(path("other-name.txt")), QByteArray("new"));
        QCOMPARE(statOf(linked).st_ino, inode);

        // A symbolic link stays a link to the saved file.
        QVERIFY(QFile::link(plain, path("shortcut.txt")));
        QVERIFY(writeFileWhole(path("shortcut.txt"), "through the link", &error));
        QVERIFY(S_ISLNK(statOf(path("shortcut.txt")).st_mode));
        QCOMPARE(readAll(plain), QByteArray("through the link"));

        QCOMPARE(filesIn(dir->path()),
                 (QStringList{"linked.txt", "other-name.txt", "plain.txt", "shortcut.txt"}));

        // A pipe and a device are refused as they are, and said to be what they are.
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
        QVERIFY(!writeFileWhole(path("fifo"), "x", &error));
        QCOMPARE(error, QStringLiteral("it is a pipe, not a file"));
        QVERIFY(S_ISFIFO(statOf(path("fifo")).st_mode));
        QVERIFY(!writeFileWhole(QStringLiteral("/dev/null"), "x", &error));
        QCOMPARE(error, QStringLiteral("it is a device, not a file"));
        QVERIFY(S_ISCHR(statOf(QStringLiteral("/dev/null")).st_mode));
    }

    // Another user's file keeps its owner: it is written in place.
    void anotherUsersFileKeepsItsOwner() {
        if (::geteuid() != 0) QSKIP("only root can give a file to another user");
        const QString theirs = path("theirs.txt");
        QVERIFY(writeAll(theirs, "their text"));
        QCOMPARE(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
        QString error;
        QVERIFY2(writeFileWhole(theirs, "saved by root", &error), qPrintable(error));
        QCOMPARE(readAll(theirs), QByteArray("saved by root"));
        QCOMPARE(statOf(theirs).st_uid, uid_t(65534));
        QCOMPARE(statOf(theirs).st_gid, gid_t(65534));
    }

    // What the disk refuses, through the stand-in for a full or read-only disk: the old file
    // stays whole and nothing is left beside it; a folder that takes no new file still lets
    // its files be saved in place.
    void disks_data() {
        QTest::addColumn<DiskFault::Kind>("fault");
        QTest::addColumn<bool>("linked"); // the file has a second name: saved in place
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("error");
        // clang-format off
        QTest::newRow("full")                   << DiskFault::Kind::Full              << false << false << "No space left on device";
        QTest::newRow("full, in place")         << DiskFault::Kind::Full              << true  << false << "No space left on device";
        QTest::newRow("read-only")              << DiskFault::Kind::ReadOnly          << false << false << "Read-only file system";
        QTest::newRow("read-only, in place")    << DiskFault::Kind::ReadOnly          << true  << false << "Read-only file system";
        QTest::newRow("folder takes no file")   << DiskFault::Kind::FolderTakesNoFile << false << true  << QString();
        QTest::newRow("no file, in place")      << DiskFault::Kind::FolderTakesNoFile << true  << true  << QString();
        // clang-format on
    }
    void disks() {
        QFETCH(DiskFault::Kind, fault);
        QFETCH(bool, linked);
        QFETCH(bool, saved);
        const QString folder = path("disk");
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/a.txt");
        const QByteArray old("the old text");
        QVERIFY(writeAll(target, old));
        if (linked)
            QVERIFY(::link(QFile::encodeName(target).constData(),
                           QFile::encodeName(folder + QStringLiteral("/b.txt")).constData()) == 0);
        const QStringList before = filesIn(folder);
        const QStringList temporary = filesIn(QDir::tempPath());
        // Longer than the old text: a full disk lets the first bytes over the old ones.
        const QByteArray text("the new text, longer than the old one");
        QString error;
        {
            DiskFault disk(fault, folder);
            QCOMPARE(writeFileWhole(target, text, &error), saved);
        }
        QTEST(error, "error");
        QCOMPARE(readAll(target), saved ? text : old);
        QCOMPARE(filesIn(folder), before);
        QCOMPARE(filesIn(QDir::tempPath()), temporary);
        // A new file where new files are refused.
        if (fault != DiskFault::Kind::Full) {
            DiskFault disk(fault, folder);
            QVERIFY(!writeFileWhole(folder + QStringLiteral("/new.txt"), text, &error));
            QCOMPARE(filesIn(folder), before);
        }
    }

    // A save follows every link to the file at the end of the chain and writes that file:
    // a relative link is read from the folder of the link that holds it, a link to no file
    // makes the file it names, and a loop is refused. Every link stays as it was.
    void savingThroughLinks_data() {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("file"); // the file that takes the text; empty: refused
        QTest::addColumn<QString>("error");
        // clang-format off
        QTest::newRow("a chain")             << "l1.txt"      << "real.txt" << QString();
        QTest::newRow("from a subfolder")    << "up.txt"      << "real.txt" << QString();
        QTest::newRow("an absolute link")    << "abs.txt"     << "real.txt" << QString();
        QTest::newRow("to a file not there") << "d1.txt"      << "made.txt" << QString();
        QTest::newRow("a loop")              << "loop1.txt"   << QString()  << "Too many levels of symbolic links";
        // clang-format on
    }
    void savingThroughLinks() {
        QFETCH(QString, saved);
        QFETCH(QString, file);
        QVERIFY(writeAll(path("real.txt"), "old"));
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("sub")));
        const QList<std::pair<const char*, QString>> links = {
            {"l2.txt", "real.txt"},        {"l1.txt", "l2.txt"},
            {"sub/back.txt", "../l1.txt"}, // from the subfolder, not from the link to it
            {"up.txt", "sub/back.txt"},    {"abs.txt", path("l2.txt")},
            {"d2.txt", "made.txt"},        {"d1.txt", "d2.txt"},
            {"loop1.txt", "loop2.txt"},    {"loop2.txt", "loop1.txt"},
        };
        for (const auto& [name, target] : links)
            QCOMPARE(::symlink(QFile::encodeName(target).constData(),
                               QFile::encodeName(path(name)).constData()),
                     0);
        QStringList before = filesIn(dir->path());
        QString error;
        QCOMPARE(writeFileWhole(path(saved.toUtf8().constData()), "new", &error), !file.isEmpty());
        QTEST(error, "error");
        for (const auto& [name, target] : links) {
            char text[4096];
            const ssize_t length =
                ::readlink(QFile::encodeName(path(name)).constData(), text, sizeof text);
            QCOMPARE(QFile::decodeName(QByteArray(text, length < 0 ? 0 : length)), target);
        }
        QCOMPARE(readAll(path("real.txt")), QByteArray(file == u"real.txt" ? "new" : "old"));
        if (file == u"made.txt") {
            QCOMPARE(readAll(path("made.txt")), QByteArray("new"));
            before += QStringLiteral("made.txt");
            before.sort();
        }
        QCOMPARE(filesIn(dir->path()), before);
        QCOMPARE(filesIn(path("sub")), QStringList{QStringLiteral("back.txt")});
    }

    // Names as long as a folder takes (255 bytes) are saved new, again, and in place (with
    // a second name); the save's own files beside them must not be longer.
    void longNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("255 bytes") << QString(251, u'n') + QStringLiteral(".txt");
        QTest::newRow("255 bytes, two a letter")
            << QString(125, u'\u00e9') + QStringLiteral("x.txt");
    }
    void longNames() {
        QFETCH(QString, name);
        QCOMPARE(QFile::encodeName(name).size(), 255);
        const QString file = dir->filePath(name);
        const QStringList temporary = filesIn(QDir::tempPath());
        QString error;
        QVERIFY2(writeFileWhole(file, "first", &error), qPrintable(error));
        QVERIFY2(writeFileWhole(file, "second", &error), qPrintable(error));
        QCOMPARE(readAll(file), QByteArray("second"));
        QCOMPARE(filesIn(dir->path()), QStringList{name});
        QCOMPARE(::link(QFile::encodeName(file).constData(),
                        QFile::encodeName(path("other.txt")).constData()),
                 0);
        QVERIFY2(writeFileWhole(file, "in place", &error), qPrintable(error));
        QCOMPARE(readAll(path("other.txt")), QByteArray("in place"));
        QStringList both{name, QStringLiteral("other.txt")};
        both.sort();
        QCOMPARE(filesIn(dir->path()), both);
        QCOMPARE(filesIn(QDir::tempPath()), temporary);
    }

    // The files of the running system's own file systems (/proc, /sys) are no files on a
    // disk: they are refused before a byte is written, and nothing is left anywhere.
    void systemFilesAreRefused_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("a file of /proc") << QStringLiteral("/proc/self/oom_score_adj");
        QTest::newRow("a new file in /proc") << QStringLiteral("/proc/self/new.txt");
        QTest::newRow("a new file in /sys") << QStringLiteral("/sys/kernel/new.txt");
    }
    void systemFilesAreRefused() {
        QFETCH(QString, target);
        if (!QFileInfo::exists(QFileInfo(target).path())) QSKIP("no such file system here");
        const QByteArray old = readAll(target);
        const QStringList temporary = filesIn(QDir::tempPath());
        QString error;
        QVERIFY(!writeFileWhole(target, "500", &error));
        QCOMPARE(error, QStringLiteral("it is a file of the running system, not a file on a disk"));
        QCOMPARE(readAll(target), old);
        QCOMPARE(filesIn(QDir::tempPath()), temporary);
    }

    void failuresLeaveEverythingAndSayWhy() {
        QVERIFY(writeAll(path("a.txt"), "kept"));
        QString error;
        QVERIFY(!writeFileWhole(path("no/such/folder.txt"), "x", &error));
        QCOMPARE(error, QStringLiteral("No such file or directory"));
        // A file its owner made read-only is not replaced.
        QVERIFY(QFile::setPermissions(path("a.txt"), QFileDevice::ReadOwner));
        if (::geteuid() != 0) {
            QVERIFY(!writeFileWhole(path("a.txt"), "x", &error));
            QCOMPARE(error, QStringLiteral("Permission denied"));
        }
        QCOMPARE(filesIn(dir->path()), QStringList{QStringLiteral("a.txt")});
        QCOMPARE(readAll(path("a.txt")), QByteArray("kept"));
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "test_wholefile.moc"
