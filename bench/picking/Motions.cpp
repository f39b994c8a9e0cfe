// Sends pointer motions through XTest at a steady rate and measures the CPU time one
// process spent over the burst, the way a user's mouse would load a picker.
//
// Usage: bench_picking_motions <pid> <motions per second> <seconds> <x0> <y0> <x1> <y1>
// The pointer bounces diagonally inside the rectangle x0..x1, y0..y1, one pixel each
// way per motion, so every motion lands on a pixel of its own. Motions are paced on
// absolute deadlines, not bunched. Prints one line:
//   sent=<motions> seconds=<wall> rate=<achieved/s> cpu=<percent of one core> last=<x>,<y>
// The CPU share is utime + stime of <pid> from the first motion until 100 ms after the
// last one (the program's queue may still be draining), over that same time.
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// utime + stime of a process in clock ticks, or -1 when it cannot be read.
long long cpuTicks(long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold spaces and parentheses: count fields after the last ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::stoll(field);
        if (i == 15) {
            stime = std::stoll(field);
            return utime + stime;
        }
    }
    return -1;
}

double seconds(const timespec& t) { return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9; }

timespec plusNanos(timespec t, long long nanos) {
    nanos += t.tv_nsec;
    t.tv_sec += static_cast<time_t>(nanos / 1000000000LL);
    t.tv_nsec = static_cast<long>(nanos % 1000000000LL);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: %s <pid> <rate> <seconds> <x0> <y0> <x1> <y1>\n", argv[0]);
        return 2;
    }
    const long pid = std::atol(argv[1]);
    const double rate = std::atof(argv[2]);
    const double duration = std::atof(argv[3]);
    const int x0 = std::atoi(argv[4]);
    const int y0 = std::atoi(argv[5]);
    const int x1 = std::atoi(argv[6]);
    const int y1 = std::atoi(argv[7]);
    if (rate <= 0 || duration <= 0 || x1 <= x0 || y1 <= y0) {
        std::fprintf(stderr, "bad rate, duration or rectangle\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const long long total = static_cast<long long>(rate * duration);
    const long long interval = static_cast<long long>(1e9 / rate);

    int x = x0;
    int y = y0;
    int dx = 1;
    int dy = 1;
    // Start from the first position, and let the program settle on it.
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, x, y, 0);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    usleep(200000);

    const long long ticksBefore = cpuTicks(pid);
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (long long i = 0; i < total; ++i) {
        const timespec due = plusNanos(start, i * interval);
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
        if (x + dx < x0 || x + dx > x1) dx = -dx;
        if (y + dy < y0 || y + dy > y1) dy = -dy;
        x += dx;
        y += dy;
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, x, y, 0);
        xcb_flush(c);
    }
    // A round trip: the server has handled every motion.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    timespec sent{};
    clock_gettime(CLOCK_MONOTONIC, &sent);
    const timespec drained = plusNanos(sent, 100000000LL);
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &drained, nullptr);
    const long long ticksAfter = cpuTicks(pid);
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &end);

    const double wall = seconds(end) - seconds(start);
    const double burst = seconds(sent) - seconds(start);
    const double cpu = ticksBefore < 0 || ticksAfter < 0
                           ? -1.0
                           : 100.0 * static_cast<double>(ticksAfter - ticksBefore) /
                                 static_cast<double>(sysconf(_SC_CLK_TCK)) / wall;
    std::printf("sent=%lld seconds=%.3f rate=%.0f cpu=%.1f last=%d,%d\n", total, burst,
                static_cast<double>(total) / burst, cpu, x, y);
    xcb_disconnect(c);
    return ticksBefore < 0 || ticksAfter < 0 ? 1 : 0;
}
