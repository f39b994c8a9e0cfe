#pragma once

#include <QImage>

#include "widgets/ButtonColors.h"

namespace huesnap {

// Pixel operations on one bitmap, in place. They work on 8 bits per channel; a bitmap of any
// other format is converted to RGB32 first.

// Every pixel becomes grey v = (a·R + b·G + c·B) div (a + b + c). Weights summing to 0 leave
// the bitmap unchanged.
void MakeGray(QImage& bitmap, int a, int b, int c);

// Pixels that are white or the colour of the top-left pixel become that colour, all others
// black; then the bitmap is embossed.
void MakeDisabled(QImage& bitmap, const ButtonColors& colors);

// The black pixels become a shadow-coloured shape with a highlight copy one pixel right and
// down behind it, on a face-coloured background.
void Emboss(QImage& bitmap, const ButtonColors& colors);

}  // namespace huesnap
