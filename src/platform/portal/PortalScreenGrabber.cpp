#include "platform/portal/PortalScreenGrabber.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "platform/DevicePixels.h"
#include "platform/Logging.h"

namespace huesnap::platform {

PortalScreenGrabber::PortalScreenGrabber(std::unique_ptr<PortalScreenshot> portal,
                                         std::unique_ptr<ScreenGrabber> xGrab)
    : portal_(std::move(portal)), xGrab_(std::move(xGrab)) {}

ScreenImage PortalScreenGrabber::grab(QScreen* screen) { return grabX(screen); }

void PortalScreenGrabber::setAskingNotice(std::function<void()> notice) {
    QObject::disconnect(asking_);
    if (notice) asking_ = QObject::connect(portal_.get(), &PortalScreenshot::asking, notice);
}

ScreenImage PortalScreenGrabber::grabX(QScreen* screen) {
    ScreenImage shot = xGrab_->grab(screen);
    if (isAllBlack(shot.image)) {
        qCInfo(lcPortal) << "the X11 grab came back all black (XWayland sees no Wayland "
                            "windows): the grab failed";
        return {};
    }
    return shot;
}

void PortalScreenGrabber::grabAsync(QScreen* screen, GrabDone done) {
    if (screen == nullptr) {
        qCInfo(lcPortal) << "no screen to grab";
        done({});
        return;
    }
    request(deviceRect(*screen), screen, std::move(done));
}

// The portal's picture covers every output already.
void PortalScreenGrabber::grabDesktopAsync(GrabDone done) {
    request(desktopDeviceRect(), nullptr, std::move(done));
}

ScreenImage PortalScreenGrabber::grabDesktop() {
    ScreenImage shot = xGrab_->grabDesktop();
    if (isAllBlack(shot.image)) {
        qCInfo(lcPortal) << "the X11 grab of the desktop came back all black: the grab failed";
        return {};
    }
    return shot;
}

void PortalScreenGrabber::request(QRect target, QScreen* screen, GrabDone done) {
    // Taken now: the screens may change before the answer comes.
    const QRect desktop = desktopDeviceRect();
    QPointer<QScreen> stillThere(screen);
    const bool wholeDesktop = screen == nullptr;
    portal_->request([this, desktop, target, stillThere, wholeDesktop,
                      done = std::move(done)](PortalScreenshot::Result result) {
        switch (result.outcome) {
            case PortalScreenshot::Outcome::Taken:
                qCInfo(lcPortal) << "ok: a picture of" << result.image.size() << "for the screen at"
                                 << target;
                done({screenPart(result.image, desktop, target), target.topLeft()});
                return;
            case PortalScreenshot::Outcome::Unavailable:
                qCInfo(lcPortal) << "no portal on the session bus: falling back to the X11 grab";
                if (wholeDesktop) {
                    done(grabDesktop());
                } else {
                    done(stillThere ? grabX(stillThere) : ScreenImage{});
                }
                return;
            case PortalScreenshot::Outcome::Refused:
                qCInfo(lcPortal) << "refused: the grab failed";
                break;
            case PortalScreenshot::Outcome::TimedOut:
                qCInfo(lcPortal) << "timed out: the grab failed";
                break;
            case PortalScreenshot::Outcome::Unreadable:
                qCInfo(lcPortal) << "unreadable picture: the grab failed";
                break;
        }
        done({});
    });
}

}  // namespace huesnap::platform
