#include "picking/FrozenSurface.h"

#include <QPainter>
#include <QtMath>
#include <cmath>

#include "picking/PixelColor.h"

namespace huesnap::picking {

void FrozenSurface::freeze(platform::ScreenImage shot, QPoint screenOrigin, qreal dpr) {
    image_ = std::move(shot.image);
    borrowed_ = false;
    if (!image_.isNull() && image_.format() != QImage::Format_RGB32) {
        image_ = image_.convertToFormat(QImage::Format_RGB32);
    }
    // Painted through our own device transform, so the image itself stays unscaled.
    if (!image_.isNull()) image_.setDevicePixelRatio(1.0);
    deviceOrigin_ = shot.deviceOrigin;
    screenOrigin_ = screenOrigin;
    dpr_ = dpr > 0 ? dpr : 1.0;
}

void FrozenSurface::clear() { *this = FrozenSurface(); }

bool FrozenSurface::borrow(const QImage& painted) {
    if (image_.isNull() || borrowed_ || painted.size() != image_.size()) return false;
    const QImage::Format format = painted.format();
    // Opaque 32-bit pixels only: then a read gives the very value that was painted.
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
        return false;
    }
    // Read-only: a write (the panel's picture, on a roll) makes a copy of its own first.
    QImage view(painted.constBits(), painted.width(), painted.height(), painted.bytesPerLine(),
                format);
    view.setDevicePixelRatio(1.0);
    image_ = std::move(view);
    borrowed_ = true;
    return true;
}

void FrozenSurface::ownPixels() {
    if (!borrowed_) return;
    image_ = image_.copy();
    borrowed_ = false;
}

void FrozenSurface::overlay(QImage picture, QPoint globalTopLeft) {
    if (image_.isNull() || picture.isNull()) return;
    ownPixels();
    picture.setDevicePixelRatio(1.0);
    QPainter p(&image_);
    p.drawImage(pixelOfLogical(globalTopLeft), picture);
}

QPoint FrozenSurface::pixelOfLogical(QPoint global) const {
    const QPoint fromScreen = global - screenOrigin_;
    return {qRound(fromScreen.x() * dpr_), qRound(fromScreen.y() * dpr_)};
}

bool FrozenSurface::agrees(QPoint device, QPoint global) const {
    // Back to logical the way Qt maps it: scaled about the screen's origin.
    const QPoint fromScreen = pixelOfDevice(device);
    const double lx = screenOrigin_.x() + fromScreen.x() / dpr_;
    const double ly = screenOrigin_.y() + fromScreen.y() / dpr_;
    constexpr double kHalf = 0.5 + 1e-9;  // a tie may round either way
    return std::abs(lx - global.x()) <= kHalf && std::abs(ly - global.y()) <= kHalf;
}

TColor FrozenSurface::colorAt(QPoint pixel) const { return pixelColor(image_, pixel); }

void FrozenSurface::paint(QPainter& painter, const QRect& exposed, QPoint windowOrigin) const {
    if (image_.isNull()) return;
    // Undo the device scaling so that one image pixel lands on one device pixel.
    const QPoint offset = pixelOfLogical(windowOrigin);
    const QRect target(
        QPoint(qFloor(exposed.left() * dpr_), qFloor(exposed.top() * dpr_)),
        QPoint(qCeil((exposed.right() + 1) * dpr_) - 1, qCeil((exposed.bottom() + 1) * dpr_) - 1));
    const QRect source = target.translated(offset).intersected(image_.rect());
    if (source.isEmpty()) return;
    painter.save();
    painter.scale(1.0 / dpr_, 1.0 / dpr_);
    painter.drawImage(source.topLeft() - offset, image_, source);
    painter.restore();
}

}  // namespace huesnap::picking
