#pragma once

#include <QImage>
#include <QPoint>

#include "color/TColor.h"

namespace huesnap {

// The colour of one pixel of `image` as a TColor; the failure value outside the image.
inline TColor pixelColor(const QImage& image, QPoint pixel) {
    if (!image.rect().contains(pixel)) return kFailedColor;
    const QRgb rgb = image.format() == QImage::Format_RGB32
                         ? reinterpret_cast<const QRgb*>(image.constScanLine(pixel.y()))[pixel.x()]
                         : image.pixel(pixel);
    return makeColor(static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
                     static_cast<std::uint8_t>(qBlue(rgb)));
}

}  // namespace huesnap
