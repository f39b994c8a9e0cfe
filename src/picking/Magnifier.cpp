#include "Magnifier.h"

#include <array>
#include <cmath>

namespace huesnap::magnifier {

int radius(int factor) {
    const double q = 50.0 / static_cast<double>(factor);
    const double down = std::floor(q);
    const double frac = q - down;
    if (frac > 0.5) return static_cast<int>(down) + 1;
    if (frac < 0.5) return static_cast<int>(down);
    const int d = static_cast<int>(down);
    return d % 2 == 0 ? d : d + 1;  // a tie goes to the even neighbour
}

int sourceIndex(int imageIndex, int c) { return imageIndex * 2 * c / kImageSize; }

void magnify(const QImage& source, QPoint centre, int c, QImage& dest) {
    if (dest.size() != QSize(kImageSize, kImageSize) || dest.format() != QImage::Format_RGB32) {
        dest = QImage(kImageSize, kImageSize, QImage::Format_RGB32);
    }
    const int left = centre.x() - c;
    const int top = centre.y() - c;
    std::array<int, kImageSize> columns{};
    for (int i = 0; i < kImageSize; ++i) {
        const int sx = left + sourceIndex(i, c);
        columns[i] = sx >= 0 && sx < source.width() ? sx : -1;
    }
    const bool rgb32 = source.format() == QImage::Format_RGB32 ||
                       source.format() == QImage::Format_ARGB32;
    for (int j = 0; j < kImageSize; ++j) {
        auto* out = reinterpret_cast<QRgb*>(dest.scanLine(j));
        const int sy = top + sourceIndex(j, c);
        if (sy < 0 || sy >= source.height()) {
            std::fill(out, out + kImageSize, qRgb(0, 0, 0));
            continue;
        }
        const auto* in = rgb32 ? reinterpret_cast<const QRgb*>(source.constScanLine(sy)) : nullptr;
        for (int i = 0; i < kImageSize; ++i) {
            const int sx = columns[i];
            if (sx < 0) {
                out[i] = qRgb(0, 0, 0);
            } else {
                out[i] = 0xFF000000u | (in != nullptr ? in[sx] : source.pixel(sx, sy));
            }
        }
    }
}

}  // namespace huesnap::magnifier
