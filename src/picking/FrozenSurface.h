#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

#include "color/TColor.h"
#include "platform/Platform.h"

class QPainter;

namespace huesnap::picking {

// One monitor as it stood when picking began.
struct Monitor {
    QRect logical;  // in logical desktop coordinates
    QRect device;   // in device pixels of the virtual desktop (same corner, scaled size)
    qreal dpr = 1.0;
};

// Every monitor as it was when picking began: what the picking surfaces show, and what pixel
// reads and the magnifier read. Pixels are named by their device position on the virtual
// desktop. Kept as Format_RGB32, converted once when frozen so that painting and reading
// never convert again.
//
// The picture starts as one grab of the desktop. Each window that covers a monitor paints its
// part and keeps it in its own pixels; once those hold every monitor, the grab goes and only
// the windows' pixels are read: one copy of the desktop, not two.
class FrozenSurface {
public:
    // shot: the grab, every monitor's part of it; monitors: where each monitor stands.
    void freeze(platform::ScreenImage shot, std::vector<Monitor> monitors);
    // One monitor at `screenOrigin` (logical, which is also its device corner) with ratio
    // `dpr`, the whole shot.
    void freeze(platform::ScreenImage shot, QPoint screenOrigin, qreal dpr);
    void clear();

    // A window whose pixels `painted` lie at the device rectangle `device` has painted the
    // surface there (pixel for pixel, its panel drawn over them): from now on those are read
    // there. False, and nothing changes, when they do not fit. The pixels are only borrowed:
    // `ownPixels` copies them back before a window lets them go (a change of its size).
    // `lender` names the window, for the questions below.
    bool borrow(QRect device, const QImage& painted, const void* lender);
    bool borrowed() const;
    bool borrowedFrom(const void* lender) const;
    // False where pixels borrowed from `lender` are no longer those of its image `own` (the
    // toolkit replaced them): they may be freed memory.
    bool stillLent(const void* lender, const QImage* own) const;
    void ownPixels();

    bool isNull() const { return pieces_.empty(); }
    // The first of the pictures read: on one monitor, the only one.
    const QImage& image() const;
    const std::vector<Monitor>& monitors() const { return monitors_; }
    // Whether any monitor is scaled: only there are Qt's positions not exact.
    bool scaled() const;
    // Bytes of pixels held (borrowed ones not counted).
    qsizetype ownedBytes() const;

    // The device pixel under a logical desktop position, rounded as Qt rounds positions on
    // the monitor under it (or the nearest one).
    QPoint pixelOfLogical(QPoint global) const;
    // Whether a device position lies within the logical pixel `global`, that is whether
    // Qt would have reported it as `global`. A pointer query answered after the pointer
    // had moved on does not agree with the event it is paired with.
    bool agrees(QPoint device, QPoint global) const;
    // Whether a device pixel lies on a monitor.
    bool onMonitor(QPoint pixel) const;

    // Lays a picture of device pixels over the surface, its top-left corner at the logical
    // desktop position `globalTopLeft`: what the screen shows there now.
    void overlay(QImage picture, QPoint globalTopLeft);

    // The pixel's colour, or kFailedColor off every monitor and off the picture (and when
    // nothing is frozen).
    TColor colorAt(QPoint pixel) const;

    // The 2c x 2c square whose pixel (c, c) is `centre`, enlarged onto `dest` (see
    // magnifier::magnify); pixels off every monitor come out white, those of a monitor that the
    // picture lacks black.
    void magnify(QPoint centre, int c, QImage& dest) const;

    // Paints the part of the surface that lies under `exposed` (logical coordinates of a
    // window whose top-left corner is at the logical desktop position `windowOrigin`, with
    // device pixel ratio `windowDpr`), pixel for pixel onto the device.
    void paint(QPainter& painter, const QRect& exposed, QPoint windowOrigin, qreal windowDpr) const;
    // The same for a window whose ratio is that of the monitor under its corner.
    void paint(QPainter& painter, const QRect& exposed, QPoint windowOrigin) const;

private:
    struct Piece {
        QRect device;
        QImage image;
        bool borrowed = false;
        const void* lender = nullptr;
    };
    // The monitor under a logical position, else the nearest one; null without monitors.
    const Monitor* monitorOfLogical(QPoint global) const;
    const Monitor* monitorOfDevice(QPoint device) const;
    // The piece read at a device pixel: a window's pixels before the grab.
    const Piece* pieceAt(QPoint pixel) const;
    // The grab goes once the windows' pixels hold every monitor.
    void dropShotWhenCovered();

    std::vector<Piece> pieces_;  // the windows' pixels first, the grab (while kept) last
    std::vector<Monitor> monitors_;
};

}  // namespace huesnap::picking
