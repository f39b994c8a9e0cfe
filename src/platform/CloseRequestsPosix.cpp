#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include "platform/CloseRequests.h"

namespace huesnap::platform {

namespace {

constexpr std::array kCloseSignals{SIGTERM, SIGINT, SIGHUP};

// The write end of the pipe for the handler, which may run on any thread at any moment;
// -1 while nobody listens.
std::atomic<int> signalPipe{-1};

extern "C" void onCloseSignal(int) {
    const int savedErrno = errno;
    const int fd = signalPipe.load();
    const char byte = 1;
    // A full pipe holds a request already: this one may go.
    if (fd >= 0 && ::write(fd, &byte, 1) < 0) {
    }
    errno = savedErrno;
}

}  // namespace

struct CloseRequests::Handling {
    int readEnd = -1;
    int writeEnd = -1;
    QSocketNotifier* notifier = nullptr;
    std::array<struct sigaction, kCloseSignals.size()> former{};
    std::array<bool, kCloseSignals.size()> taken{};
};

CloseRequests::CloseRequests(QObject* parent) : QObject(parent) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    handling_ = std::make_unique<Handling>();
    handling_->readEnd = ends[0];
    handling_->writeEnd = ends[1];
    signalPipe.store(ends[1]);
    handling_->notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
    connect(handling_->notifier, &QSocketNotifier::activated, this, [this] {
        char drained[64];
        while (::read(handling_->readEnd, drained, sizeof drained) > 0) {
        }
        emit requested();
    });

    struct sigaction action {};
    action.sa_handler = onCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // the toolkit's threads need not see EINTR
    for (std::size_t i = 0; i < kCloseSignals.size(); ++i) {
        struct sigaction& former = handling_->former[i];
        if (::sigaction(kCloseSignals[i], nullptr, &former) != 0) continue;
        if (former.sa_handler == SIG_IGN) continue;
        handling_->taken[i] = ::sigaction(kCloseSignals[i], &action, nullptr) == 0;
    }
}

CloseRequests::~CloseRequests() {
    if (!handling_) return;
    for (std::size_t i = 0; i < kCloseSignals.size(); ++i) {
        if (handling_->taken[i]) ::sigaction(kCloseSignals[i], &handling_->former[i], nullptr);
    }
    signalPipe.store(-1);
    delete handling_->notifier;  // before its descriptor is closed
    ::close(handling_->readEnd);
    ::close(handling_->writeEnd);
}

}  // namespace huesnap::platform
