#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

#include <sys/types.h>

class QIODevice;

class QFile;

// The user's files, read and written whole. Only regular files are read, never more than a
// limit; a save replaces a file whole or leaves it exactly as it was, and keeps the file's
// links, owner and mode.

namespace geo {

struct FileRead {
    enum class Status { Read, Unreadable, NotRegular, TooLarge };
    Status status = Status::Unreadable;
    QByteArray bytes;
    // Why a file was refused, for a message: the system's reason ("Permission denied"), or
    // what the name is instead of a file ("it is a pipe").
    QString reason;
    bool ok() const { return status == Status::Read; }
};

// Opens `path` for reading into `file` when it names a regular file of at most `limit`
// bytes (a symbolic link is followed). A pipe, a device, a socket or a folder is refused
// without being opened for reading, so nothing can wait for a writer that never comes.
// On a refusal returns false and fills `refusal` (when given).
bool openRegularFile(QFile& file, const QString& path, qint64 limit, FileRead* refusal = nullptr);

// Whether a file system type (statfs' f_type) is one of the running system's own (/proc,
// /sys and the like), whose files are views of the kernel's state made up as they are read,
// not stored bytes: saves refuse them, and pictures are not read from them.
bool isSystemFileSystem(long type);

// Reads a regular file whole, or refuses it as openRegularFile does. A file that grows
// beyond `limit` while it is read (as files of /proc do, whose size says 0) is refused as
// TooLarge once `limit` bytes are read.
FileRead readFileWhole(const QString& path, qint64 limit);

// Reads at most `limit` bytes from an open file: nothing when it holds more.
bool readAtMost(QFile& file, qint64 limit, QByteArray& bytes);
// Reads a file that openRegularFile (or a stricter opener) has opened, whole: refused as
// TooLarge when it holds more than `limit` bytes by now.
FileRead readOpenedFile(QFile& file, qint64 limit);

// Reads from an open device until it ends or `limit` + 1 bytes are read, so that a caller
// sees whether there was more. Memory grows with what is read, never with the limit.
QByteArray readUpTo(QIODevice& device, qint64 limit);

// Replaces the file at `path` with `bytes`, or leaves any existing file exactly as it was.
// A plain file is replaced atomically: the bytes go to a new file beside it, which takes
// its place once every byte has reached the disk. A file that is known by other names
// (hard links) or belongs to another user, or one whose folder takes no new file, is
// written in place instead, after a copy of its old contents is made safe elsewhere, so
// that its links, owner and mode survive; a failure then puts the old contents back.
// Anything that is not a regular file (a pipe, a device, a folder) is refused, and so is
// any file of the running system's own file systems (/proc, /sys and the like), before a
// byte is written. Every symbolic link stays a link: the chain is followed to its end,
// each relative link from the folder that holds it, and the file there is saved (made,
// when the last link names no file); a loop of links is refused. The save's own files
// beside the file have short names, so a file of the longest name a folder takes is saved
// too. On failure returns false and, when given, sets `error` to the reason.
bool writeFileWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The calls the saves above make on the disk: the system's own, unless another set is put in
// their place (tests put one that behaves as a full or read-only disk). Each does what its
// namesake of the C library does, and fails as it does, setting errno.
class SaveCalls {
public:
    virtual ~SaveCalls();
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset);
    virtual int close(int fd);
};

// Puts `calls` in place of the ones the saves make (nullptr: the system's own) and returns the
// ones in place before.
SaveCalls* setSaveCalls(SaveCalls* calls);

} // namespace geo
