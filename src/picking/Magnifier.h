#pragma once

#include <QImage>
#include <QPoint>

namespace huesnap::magnifier {

inline constexpr int kImageSize = 101;
inline constexpr int kMinFactor = 1;
inline constexpr int kMaxFactor = 20;

// Half the side of the copied square: 50 / factor, rounded half to even.
int radius(int factor);

// Which of the 2c source columns (or rows) image column (or row) i shows: nearest
// neighbour, source order kept, the pointer's pixel (offset c) covering image pixel 51.
int sourceIndex(int imageIndex, int c);

// Copies the 2c × 2c square of `source` whose pixel (c, c) is `centre` onto the whole of
// `dest` (kImageSize square, Format_RGB32), enlarged without blending. Pixels of the square
// that lie outside `source` (or all of them, for a null source) come out black.
void magnify(const QImage& source, QPoint centre, int c, QImage& dest);

}  // namespace huesnap::magnifier
