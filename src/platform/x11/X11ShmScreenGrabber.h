#pragma once

#include "platform/QtServices.h"

namespace huesnap::platform {

// Grabs the screen through the X server's shared-memory image request: the server writes
// the pixels straight into memory that becomes the image, instead of sending them over the
// socket, several times faster for a whole screen, and with no second copy. Falls back to
// Qt's grab where that is not possible (no X11, no MIT-SHM, a remote server, a pixel
// layout other than 32-bit 0xRRGGBB).
class X11ShmScreenGrabber : public ScreenGrabber {
public:
    ScreenImage grab(QScreen* screen) override;
    // The root window: every monitor in one request.
    ScreenImage grabDesktop() override;

private:
    // One screen, or the whole root where `screen` is null.
    bool grabShared(QScreen* screen, ScreenImage& out);

    QtScreenGrabber fallback_;
    bool sharedUsable_ = true;  // cleared at the first failure; then Qt's grab only
};

}  // namespace huesnap::platform
