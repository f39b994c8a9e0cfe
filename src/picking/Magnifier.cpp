#include "picking/Magnifier.h"

#include <algorithm>
#include <array>
#include <cmath>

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
    const int side = 2 * c;
    const int left = centre.x() - c;
    const int top = centre.y() - c;
    const bool direct = source.format() == QImage::Format_RGB32;
    // Each source column fills one block of image columns: where it starts and how wide.
    std::array<int, kImageSize + 1> blockStart{};
    for (int i = 0, k = 0; i <= kImageSize; ++i) {
        const int index = i < kImageSize ? sourceIndex(i, c) : side;
        while (k <= index && k <= side) blockStart[static_cast<std::size_t>(k++)] = i;
    }
    const int firstColumn = std::max(0, -left);                   // first inside the source
    const int endColumn = std::min(side, source.width() - left);  // one past the last
    int previousRow = -1;
    for (int j = 0; j < kImageSize; ++j) {
        auto* out = reinterpret_cast<QRgb*>(dest.scanLine(j));
        const int row = sourceIndex(j, c);
        if (row == previousRow) {  // a repeat of the row above
            const auto* above = reinterpret_cast<const QRgb*>(dest.constScanLine(j - 1));
            std::copy(above, above + kImageSize, out);
            continue;
        }
        previousRow = row;
        const int sy = top + row;
        if (sy < 0 || sy >= source.height()) {
            std::fill(out, out + kImageSize, kOutside);
            continue;
        }
        const auto* in = direct ? reinterpret_cast<const QRgb*>(source.constScanLine(sy)) : nullptr;
        for (int k = 0; k < side; ++k) {
            QRgb value = kOutside;
            if (k >= firstColumn && k < endColumn) {
                const int sx = left + k;
                value = 0xFF000000u | (in != nullptr ? in[sx] : source.pixel(sx, sy));
            }
            const auto from = static_cast<std::size_t>(k);
            std::fill(out + blockStart[from], out + blockStart[from + 1], value);
        }
    }
}

}  // namespace huesnap::magnifier
