#pragma once

#include "common/wholefile.h"

#include <QString>

#include <map>

namespace testing {

// What the saves of common/wholefile.h meet on the disk of one folder, in place of the real
// disk, for the tests of failures that would otherwise take a full or read-only file system.
// While an object of this type lives, every file the saves open in `folder` behaves as named;
// files elsewhere are the real ones.
class DiskFault : public geo::SaveCalls {
public:
    enum class Kind {
        Full,              // nothing grows: a file takes no byte beyond its size
        ReadOnly,          // a read-only file system: no file opens for writing
        FolderTakesNoFile, // existing files can be written, no new file can be made
    };
    DiskFault(Kind kind, const QString& folder);
    ~DiskFault() override;
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset) override;
    int close(int fd) override;

private:
    Kind kind_;
    QString folder_;
    geo::SaveCalls* before_;
    std::map<int, off_t> sizes_; // on a full disk: each open file's size when it was opened
};

} // namespace testing
