/*
 * Stands in for the save calls while it lives: the constructor registers it with
 * geo::setSaveCalls, and calls on files outside its folder go straight to geo::SaveCalls. For
 * files inside the folder it fails opens or shortens writes according to its Kind.
 */
#include "tests/shared/diskfault.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace testing {

// before_ keeps the previous handler so that the destructor can put it back.
DiskFault::DiskFault(Kind kind, const QString& folder)
    : kind_(kind), folder_(QFileInfo(folder).absoluteFilePath()), before_(geo::setSaveCalls(this)) {
}

DiskFault::~DiskFault() {
    geo::setSaveCalls(before_);
}

int DiskFault::open(const char* path, int flags, mode_t mode) {
    const QString name = QFile::decodeName(path);
    if (QFileInfo(name).absolutePath() != folder_) return geo::SaveCalls::open(path, flags, mode);
    if (kind_ == Kind::ReadOnly) {
        errno = EROFS;
        return -1;
    }
    if ((flags & O_CREAT) && kind_ == Kind::FolderTakesNoFile && !QFileInfo::exists(name)) {
        errno = EACCES;
        return -1;
    }
    const int fd = geo::SaveCalls::open(path, flags, mode);
    if (fd >= 0 && kind_ == Kind::Full) {
        struct stat st {};
        sizes_[fd] = ::fstat(fd, &st) == 0 ? st.st_size : 0;
    }
    return fd;
}

ssize_t DiskFault::pwrite(int fd, const void* data, std::size_t size, off_t offset) {
    const auto full = sizes_.find(fd);
    if (full == sizes_.end()) return geo::SaveCalls::pwrite(fd, data, size, offset);
    // For example, a file of 10 bytes opened on a full disk takes only 4 bytes of an 8-byte write
    // at offset 6, and fails with ENOSPC at offset 10.
    const off_t room = full->second - offset;
    if (room <= 0) {
        errno = ENOSPC;
        return -1;
    }
    return geo::SaveCalls::pwrite(fd, data, std::min(size, std::size_t(room)), offset);
}

int DiskFault::close(int fd) {
    // Erased so that a later file reusing this descriptor number does not inherit the old size
    // limit.
    sizes_.erase(fd);
    return geo::SaveCalls::close(fd);
}

} // namespace testing
