#pragma once

#include <memory>

#include "platform/Platform.h"
#include "platform/kwin/KWinScreenshot.h"

namespace huesnap::platform {

// The screen grab of a KDE Plasma Wayland session: KWin's own picture, which holds no
// pointer and needs no portal. Where KWin does not offer it to this program (no desktop file
// names the interface, or another compositor runs), `fallback` (the portal's grab) serves
// instead, from then on for the rest of the run.
class KWinScreenGrabber : public ScreenGrabber {
public:
    KWinScreenGrabber(std::unique_ptr<KWinScreenshot> kwin,
                      std::unique_ptr<ScreenGrabber> fallback);

    // The fallback's grabs alone (KWin cannot answer without the event loop).
    ScreenImage grab(QScreen* screen) override { return fallback_->grab(screen); }
    ScreenImage grabDesktop() override { return fallback_->grabDesktop(); }
    void grabAsync(QScreen* screen, GrabDone done) override;
    // KWin's picture covers every output already.
    void grabDesktopAsync(GrabDone done) override;
    // Wherever the outstanding grab waits: for KWin, or for the fallback.
    void cancelGrab() override;
    bool quietToRepeat() const override { return false; }

    bool kwinOffered() const { return offered_; }

private:
    // `screen` null: the whole desktop.
    void request(QScreen* screen, GrabDone done);

    std::unique_ptr<KWinScreenshot> kwin_;
    std::unique_ptr<ScreenGrabber> fallback_;
    bool offered_ = true;  // until KWin says otherwise
};

}  // namespace huesnap::platform
