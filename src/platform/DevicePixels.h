#pragma once

#include <QImage>
#include <QRect>

namespace huesnap::platform {

// One screen's part of a picture of the whole desktop, in that screen's device pixels.
// `desktop` and `screen` are device rectangles of the virtual desktop (the screen inside the
// desktop). A compositor that scales its outputs takes the picture in its own pixels, more of
// them than the X server has (twice as many each way at scale 2): each device pixel then takes
// the picture's pixel under its centre. Format_RGB32; null when the two do not overlap.
QImage screenPart(const QImage& picture, const QRect& desktop, const QRect& screen);

// Whether every pixel is black (alpha ignored). Under XWayland the X server cannot see the
// Wayland windows and hands out such an image as if it were the screen.
bool isAllBlack(const QImage& image);

}  // namespace huesnap::platform
