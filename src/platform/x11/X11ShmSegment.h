#pragma once

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace huesnap::platform {

// Memory shared with the X server for its shared-memory image requests, attached on the
// server under an id of ours. Marked for removal at once, so that it goes with its last
// mapping even if we crash. Detached and unmapped with the object.
class X11ShmSegment {
public:
    // Null when the memory cannot be had or the server cannot attach it (a remote server,
    // another IPC namespace).
    static std::unique_ptr<X11ShmSegment> attach(xcb_connection_t* c, std::size_t bytes);
    ~X11ShmSegment();
    X11ShmSegment(const X11ShmSegment&) = delete;
    X11ShmSegment& operator=(const X11ShmSegment&) = delete;

    std::uint32_t id() const { return id_; }
    void* memory() const { return memory_; }
    std::size_t size() const { return size_; }

    // Has the server write every page now, without waiting for it: fresh pages cost the
    // server a fault each when first written (tens of milliseconds for a 4K screen on some
    // machines), which a later grab into this segment then no longer pays. A grab sent after
    // this waits for it in the server's order.
    void fault(xcb_window_t root, std::uint16_t width, std::uint16_t height);

private:
    X11ShmSegment(xcb_connection_t* c, std::uint32_t id, void* memory, std::size_t size)
        : connection_(c), id_(id), memory_(memory), size_(size) {}

    xcb_connection_t* connection_;
    std::uint32_t id_;
    void* memory_;
    std::size_t size_;
};

}  // namespace huesnap::platform
