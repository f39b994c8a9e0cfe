#pragma once

#include <cstddef>
#include <memory>

#include "platform/LocalPath.h"

namespace huesnap::platform {

// A file open for reading that other readers may share while writers are kept out, as far
// as the system allows; closed (and unlocked) when destroyed.
//  - Windows: opened with read sharing only, so the open fails while another program has the
//    file open for writing, and nobody can open it for writing while it is open here.
//  - Linux, where a read lease may be taken (the file's owner, or CAP_LEASE): the open fails
//    while any process has the file open for writing, and a writer's open waits until this
//    file is closed, locks or not.
//  - POSIX: locks are advisory. A shared flock() lock and a shared fcntl() record lock are
//    taken, so the open fails while a writer holds an exclusive lock of either kind, and such
//    writers wait until this file is closed. Without a lease, a writer that takes no lock is
//    neither seen nor stopped. Where the file system has no locks the file is read unlocked.
class SharedReadFile {
public:
    virtual ~SharedReadFile() = default;
    // Up to `capacity` bytes into `buffer`; 0 at the end of the file or on a read error.
    virtual std::size_t read(char* buffer, std::size_t capacity) = 0;
};

// nullptr when the file is missing, is not a plain file (a folder, a pipe, a device), cannot
// be opened for reading, is locked by a writer or, where leases tell, is open for writing.
std::unique_ptr<SharedReadFile> openSharedRead(const LocalPath& path);

}  // namespace huesnap::platform
