#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

// Folders that refuse what a save writes, for the length of a scope: one that takes no new
// file, and one on a file system that is full.

namespace testing {

// Makes a folder refuse new files, also for root when the file system allows an immutable
// folder; `refuses` tells whether that worked.
struct ReadOnlyFolder {
    QString path;
    bool immutable = false;
    bool refuses = false;

    explicit ReadOnlyFolder(const QString& folder) : path(folder) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        refuses = !canCreate();
        if (!refuses) { // root writes anyway
            immutable =
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
            refuses = !canCreate();
        }
    }
    ~ReadOnlyFolder() {
        if (immutable) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool canCreate() const {
        QFile probe(path + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly)) return false;
        probe.remove();
        return true;
    }
};

// A small memory file system mounted on an empty folder (which takes root). Files put there
// before fill() stay; fill() then takes every free byte with the file `fillerName`.
struct SmallDisk {
    static constexpr const char* fillerName = "filler";
    QString path;
    bool mounted = false;

    explicit SmallDisk(const QString& folder) : path(folder) {
        mounted =
            QDir(path).isEmpty() &&
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"), path}) == 0;
    }
    ~SmallDisk() {
        if (mounted) QProcess::execute(QStringLiteral("umount"), {path});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Writes until the file system is full; true when it ended full (a write was refused).
    bool fill() const {
        QFile filler(path + QLatin1Char('/') + QLatin1String(fillerName));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(512, 'f');
        for (int i = 0; i < 1024; ++i) // far more than the file system holds
            if (filler.write(block) != block.size()) return true;
        return false;
    }
};

} // namespace testing
