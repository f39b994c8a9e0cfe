// Writers are kept out of a file being read. Where the system grants a read lease, also a
// writer that takes no lock: while any process has the file open for writing it cannot be
// opened, and a writer's open waits until the reader is done. Where no lease may be taken
// (a file of another owner, without CAP_LEASE), the locks alone decide, as before.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <string>

#include "platform/SharedReadFile.h"

using huesnap::platform::openSharedRead;

namespace {

constexpr char kText[] = "00FFFF\n000000\n";

class SharedRead : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("color16.txt");
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, kText, sizeof kText - 1), static_cast<ssize_t>(sizeof kText - 1));
        ::close(fd);
    }
    int openFor(int flags) { return ::open(QFile::encodeName(path).constData(), flags); }
    // Whether the file opens, and then reads as written.
    bool readable() {
        const auto file = openSharedRead(path);
        if (!file) return false;
        char buffer[64];
        const std::size_t n = file->read(buffer, sizeof buffer);
        return std::string(buffer, n) == kText;
    }

    QTemporaryDir dir;
    QString path;
};

using Handler = void (*)(int);
Handler sigioHandler() {
    struct sigaction action {};
    sigaction(SIGIO, nullptr, &action);
    return action.sa_handler;
}

// Sets whether this process may take leases on files it does not own; false when it cannot.
bool setLeaseCapability(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    const unsigned bit = 1u << (CAP_LEASE % 32);
    if (on) {
        data[CAP_LEASE / 32].effective |= bit;
    } else {
        data[CAP_LEASE / 32].effective &= ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

TEST_F(SharedRead, AFileOpenForWritingAnywhereCannotBeOpened) {
    for (const int flags : {O_WRONLY, O_RDWR, O_WRONLY | O_APPEND}) {
        SCOPED_TRACE(flags);
        const int writer = openFor(flags);  // no lock taken
        ASSERT_GE(writer, 0);
        EXPECT_FALSE(readable());
        ::close(writer);
        EXPECT_TRUE(readable());
    }
}

TEST_F(SharedRead, AWritersOpenWaitsWhileTheFileIsRead) {
    const Handler before = sigioHandler();
    {
        const auto file = openSharedRead(path);
        ASSERT_TRUE(file);
        // A waiting open would stall this thread; a non-blocking one says it would wait. The
        // kernel then signals this process, which must live on.
        errno = 0;
        EXPECT_EQ(openFor(O_WRONLY | O_NONBLOCK), -1);
        EXPECT_EQ(errno, EWOULDBLOCK);
        const int reader = openFor(O_RDONLY | O_NONBLOCK);
        EXPECT_GE(reader, 0) << "readers share it";
        ::close(reader);
    }
    const int writer = openFor(O_WRONLY | O_NONBLOCK);
    EXPECT_GE(writer, 0) << "once it is closed";
    ::close(writer);
    EXPECT_EQ(sigioHandler(), before) << "the signal's handling is given back";
}

TEST_F(SharedRead, WithoutALeaseTheLocksDecide) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give the file another owner";
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    ASSERT_TRUE(setLeaseCapability(false));
    const int writer = openFor(O_WRONLY);
    ASSERT_GE(writer, 0);
    EXPECT_TRUE(readable()) << "a writer without a lock is not seen";
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(readable()) << "one with a lock is";
    ::close(writer);
    EXPECT_TRUE(readable());
    EXPECT_TRUE(setLeaseCapability(true));
}

}  // namespace
