#include "platform/portal/PortalScreenGrabber.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "platform/DevicePixels.h"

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
    if (isAllBlack(shot.image)) return {};
    return shot;
}

void PortalScreenGrabber::grabAsync(QScreen* screen, GrabDone done) {
    if (screen == nullptr) {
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
                done({screenPart(result.image, desktop, target), target.topLeft()});
                return;
            case PortalScreenshot::Outcome::Unavailable:
                done(stillThere ? grabX(stillThere) : ScreenImage{});
                return;
            default:  // refused, timed out, unreadable: the grab failed
                done({});
                return;
        }
    });
}

}  // namespace huesnap::platform
