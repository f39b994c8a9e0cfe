// Start-up of a windowed program as the user waits for it: from exec to its first viewable
// top-level window with the given title, on the monotonic clock, and its resident memory once
// it has idled after that.
//
// Usage: bench_app_startup <title> <idle ms> <program> [arguments...]
// Prints one line: startup_us=<u> rss_kib=<r>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "XcbWindows.h"

namespace {

using bench::Reply;
using bench::viewable;
using bench::windowName;

using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(30);

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench_app_startup: %s\n", what);
    std::exit(1);
}

long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <title> <idle ms> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const int idleMs = std::atoi(argv[2]);

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) fail("cannot open the display");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // Every new top-level window is seen as it is created.
    const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &rootMask);
    Reply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) fail("fork failed");
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        std::_Exit(127);
    }

    // Qt creates its window and maps it in one go, so a map may come before this client has
    // asked to hear of it: each window created since the start is asked instead.
    std::set<xcb_window_t> created;
    std::optional<Clock::time_point> shown;
    const int fd = xcb_get_file_descriptor(c);
    while (!shown) {
        if (Clock::now() - start > kTimeout) {
            kill(pid, SIGKILL);
            fail("no viewable window with that title");
        }
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const Reply<xcb_generic_event_t> event(e);
            if ((e->response_type & 0x7F) == XCB_CREATE_NOTIFY) {
                created.insert(reinterpret_cast<xcb_create_notify_event_t*>(e)->window);
            }
        }
        // A window manager maps its frame after the client: viewable is when both are.
        for (xcb_window_t w : created) {
            if (viewable(c, w) && windowName(c, w) == title) {
                shown = Clock::now();
                break;
            }
        }
        if (shown) break;
        timeval tv{0, created.empty() ? 20000 : 200};
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        select(fd + 1, &readable, nullptr, nullptr, &tv);
    }
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(*shown - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
    const long rss = residentKib(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    xcb_disconnect(c);
    std::printf("startup_us=%lld rss_kib=%ld\n", static_cast<long long>(us), rss);
    return 0;
}
