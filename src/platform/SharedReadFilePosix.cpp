#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "SharedReadFile.h"

namespace huesnap::platform {

namespace {

class PosixSharedReadFile : public SharedReadFile {
public:
    explicit PosixSharedReadFile(int fd) : fd_(fd) {}
    ~PosixSharedReadFile() override { ::close(fd_); }  // drops both locks
    PosixSharedReadFile(const PosixSharedReadFile&) = delete;
    PosixSharedReadFile& operator=(const PosixSharedReadFile&) = delete;

    std::size_t read(char* buffer, std::size_t capacity) override {
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, capacity);
            if (n >= 0) return static_cast<std::size_t>(n);
            if (errno != EINTR) return 0;
        }
    }

private:
    int fd_;
};

// Only "somebody holds a conflicting lock" refuses the file; a file system without locks
// is read unlocked.
bool lockRefused(int result) {
    return result != 0 && (errno == EWOULDBLOCK || errno == EAGAIN || errno == EACCES);
}

bool takeSharedLocks(int fd) {
    if (lockRefused(::flock(fd, LOCK_SH | LOCK_NB))) return false;
    struct flock record {};
    record.l_type = F_RDLCK;
    record.l_whence = SEEK_SET;  // start 0, length 0: the whole file
#ifdef F_OFD_SETLK
    // Tied to this open file rather than to the process, like the flock() lock.
    return !lockRefused(::fcntl(fd, F_OFD_SETLK, &record));
#else
    return !lockRefused(::fcntl(fd, F_SETLK, &record));
#endif
}

}  // namespace

std::unique_ptr<SharedReadFile> openSharedRead(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking so that a named pipe cannot stall the open; it is refused below.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !takeSharedLocks(fd)) {
        ::close(fd);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return std::make_unique<PosixSharedReadFile>(fd);
}

}  // namespace huesnap::platform
