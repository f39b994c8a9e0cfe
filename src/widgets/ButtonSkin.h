#pragma once

#include <QImage>

namespace huesnap {

class TTransparentButton;

// The skin every push button of the program shows: 94 × 23, a magenta key-colour ring, a
// one-pixel black frame and rows of blue, lightest in the middle.
QImage buttonSkin();

// The look all push buttons of the program share: 96 × 25, white bold "MS Sans Serif" at
// 11 pixels, no frame, the skin as glyph.
void applyProgramButtonLook(TTransparentButton& button);

}  // namespace huesnap
