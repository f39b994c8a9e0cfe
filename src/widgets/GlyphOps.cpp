#include "widgets/GlyphOps.h"

#include <vector>

namespace huesnap {

namespace {

void makeRgb32(QImage& bitmap) {
    if (bitmap.format() != QImage::Format_RGB32) bitmap.convertTo(QImage::Format_RGB32);
}

QRgb opaque(QRgb c) { return c | 0xFF000000u; }

}  // namespace

void MakeGray(QImage& bitmap, int a, int b, int c) {
    const int sum = a + b + c;
    if (sum == 0 || bitmap.isNull()) return;
    makeRgb32(bitmap);
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb p = line[x];
            const int v = (a * qRed(p) + b * qGreen(p) + c * qBlue(p)) / sum;
            line[x] = qRgb(v, v, v);
        }
    }
}

void MakeDisabled(QImage& bitmap, const ButtonColors& colors) {
    if (bitmap.isNull()) return;
    makeRgb32(bitmap);
    const QRgb key = opaque(bitmap.pixel(0, 0));
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb p = opaque(line[x]);
            line[x] = (p == white || p == key) ? key : black;
        }
    }
    Emboss(bitmap, colors);
}

void Emboss(QImage& bitmap, const ButtonColors& colors) {
    if (bitmap.isNull()) return;
    makeRgb32(bitmap);
    const int w = bitmap.width();
    const int h = bitmap.height();

    // The one-bit mask of exactly the black pixels, taken before the result overwrites them.
    std::vector<bool> mask(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        for (int x = 0; x < w; ++x)
            mask[static_cast<size_t>(y) * w + x] = (opaque(line[x]) == qRgb(0, 0, 0));
    }
    auto set = [&](int x, int y) { return mask[static_cast<size_t>(y) * w + x]; };

    bitmap.fill(colors.face.rgb());
    const QRgb highlight = colors.highlight.rgb();
    const QRgb shadow = colors.shadow.rgb();
    // Highlight one pixel right and down first; what falls outside is dropped.
    for (int y = 0; y + 1 < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y + 1));
        for (int x = 0; x + 1 < w; ++x)
            if (set(x, y)) line[x + 1] = highlight;
    }
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < w; ++x)
            if (set(x, y)) line[x] = shadow;
    }
}

}  // namespace huesnap
