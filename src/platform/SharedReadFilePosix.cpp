#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <csignal>

#include "platform/SharedReadFile.h"

namespace huesnap::platform {

namespace {

// A read lease (Linux): while one is held, a writer's open waits until it is given back;
// the kernel tells the holder by a signal, SIGIO, whose default action would end the
// program. It is ignored while leases are held, since nothing needs telling: the file is
// closed as soon as it is read.
class LeaseSignal {
public:
    static void held() {
        if (holders_++ > 0) return;
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ignoring_ = ::sigaction(SIGIO, nullptr, &former_) == 0 && former_.sa_handler == SIG_DFL &&
                    ::sigaction(SIGIO, &ignore, nullptr) == 0;
    }
    static void released() {
        if (--holders_ > 0) return;
        if (ignoring_) ::sigaction(SIGIO, &former_, nullptr);
        ignoring_ = false;
    }

private:
    static inline int holders_ = 0;  // files are opened on the user-interface thread only
    static inline bool ignoring_ = false;
    static inline struct sigaction former_ {};
};

enum class Lease { Taken, Refused, Unavailable };

// Refused while any process has the file open for writing, whether it locks or not. It needs
// the file's owner or CAP_LEASE and a file system that keeps leases; without them, or
// elsewhere, it is unavailable and the locks alone keep writers out.
Lease takeReadLease(int fd) {
#ifdef F_SETLEASE
    LeaseSignal::held();  // before the lease: a writer may come at once
    if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) return Lease::Taken;
    const int error = errno;
    LeaseSignal::released();
    return error == EAGAIN ? Lease::Refused : Lease::Unavailable;
#else
    static_cast<void>(fd);
    return Lease::Unavailable;
#endif
}

class PosixSharedReadFile : public SharedReadFile {
public:
    PosixSharedReadFile(int fd, bool leased) : fd_(fd), leased_(leased) {}
    ~PosixSharedReadFile() override {
#ifdef F_SETLEASE
        if (leased_) ::fcntl(fd_, F_SETLEASE, F_UNLCK);  // waiting writers go on now
#endif
        ::close(fd_);  // drops both locks
        if (leased_) LeaseSignal::released();
    }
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
    bool leased_;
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

std::unique_ptr<SharedReadFile> openSharedRead(const LocalPath& path) {
    const QByteArray& name = path.native();
    // Non-blocking so that a named pipe cannot stall the open; it is refused below.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    const Lease lease = takeReadLease(fd);
    if (lease == Lease::Refused) {
        ::close(fd);
        return nullptr;
    }
    // From here the file object gives the lease back, however the open ends.
    auto file = std::make_unique<PosixSharedReadFile>(fd, lease == Lease::Taken);
    if (!takeSharedLocks(fd)) return nullptr;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return file;
}

}  // namespace huesnap::platform
