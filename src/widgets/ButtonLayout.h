#pragma once

#include <QPoint>
#include <QSize>

#include "widgets/ButtonTypes.h"

namespace huesnap {

// Top-left corners of the glyph frame and of the caption's measured rectangle, before the
// pressed shift.
struct ContentPlacement {
    QPoint glyph;
    QPoint caption;
    friend bool operator==(const ContentPlacement&, const ContentPlacement&) = default;
};

// Places the caption at `align` and the glyph opposite it, `spacing` pixels from the edges and
// from each other. `glyph` is one frame's width by the glyph's height (0 × 0 without a glyph).
// Centred positions halve the button's size and the caption's size separately.
ContentPlacement placeContent(TTextAlign align, QSize button, QSize glyph, QSize text, int spacing);

}  // namespace huesnap
