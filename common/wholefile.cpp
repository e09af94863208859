#include "common/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace geo {
namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QCoreApplication::translate("WholeFile", "it is a folder, not a file");
    if (S_ISFIFO(mode)) return QCoreApplication::translate("WholeFile", "it is a pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("WholeFile", "it is a device, not a file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("WholeFile", "it is a socket, not a file");
    return QCoreApplication::translate("WholeFile", "it is not a regular file");
}

// File systems of the kernel's own that <linux/magic.h> leaves out.
constexpr std::uint32_t configfsMagic = 0x62656570;
constexpr std::uint32_t fuseControlMagic = 0x65735543;
constexpr std::uint32_t messageQueueMagic = 0x19800202;

SaveCalls systemCalls;
SaveCalls* currentCalls = &systemCalls;

// A file open for a save, closed when it goes out of scope.
class Handle {
public:
    Handle() = default;
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // Opens `path` with `flags`; false with errno set on failure.
    bool open(const QString& path, int flags, mode_t mode = 0666) {
        fd_ = currentCalls->open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode);
        return fd_ >= 0;
    }
    int fd() const { return fd_; }

    // Writes all of `bytes` at `offset`; false with errno set on failure.
    bool writeAt(const QByteArray& bytes, off_t offset) {
        const char* p = bytes.constData();
        qint64 left = bytes.size();
        while (left > 0) {
            const ssize_t written = currentCalls->pwrite(fd_, p, size_t(left), offset);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return written == 0 ? failWith(EIO) : false;
            p += written;
            left -= written;
            offset += written;
        }
        return true;
    }
    bool truncate(off_t size) { return ::ftruncate(fd_, size) == 0; }
    bool sync() { return ::fsync(fd_) == 0; }
    bool close() {
        if (fd_ < 0) return true;
        const int result = currentCalls->close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    static bool failWith(int error) {
        errno = error;
        return false;
    }

    int fd_ = -1;
};

// The folder part of `path` as written, ".." and links left for the system to follow: a
// link's relative target is read from the folder that holds the link, which a path made
// clean by its text (QDir::cleanPath) may not name.
QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// The longest name `folder` takes, in bytes.
qsizetype longestName(const QByteArray& folder) {
    const long most = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return most > 0 ? qsizetype(most) : qsizetype(NAME_MAX);
}

// Makes a new hidden file in `folder` (".", the stem, the tag, then random letters and
// digits) that no other file has, opened for writing with `mode`: as mkstemp(3) does, but
// through the save's calls. The stem is cut (never inside a UTF-8 character) so that the
// name stays within the folder's limit. False with errno set when none could be made.
bool createHidden(Handle& file, const QByteArray& folder, QByteArray stem, const char* tag,
                  mode_t mode, QString& made) {
    constexpr qsizetype randomLength = 6;
    const qsizetype room = longestName(folder) - 1 - qsizetype(std::strlen(tag)) - randomLength;
    if (room < 0) {
        errno = ENAMETOOLONG;
        return false;
    }
    if (stem.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && (uchar(stem[cut]) & 0xC0) == 0x80)
            --cut;
        stem.truncate(cut);
    }
    static constexpr char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QByteArray start = (folder == "/" ? folder : folder + '/') + '.' + stem + tag;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = start;
        for (qsizetype i = 0; i < randomLength; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        made = QFile::decodeName(name);
        if (file.open(made, O_WRONLY | O_CREAT | O_EXCL, mode)) return true;
        if (errno != EEXIST) return false;
    }
    return false; // errno is EEXIST
}

// Makes a new hidden file in `folder` holding `bytes` whole on the disk (a copy of a file
// named `stem`); false with errno set, and no file left behind, on failure.
bool writeNewFile(const QByteArray& folder, const QByteArray& stem, const QByteArray& bytes,
                  QString& made) {
    Handle file;
    if (!createHidden(file, folder, stem, ".old-", 0600, made)) return false;
    // A full disk shows on a write or on the flush to the disk; the file is useless then.
    if (file.writeAt(bytes, 0) && file.sync() && file.close()) return true;
    const int error = errno;
    ::unlink(QFile::encodeName(made).constData());
    errno = error;
    return false;
}

// The atomic save: a new file beside the old one, then a rename over it. Sets
// `couldNotCreate` when the folder took no new file, so the caller can save in place.
bool replaceByRename(const QString& path, const QByteArray& bytes, const struct stat* old,
                     bool& couldNotCreate, QString* error) {
    // A short name, whatever the length of the file's own: the folder takes no longer one.
    QString temporary;
    Handle file;
    if (!createHidden(file, folderOf(QFile::encodeName(path)), "tessaly", "-",
                      old ? old->st_mode & 07777 : 0666, temporary)) {
        couldNotCreate = true;
        if (error) *error = systemReason(errno);
        return false;
    }
    const QByteArray temporaryName = QFile::encodeName(temporary);
    auto fail = [&] {
        if (error) *error = systemReason(errno);
        file.close();
        ::unlink(temporaryName.constData());
        return false;
    };
    // The mode given to open() passes through the umask: the old file's mode is set again.
    if (old && ::fchmod(file.fd(), old->st_mode & 07777) != 0) return fail();
    if (old) (void)!::fchown(file.fd(), uid_t(-1), old->st_gid); // kept where allowed
    if (!file.writeAt(bytes, 0) || !file.sync() || !file.close()) return fail();
    if (::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0)
        return fail();
    return true;
}

// The save in place: the old contents are copied to a safe place first (beside the file,
// or into the temporary folder when the folder takes no new file), then the file itself
// is overwritten and cut to its new length. A failure puts the old contents back.
bool overwriteInPlace(const QString& path, const QByteArray& bytes, QString* error) {
    auto fail = [error](int why) {
        if (error) *error = systemReason(why);
        return false;
    };
    Handle file;
    if (!file.open(path, O_RDWR | O_NONBLOCK)) return fail(errno);
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) return fail(errno);
    if (!S_ISREG(st.st_mode)) {
        if (error) *error = kindOf(st.st_mode);
        return false;
    }
    QByteArray old(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype have = 0;
    while (have < old.size()) {
        const ssize_t got = ::pread(file.fd(), old.data() + have, size_t(old.size() - have), have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail(errno);
        if (got == 0) break;
        have += got;
    }
    old.truncate(have);

    const QByteArray name = QFile::encodeName(path);
    QString copy;
    if (!writeNewFile(folderOf(name), nameOf(name), old, copy) &&
        !writeNewFile(QFile::encodeName(QDir::tempPath()), nameOf(name), old, copy))
        return fail(errno);
    const QByteArray copyName = QFile::encodeName(copy);

    if (file.writeAt(bytes, 0) && file.truncate(off_t(bytes.size())) && file.sync()) {
        file.close();
        ::unlink(copyName.constData());
        if (error) error->clear();
        return true;
    }
    const int why = errno;
    if (file.writeAt(old, 0) && file.truncate(off_t(old.size())) && file.sync()) {
        ::unlink(copyName.constData());
        return fail(why);
    }
    if (error)
        *error = QCoreApplication::translate("WholeFile", "%1; the old contents are kept in %2")
                     .arg(systemReason(why), QDir::toNativeSeparators(copy));
    return false;
}

// The name a save of `path` writes: every symbolic link on the way is followed to the name
// at the end of the chain, which need not name a file yet (the save makes it). A relative
// link is read from the folder of the link that holds it. False with errno set (ELOOP for a
// loop) when the chain cannot be followed.
bool followLinks(QByteArray path, QByteArray& name) {
    // As many links as the system follows in one path (Linux's MAXSYMLINKS).
    constexpr int mostLinks = 40;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0) {
            if (errno != ENOENT) return false;
            break;
        }
        if (!S_ISLNK(st.st_mode)) break;
        if (links == mostLinks) {
            errno = ELOOP;
            return false;
        }
        QByteArray target(qsizetype(std::max<off_t>(st.st_size, 255)) + 1, Qt::Uninitialized);
        ssize_t length;
        while ((length = ::readlink(path.constData(), target.data(), std::size_t(target.size()))) ==
               ssize_t(target.size()))
            target.resize(target.size() * 2); // a link whose size says less (as in /proc)
        if (length < 0) return false;
        target.truncate(length);
        path =
            target.startsWith('/') || !path.contains('/') ? target : folderOf(path) + '/' + target;
    }
    name = path;
    return true;
}

// Whether `path` lies on one of the running system's own file systems. What cannot be
// looked at is left to the save's own calls to refuse.
bool onSystemFileSystem(const QByteArray& path) {
    struct statfs fs {};
    return ::statfs(path.constData(), &fs) == 0 && isSystemFileSystem(fs.f_type);
}

QString systemFileReason() {
    return QCoreApplication::translate("WholeFile",
                                       "it is a file of the running system, not a file on a disk");
}

} // namespace

bool isSystemFileSystem(long type) {
    switch (std::uint32_t(type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case RDTGROUP_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case PSTOREFS_MAGIC:
    case EFIVARFS_MAGIC:
    case BINFMTFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case NSFS_MAGIC:
    case configfsMagic:
    case fuseControlMagic:
    case messageQueueMagic:
        return true;
    default:
        return false;
    }
}

bool openRegularFile(QFile& file, const QString& path, qint64 limit, FileRead* refusal) {
    auto refuse = [refusal](FileRead::Status status, const QString& reason) {
        if (refusal) {
            refusal->status = status;
            refusal->reason = reason;
            refusal->bytes.clear();
        }
        return false;
    };
    // Not blocking: a pipe put in the file's place after any check still returns at once.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return refuse(FileRead::Status::Unreadable, systemReason(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return refuse(FileRead::Status::Unreadable, systemReason(error));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(FileRead::Status::NotRegular, kindOf(st.st_mode));
    }
    if (st.st_size > limit) {
        ::close(fd);
        return refuse(
            FileRead::Status::TooLarge,
            QCoreApplication::translate("WholeFile", "it is larger than %1 MB").arg(limit >> 20));
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(FileRead::Status::Unreadable, file.errorString());
    }
    return true;
}

bool readAtMost(QFile& file, qint64 limit, QByteArray& bytes) {
    bytes = readUpTo(file, limit);
    return bytes.size() <= limit;
}

QByteArray readUpTo(QIODevice& device, qint64 limit) {
    // QIODevice::read(n) sets aside all n bytes before it reads one, however short the file.
    QByteArray bytes;
    if (!device.isSequential()) {
        const qint64 left = device.size() - device.pos();
        if (left > 0) bytes.reserve(qsizetype(std::min(left, limit) + 1));
    }
    char chunk[64 * 1024];
    while (bytes.size() <= limit) {
        const qint64 want = std::min<qint64>(qint64(sizeof chunk), limit + 1 - bytes.size());
        const qint64 got = device.read(chunk, want);
        if (got <= 0) break;
        bytes.append(chunk, qsizetype(got));
    }
    return bytes;
}

FileRead readFileWhole(const QString& path, qint64 limit) {
    FileRead result;
    QFile file;
    if (!openRegularFile(file, path, limit, &result)) return result;
    return readOpenedFile(file, limit);
}

FileRead readOpenedFile(QFile& file, qint64 limit) {
    FileRead result;
    if (!readAtMost(file, limit, result.bytes)) { // grown beyond the limit while it was read
        result.bytes.clear();
        result.status = FileRead::Status::TooLarge;
        result.reason =
            QCoreApplication::translate("WholeFile", "it is larger than %1 MB").arg(limit >> 20);
        return result;
    }
    if (file.error() != QFileDevice::NoError) {
        result.bytes.clear();
        result.status = FileRead::Status::Unreadable;
        result.reason = file.errorString();
        return result;
    }
    result.status = FileRead::Status::Read;
    return result;
}

bool writeFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
    auto refuse = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // Every symbolic link stays a link: the file at the end of the chain is the one saved.
    QByteArray name;
    if (!followLinks(QFile::encodeName(path), name)) return refuse(systemReason(errno));
    const QString target = QFile::decodeName(name);

    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        if (errno != ENOENT) return refuse(systemReason(errno));
        if (onSystemFileSystem(folderOf(name))) return refuse(systemFileReason());
        bool couldNotCreate = false;
        return replaceByRename(target, bytes, nullptr, couldNotCreate, error);
    }
    if (!S_ISREG(st.st_mode)) return refuse(kindOf(st.st_mode));
    // Written in place or renamed over, such a file would take the bytes as a command and
    // give no old contents to put back.
    if (onSystemFileSystem(name)) return refuse(systemFileReason());
    // A rename would replace a file its owner made read-only.
    if (::access(name.constData(), W_OK) != 0) return refuse(systemReason(errno));
    // A rename would give the other names the old text, or make the file the saver's own.
    if (st.st_nlink > 1 || st.st_uid != ::geteuid()) return overwriteInPlace(target, bytes, error);
    bool couldNotCreate = false;
    if (replaceByRename(target, bytes, &st, couldNotCreate, error)) return true;
    // A folder that takes no new file may still hold a file that can be written.
    return couldNotCreate && overwriteInPlace(target, bytes, error);
}

SaveCalls::~SaveCalls() = default;

int SaveCalls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t SaveCalls::pwrite(int fd, const void* data, std::size_t size, off_t offset) {
    return ::pwrite(fd, data, size, offset);
}

int SaveCalls::close(int fd) {
    return ::close(fd);
}

SaveCalls* setSaveCalls(SaveCalls* calls) {
    SaveCalls* const before = currentCalls;
    currentCalls = calls ? calls : &systemCalls;
    return before;
}

} // namespace geo
