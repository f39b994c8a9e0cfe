#pragma once

#include <QColor>

class QPainter;

namespace huesnap {

// A rectangle whose right and bottom edges lie outside it, as the frame routines count.
struct FrameRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

// Draws `rings` one-pixel rings from the rectangle's outer edge inward: in each ring the left
// edge (from the bottom-left corner up) and the top edge (up to, not including, the top-right
// corner) in `top`; then the right edge (from the top-right corner down) and the bottom edge
// (back to and including the bottom-left corner) in `bottom`. Leaves `r` shrunk by `rings` on
// every side, so a second call draws just inside the first.
void Frame3D(QPainter& painter, FrameRect& r, const QColor& top, const QColor& bottom,
             long long rings);

// The rectangle outlined with a pen `penWidth` wide and filled with `brush`, as the classic
// rectangle call draws it: a one-pixel outline runs along the rectangle's outermost pixels; a
// wider pen is centred on that outline, an even width putting its extra pixel inside.
void OutlinedRectangle(QPainter& painter, const FrameRect& r, const QColor& pen, long long penWidth,
                       const QColor& brush);

}  // namespace huesnap
