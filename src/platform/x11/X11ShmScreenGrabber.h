#pragma once

#include <memory>

#include "platform/QtServices.h"
#include "platform/x11/X11ShmSegment.h"

namespace huesnap::platform {

// Grabs the screen through the X server's shared-memory image request: the server writes
// the pixels straight into memory that becomes the image, instead of sending them over the
// socket, several times faster for a whole screen, and with no second copy. Falls back to
// Qt's grab where that is not possible (no X11, no MIT-SHM, a remote server, a pixel
// layout other than 32-bit 0xRRGGBB).
//
// Fresh shared memory is slow to write the first time (a page fault per page on the server's
// side: 30-60 ms for a 4K screen on a virtual machine, against 4 ms into memory written
// before). `prepare` makes a segment of the root's size ahead and has the server write it
// once; the next grab goes into it. Each segment serves one picture and goes with it, so
// that no second copy of the screen stays behind.
class X11ShmScreenGrabber : public ScreenGrabber {
public:
    ScreenImage grab(QScreen* screen) override;
    // The root window: every monitor in one request.
    ScreenImage grabDesktop() override;
    void prepare() override;
    void unprepare() override { ready_.reset(); }

private:
    // One screen, or the whole root where `screen` is null.
    bool grabShared(QScreen* screen, ScreenImage& out);

    QtScreenGrabber fallback_;
    bool sharedUsable_ = true;              // cleared at the first failure; then Qt's grab only
    std::unique_ptr<X11ShmSegment> ready_;  // made by `prepare`, for the next grab
};

}  // namespace huesnap::platform
