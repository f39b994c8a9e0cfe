#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "platform/Platform.h"

namespace huesnap::platform {

QRect deviceRect(const QScreen& screen) {
    const QRect logical = screen.geometry();
    const qreal dpr = screen.devicePixelRatio();
    return {logical.topLeft(),
            QSize(qRound(logical.width() * dpr), qRound(logical.height() * dpr))};
}

QRect desktopDeviceRect() {
    QRect desktop;
    for (const QScreen* s : QGuiApplication::screens()) desktop |= deviceRect(*s);
    return desktop;
}

ScreenImage ScreenGrabber::grabDesktop() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() == 1) return grab(screens.front());
    const QRect desktop = desktopDeviceRect();
    if (desktop.isEmpty()) return {};
    ScreenImage out{QImage(desktop.size(), QImage::Format_RGB32), desktop.topLeft()};
    if (out.image.isNull()) return {};
    out.image.fill(Qt::white);
    bool any = false;
    QPainter p(&out.image);
    for (QScreen* s : screens) {
        ScreenImage shot = grab(s);
        if (shot.image.isNull()) continue;
        shot.image.setDevicePixelRatio(1.0);
        p.drawImage(shot.deviceOrigin - desktop.topLeft(), shot.image);
        any = true;
    }
    p.end();
    return any ? out : ScreenImage{};
}

}  // namespace huesnap::platform
