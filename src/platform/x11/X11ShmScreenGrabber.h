#pragma once

#include <cstddef>
#include <cstdint>

#include "QtServices.h"

namespace huesnap::platform {

// Grabs the screen through the X server's shared-memory image request: the server writes
// the pixels straight into our memory instead of sending them over the socket, several
// times faster for a whole screen. Falls back to Qt's grab where that is not possible
// (no X11, no MIT-SHM, a remote server, a pixel layout other than 32-bit 0xRRGGBB).
class X11ShmScreenGrabber : public ScreenGrabber {
public:
    X11ShmScreenGrabber() = default;
    X11ShmScreenGrabber(const X11ShmScreenGrabber&) = delete;
    X11ShmScreenGrabber& operator=(const X11ShmScreenGrabber&) = delete;
    ~X11ShmScreenGrabber() override;

    ScreenImage grab(QScreen* screen) override;

private:
    bool grabShared(QScreen* screen, ScreenImage& out);
    bool ensureSegment(std::size_t bytes);
    void releaseSegment();

    QtScreenGrabber fallback_;
    bool sharedUsable_ = true;    // cleared at the first failure; then Qt's grab only
    void* connection_ = nullptr;  // the connection the segment is attached on
    std::uint32_t segment_ = 0;   // the server's id of our segment, 0 for none
    int shmId_ = -1;
    void* memory_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace huesnap::platform
