#include "platform/kwin/KWinScreenGrabber.h"

#include <QPointer>
#include <QScreen>

#include "platform/DevicePixels.h"
#include "platform/Logging.h"

namespace huesnap::platform {

KWinScreenGrabber::KWinScreenGrabber(std::unique_ptr<KWinScreenshot> kwin,
                                     std::unique_ptr<ScreenGrabber> fallback)
    : kwin_(std::move(kwin)), fallback_(std::move(fallback)) {}

void KWinScreenGrabber::cancelGrab() {
    kwin_->cancel();
    fallback_->cancelGrab();
}

void KWinScreenGrabber::grabAsync(QScreen* screen, GrabDone done) {
    if (screen == nullptr) {
        cancelGrab();
        done({});
        return;
    }
    request(screen, std::move(done));
}

void KWinScreenGrabber::grabDesktopAsync(GrabDone done) { request(nullptr, std::move(done)); }

void KWinScreenGrabber::request(QScreen* screen, GrabDone done) {
    // One grab at a time: an outstanding one never calls back.
    cancelGrab();
    const bool wholeDesktop = screen == nullptr;
    const auto fallBack = [this, wholeDesktop,
                           stillThere = QPointer<QScreen>(screen)](GrabDone done) {
        if (wholeDesktop) {
            fallback_->grabDesktopAsync(std::move(done));
        } else if (stillThere) {
            fallback_->grabAsync(stillThere, std::move(done));
        } else {
            done({});
        }
    };
    if (!offered_) {
        fallBack(std::move(done));
        return;
    }
    // Taken now: the screens may change before the answer comes.
    const QRect desktop = desktopDeviceRect();
    const QRect target = wholeDesktop ? desktop : deviceRect(*screen);
    kwin_->request([this, desktop, target, fallBack,
                    done = std::move(done)](KWinScreenshot::Result result) mutable {
        switch (result.outcome) {
            case KWinScreenshot::Outcome::Taken:
                qCInfo(lcKWin) << "ok: a picture of" << result.image.size() << "for" << target;
                done({screenPart(result.image, desktop, target), target.topLeft()});
                return;
            case KWinScreenshot::Outcome::NotOffered:
                qCInfo(lcKWin).noquote()
                    << "not offered to us (" + result.why + "): the portal from now on";
                offered_ = false;
                break;
            case KWinScreenshot::Outcome::Failed:
                qCInfo(lcKWin).noquote() << "failed (" + result.why + "): the portal this time";
                break;
            case KWinScreenshot::Outcome::TimedOut:
                // Long enough waited; the portal on this desktop would ask KWin again.
                qCInfo(lcKWin).noquote() << "timed out (" + result.why + "): the grab failed";
                done({});
                return;
        }
        fallBack(std::move(done));
    });
}

}  // namespace huesnap::platform
