#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>

#include "color/TColor.h"
#include "platform/Platform.h"

class QPainter;

namespace huesnap::picking {

// The screen as it was when picking began: what the picking surface shows, and what
// pixel reads and the magnifier read. Kept in device pixels, Format_RGB32, converted
// once when frozen so that painting and reading never convert again.
class FrozenSurface {
public:
    // shot: the grab of one screen; screenOrigin: that screen's top-left corner in
    // logical desktop coordinates; dpr: its device pixel ratio.
    void freeze(platform::ScreenImage shot, QPoint screenOrigin, qreal dpr);
    void clear();

    // The window that covers the screen has painted the image and keeps it in `painted`, its
    // own pixels (the same size, pixel for pixel, with its panel drawn over them): from now on
    // those are read, and the image's own copy goes. False, and nothing changes, when they do
    // not fit. The pixels are only borrowed: `ownPixels` copies them back before the window
    // lets them go (a change of its size).
    bool borrow(const QImage& painted);
    bool borrowed() const { return borrowed_; }
    void ownPixels();

    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    qreal devicePixelRatio() const { return dpr_; }

    // The image pixel under a logical desktop position, rounded as Qt rounds positions.
    QPoint pixelOfLogical(QPoint global) const;
    // The image pixel at an exact device position of the virtual desktop.
    QPoint pixelOfDevice(QPoint device) const { return device - deviceOrigin_; }
    // Whether a device position lies within the logical pixel `global`, that is whether
    // Qt would have reported it as `global`. A pointer query answered after the pointer
    // had moved on does not agree with the event it is paired with.
    bool agrees(QPoint device, QPoint global) const;

    // Lays a picture of device pixels over the image, its top-left corner at the logical
    // desktop position `globalTopLeft`: what the screen shows there now.
    void overlay(QImage picture, QPoint globalTopLeft);

    // The pixel's colour, or kFailedColor outside the image (and when nothing is frozen).
    TColor colorAt(QPoint pixel) const;

    // Paints the part of the image that lies under `exposed` (logical coordinates of a
    // window whose top-left corner is at the logical desktop position `windowOrigin`),
    // pixel for pixel onto the device.
    void paint(QPainter& painter, const QRect& exposed, QPoint windowOrigin) const;

private:
    QImage image_;
    bool borrowed_ = false;  // image_ reads the window's pixels
    QPoint deviceOrigin_;
    QPoint screenOrigin_;
    qreal dpr_ = 1.0;
};

}  // namespace huesnap::picking
