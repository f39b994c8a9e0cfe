#include "Magnifier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace huesnap::magnifier {

int radius(int factor) {
    // Halves go to the even neighbour, spelled out so that no floating-point rounding
    // mode in force can change it.
    const double q = 50.0 / static_cast<double>(factor);
    const double down = std::floor(q);
    const int d = static_cast<int>(down);
    const double fraction = q - down;
    if (fraction > 0.5) return d + 1;
    if (fraction < 0.5) return d;
    return d % 2 == 0 ? d : d + 1;
}

int sourceIndex(int imageIndex, int c) { return imageIndex * 2 * c / kImageSize; }

void magnify(const QImage& source, QPoint centre, int c, QImage& dest) {
    if (dest.size() != QSize(kImageSize, kImageSize) || dest.format() != QImage::Format_RGB32) {
        dest = QImage(kImageSize, kImageSize, QImage::Format_RGB32);
    }
    constexpr QRgb kOutside = 0xFF000000u;  // black where the square leaves the source
    const int left = centre.x() - c;
    const int top = centre.y() - c;
    const bool direct = source.format() == QImage::Format_RGB32;
    std::array<int, kImageSize> columns{};
    for (int i = 0; i < kImageSize; ++i) {
        const int sx = left + sourceIndex(i, c);
        columns[static_cast<std::size_t>(i)] = sx >= 0 && sx < source.width() ? sx : -1;
    }
    int previousRow = -2;  // a source row is copied once and its repeats duplicated
    for (int j = 0; j < kImageSize; ++j) {
        auto* out = reinterpret_cast<QRgb*>(dest.scanLine(j));
        const int row = sourceIndex(j, c);
        if (row == previousRow) {
            std::memcpy(out, dest.constScanLine(j - 1), kImageSize * sizeof(QRgb));
            continue;
        }
        previousRow = row;
        const int sy = top + row;
        if (sy < 0 || sy >= source.height()) {
            std::fill(out, out + kImageSize, kOutside);
            continue;
        }
        const auto* in = direct ? reinterpret_cast<const QRgb*>(source.constScanLine(sy)) : nullptr;
        for (int i = 0; i < kImageSize; ++i) {
            const int sx = columns[static_cast<std::size_t>(i)];
            if (sx < 0) {
                out[i] = kOutside;
            } else {
                out[i] = 0xFF000000u | (in != nullptr ? in[sx] : source.pixel(sx, sy));
            }
        }
    }
}

}  // namespace huesnap::magnifier
