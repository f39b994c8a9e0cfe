#include "platform/DevicePixels.h"

#include <cstdint>
#include <vector>

namespace huesnap::platform {

namespace {

// The picture's column (or row) under the centre of device column `d` of `deviceSize`.
int sourceIndex(int d, int deviceSize, int pictureSize) {
    const auto centre = (2 * static_cast<std::int64_t>(d) + 1) * pictureSize;
    return static_cast<int>(centre / (2 * static_cast<std::int64_t>(deviceSize)));
}

}  // namespace

QImage screenPart(const QImage& picture, const QRect& desktop, const QRect& screen) {
    const QRect part = screen.intersected(desktop).translated(-desktop.topLeft());
    if (picture.isNull() || part.isEmpty()) return {};
    const QImage source = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    if (source.size() == desktop.size()) {
        // The whole picture is taken as it is: no second copy of a desktop-sized image.
        return part.size() == source.size() ? source : source.copy(part);
    }

    QImage out(part.size(), QImage::Format_RGB32);
    std::vector<int> columns(static_cast<std::size_t>(part.width()));
    for (int x = 0; x < part.width(); ++x) {
        columns[static_cast<std::size_t>(x)] =
            sourceIndex(part.left() + x, desktop.width(), source.width());
    }
    for (int y = 0; y < part.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(
            source.constScanLine(sourceIndex(part.top() + y, desktop.height(), source.height())));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < part.width(); ++x) to[x] = from[columns[static_cast<std::size_t>(x)]];
    }
    return out;
}

bool isAllBlack(const QImage& image) {
    if (image.isNull()) return false;
    const QImage rgb =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
            ? image
            : image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if ((line[x] & 0x00FFFFFFu) != 0) return false;
        }
    }
    return true;
}

}  // namespace huesnap::platform
