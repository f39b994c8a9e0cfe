#pragma once

#include <memory>

#include "platform/Platform.h"
#include "platform/portal/PortalScreenshot.h"

namespace huesnap::platform {

// The screen grab of a Wayland session, for a program that runs as an X11 client there. The
// X server (XWayland) does not see the Wayland windows: its grab "succeeds" with a black
// screen. The picture comes from the desktop portal instead, mapped to the X screen's device
// pixels; only where no portal is on the bus is the X grab used, and a black one fails.
class PortalScreenGrabber : public ScreenGrabber {
public:
    PortalScreenGrabber(std::unique_ptr<PortalScreenshot> portal,
                        std::unique_ptr<ScreenGrabber> xGrab);

    // The X grab alone (the portal cannot answer without the event loop); black fails.
    ScreenImage grab(QScreen* screen) override;
    void grabAsync(QScreen* screen, GrabDone done) override;
    void cancelGrab() override { portal_->cancel(); }
    ScreenImage grabDesktop() override;
    void grabDesktopAsync(GrabDone done) override;
    void setAskingNotice(std::function<void()> notice) override;
    bool quietToRepeat() const override { return false; }

private:
    ScreenImage grabX(QScreen* screen);
    // Asks the portal; `done` gets the part of its picture under the device rectangle
    // `target`. Where there is no portal the X grab of `screen` answers (of every screen when
    // `screen` is null).
    void request(QRect target, QScreen* screen, GrabDone done);

    std::unique_ptr<PortalScreenshot> portal_;
    QMetaObject::Connection asking_;
    std::unique_ptr<ScreenGrabber> xGrab_;
};

}  // namespace huesnap::platform
