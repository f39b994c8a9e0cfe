#include "platform/portal/PortalScreenGrabber.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "platform/DevicePixels.h"
#include "platform/Logging.h"

namespace huesnap::platform {

namespace {

// Qt keeps each screen's corner at its device position and scales only its size.
QRect deviceRect(const QScreen& screen) {
    const QRect logical = screen.geometry();
    const qreal dpr = screen.devicePixelRatio();
    return {logical.topLeft(),
            QSize(qRound(logical.width() * dpr), qRound(logical.height() * dpr))};
}

// The portal's picture covers every output: the whole virtual desktop.
QRect desktopDeviceRect() {
    QRect desktop;
    for (const QScreen* s : QGuiApplication::screens()) desktop |= deviceRect(*s);
    return desktop;
}

}  // namespace

PortalScreenGrabber::PortalScreenGrabber(std::unique_ptr<PortalScreenshot> portal,
                                         std::unique_ptr<ScreenGrabber> xGrab)
    : portal_(std::move(portal)), xGrab_(std::move(xGrab)) {}

ScreenImage PortalScreenGrabber::grab(QScreen* screen) { return grabX(screen); }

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
    // Taken now: the screens may change before the answer comes.
    const QRect desktop = desktopDeviceRect();
    const QRect target = deviceRect(*screen);
    QPointer<QScreen> stillThere(screen);
    portal_->request([this, desktop, target, stillThere,
                      done = std::move(done)](PortalScreenshot::Result result) {
        switch (result.outcome) {
            case PortalScreenshot::Outcome::Taken:
                qCInfo(lcPortal) << "ok: a picture of" << result.image.size() << "for the screen at"
                                 << target;
                done({screenPart(result.image, desktop, target), target.topLeft()});
                return;
            case PortalScreenshot::Outcome::Unavailable:
                qCInfo(lcPortal) << "no portal on the session bus: falling back to the X11 grab";
                done(stillThere ? grabX(stillThere) : ScreenImage{});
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
