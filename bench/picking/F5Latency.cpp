// What the user waits for after F5: from the moment the key leaves this client (XTest) to the
// ConfigureNotify that makes the program's window as large as the screen (it grows only once
// the frozen picture is there). One program sends the key and waits, on the monotonic clock,
// so nothing between the two (a shell, another process reading events) is timed.
//
// Beside it the floor: one MIT-SHM grab of the root window into a segment made and touched
// beforehand, the least any grab of the whole screen costs on this server.
//
// Usage: bench_picking_f5 <window title> <runs>
// Waits up to 30 s for a viewable window with that title, then prints one line:
//   screen=<w>x<h> runs=<n> f5_median_ms=<m> f5_min_ms=<a> f5_max_ms=<b> floor_median_ms=<f>
// (the floor n/a where the server shares no memory with this client).
// Each run ends picking with a click on the surface away from the panel and waits until the
// window is back at its normal size.
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "XcbWindows.h"

namespace {

using bench::Reply;
using bench::viewable;
using bench::windowName;

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kF5Keysym = 0xFFC2;
constexpr auto kEventTimeout = std::chrono::seconds(10);
// The window shows its surface a while before the click, and after the click a user looks
// at the colour for a while before the next F5.
constexpr auto kShown = std::chrono::milliseconds(300);
constexpr auto kBetweenPicks = std::chrono::milliseconds(1000);

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench_picking_f5: %s\n", what);
    std::exit(1);
}

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 != 0 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Depth first: a window manager puts the client inside a frame of its own.
std::optional<xcb_window_t> findWindow(xcb_connection_t* c, xcb_window_t parent,
                                       const std::string& title, int depth) {
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr));
    if (!tree) return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (windowName(c, children[i]) == title && viewable(c, children[i])) return children[i];
        if (depth > 0) {
            if (auto found = findWindow(c, children[i], title, depth - 1)) return found;
        }
    }
    return std::nullopt;
}

xcb_keycode_t keycodeOf(xcb_connection_t* c, std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr));
    if (!map) fail("no keyboard mapping");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perCode = map->keysyms_per_keycode;
    for (int k = 0; k < count; ++k) {
        for (int j = 0; j < perCode; ++j) {
            if (syms[k * perCode + j] == keysym) {
                return static_cast<xcb_keycode_t>(setup->min_keycode + k);
            }
        }
    }
    fail("no key gives F5");
}

// Reads events until `window` is configured to `width` x `height`; false on the timeout.
bool waitForSize(xcb_connection_t* c, xcb_window_t window, int width, int height) {
    const int fd = xcb_get_file_descriptor(c);
    const auto deadline = Clock::now() + kEventTimeout;
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const Reply<xcb_generic_event_t> event(e);
            if ((e->response_type & 0x7F) != XCB_CONFIGURE_NOTIFY) continue;
            const auto* cn = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
            if (cn->window == window && cn->width == width && cn->height == height) return true;
        }
        if (xcb_connection_has_error(c)) fail("the X connection broke");
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) return false;
        timeval tv{};
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        tv.tv_sec = static_cast<time_t>(us / 1000000);
        tv.tv_usec = static_cast<suseconds_t>(us % 1000000);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        select(fd + 1, &readable, nullptr, nullptr, &tv);
    }
}

void fake(xcb_connection_t* c, std::uint8_t type, std::uint8_t detail, std::int16_t x = 0,
          std::int16_t y = 0) {
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, XCB_NONE, x, y, 0);
}

void clickAt(xcb_connection_t* c, xcb_window_t root, std::int16_t x, std::int16_t y) {
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, x, y, 0);
    fake(c, XCB_BUTTON_PRESS, 1);
    fake(c, XCB_BUTTON_RELEASE, 1);
    xcb_flush(c);
}

// The floor: the same screen grabbed into a segment that already exists, attached and touched.
// None where the server cannot share memory with this client (another user's XWayland).
std::optional<double> floorMillis(xcb_connection_t* c, const xcb_screen_t& screen, int runs) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_shm_id);
    if (ext == nullptr || !ext->present) return std::nullopt;
    const std::size_t bytes =
        static_cast<std::size_t>(screen.width_in_pixels) * screen.height_in_pixels * 4;
    const int shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmId < 0) fail("shmget failed");
    void* memory = shmat(shmId, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) fail("shmat failed");
    std::memset(memory, 0xFF, bytes);
    const xcb_shm_seg_t seg = xcb_generate_id(c);
    Reply<xcb_generic_error_t> error(
        xcb_request_check(c, xcb_shm_attach_checked(c, seg, static_cast<std::uint32_t>(shmId), 0)));
    shmctl(shmId, IPC_RMID, nullptr);
    if (error) {
        shmdt(memory);
        return std::nullopt;
    }
    auto grabOnce = [&] {
        const Reply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
            c,
            xcb_shm_get_image(c, screen.root, 0, 0, screen.width_in_pixels, screen.height_in_pixels,
                              ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, seg, 0),
            nullptr));
        if (!reply) fail("the grab failed");
    };
    grabOnce();  // the server's side of the segment is touched too
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        grabOnce();
        times.push_back(millis(Clock::now() - start));
    }
    xcb_shm_detach(c, seg);
    xcb_flush(c);
    shmdt(memory);
    return median(times);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <window title> <runs>\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const int runs = std::max(1, std::atoi(argv[2]));

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) fail("cannot open the display");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const int screenW = screen->width_in_pixels;
    const int screenH = screen->height_in_pixels;

    std::optional<xcb_window_t> window;
    for (const auto deadline = Clock::now() + std::chrono::seconds(30);
         !window && Clock::now() < deadline;) {
        window = findWindow(c, screen->root, title, 2);
        if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!window) fail("no viewable window with that title");

    const Reply<xcb_get_geometry_reply_t> normal(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, *window), nullptr));
    const Reply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, *window, screen->root, 0, 0), nullptr));
    if (!normal || !at) fail("the window went away");
    // A point of the surface well away from the panel, which stays where the window stood.
    const auto clickX =
        static_cast<std::int16_t>(at->dst_x < screenW / 2 ? screenW * 3 / 4 : screenW / 4);
    const auto clickY = static_cast<std::int16_t>(screenH / 2);

    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, *window, XCB_CW_EVENT_MASK, &mask);
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, *window, XCB_CURRENT_TIME);
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen->root, clickX, clickY, 0);
    xcb_flush(c);
    const xcb_keycode_t f5 = keycodeOf(c, kF5Keysym);
    std::this_thread::sleep_for(kBetweenPicks);

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        fake(c, XCB_KEY_PRESS, f5);
        fake(c, XCB_KEY_RELEASE, f5);
        xcb_flush(c);
        if (!waitForSize(c, *window, screenW, screenH))
            fail("F5 did not make the window cover the screen");
        times.push_back(millis(Clock::now() - start));
        std::this_thread::sleep_for(kShown);
        clickAt(c, screen->root, clickX, clickY);
        if (!waitForSize(c, *window, normal->width, normal->height)) {
            fail("a click did not end picking");
        }
        std::this_thread::sleep_for(kBetweenPicks);
    }
    const std::optional<double> floor = floorMillis(c, *screen, runs);
    char floorText[32] = "n/a";
    if (floor) std::snprintf(floorText, sizeof floorText, "%.2f", *floor);
    std::printf(
        "screen=%dx%d runs=%d f5_median_ms=%.2f f5_min_ms=%.2f f5_max_ms=%.2f "
        "floor_median_ms=%s\n",
        screenW, screenH, runs, median(times), *std::min_element(times.begin(), times.end()),
        *std::max_element(times.begin(), times.end()), floorText);
    xcb_disconnect(c);
    return 0;
}
