#include "picking/FrozenSurface.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>

#include "picking/Magnifier.h"
#include "picking/PixelColor.h"

namespace huesnap::picking {

namespace {

// How far a point lies from a rectangle, squared; 0 inside.
qint64 distanceSquared(const QRect& r, QPoint p) {
    const qint64 dx = p.x() < r.left() ? r.left() - p.x() : std::max(0, p.x() - r.right());
    const qint64 dy = p.y() < r.top() ? r.top() - p.y() : std::max(0, p.y() - r.bottom());
    return dx * dx + dy * dy;
}

}  // namespace

void FrozenSurface::freeze(platform::ScreenImage shot, std::vector<Monitor> monitors) {
    clear();
    monitors_ = std::move(monitors);
    QImage image = std::move(shot.image);
    if (image.isNull()) return;
    if (image.format() != QImage::Format_RGB32) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    // Painted through our own device transform, so the image itself stays unscaled.
    image.setDevicePixelRatio(1.0);
    const QRect device(shot.deviceOrigin, image.size());
    pieces_.push_back({device, std::move(image), false});
}

void FrozenSurface::freeze(platform::ScreenImage shot, QPoint screenOrigin, qreal dpr) {
    if (dpr <= 0) dpr = 1.0;
    const QSize size = shot.image.size();
    const QRect device(screenOrigin, size);
    const QRect logical(screenOrigin,
                        QSize(qFloor(size.width() / dpr), qFloor(size.height() / dpr)));
    freeze(std::move(shot), std::vector<Monitor>{{logical, device, dpr}});
}

void FrozenSurface::clear() {
    pieces_.clear();
    monitors_.clear();
}

const QImage& FrozenSurface::image() const {
    static const QImage kNone;
    return pieces_.empty() ? kNone : pieces_.front().image;
}

bool FrozenSurface::scaled() const {
    return std::any_of(monitors_.begin(), monitors_.end(),
                       [](const Monitor& m) { return m.dpr != 1.0; });
}

qsizetype FrozenSurface::ownedBytes() const {
    qsizetype bytes = 0;
    for (const Piece& piece : pieces_) {
        if (!piece.borrowed) bytes += piece.image.sizeInBytes();
    }
    return bytes;
}

bool FrozenSurface::borrowed() const {
    return std::any_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.borrowed; });
}

bool FrozenSurface::borrow(QRect device, const QImage& painted, const void* lender) {
    if (pieces_.empty() || painted.size() != device.size()) return false;
    const QImage::Format format = painted.format();
    // Opaque 32-bit pixels only: then a read gives the very value that was painted.
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
        return false;
    }
    // Only over what the grab holds: elsewhere the window shows whatever it had.
    const auto shot =
        std::find_if(pieces_.begin(), pieces_.end(), [](const Piece& p) { return !p.borrowed; });
    if (shot == pieces_.end() || !shot->device.contains(device)) return false;
    for (const Piece& piece : pieces_) {
        if (piece.borrowed && piece.device.intersects(device)) return false;
    }
    // Read-only: a write (the panel's picture, on a roll) makes a copy of its own first.
    QImage view(painted.constBits(), painted.width(), painted.height(), painted.bytesPerLine(),
                format);
    view.setDevicePixelRatio(1.0);
    pieces_.insert(pieces_.begin(), Piece{device, std::move(view), true, lender});
    dropShotWhenCovered();
    return true;
}

bool FrozenSurface::borrowedFrom(const void* lender) const {
    return std::any_of(pieces_.begin(), pieces_.end(),
                       [&](const Piece& p) { return p.borrowed && p.lender == lender; });
}

bool FrozenSurface::stillLent(const void* lender, const QImage* own) const {
    return std::all_of(pieces_.begin(), pieces_.end(), [&](const Piece& p) {
        if (!p.borrowed || p.lender != lender) return true;
        return own != nullptr && p.image.constBits() == own->constBits() &&
               p.image.size() == own->size();
    });
}

void FrozenSurface::dropShotWhenCovered() {
    const auto shot =
        std::find_if(pieces_.begin(), pieces_.end(), [](const Piece& p) { return !p.borrowed; });
    if (shot == pieces_.end()) return;
    for (const Monitor& m : monitors_) {
        const QRect needed = m.device.intersected(shot->device);
        if (needed.isEmpty()) continue;
        const bool held = std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& p) {
            return p.borrowed && p.device.contains(needed);
        });
        if (!held) return;
    }
    pieces_.erase(shot);
}

void FrozenSurface::ownPixels() {
    for (Piece& piece : pieces_) {
        if (!piece.borrowed) continue;
        piece.image = piece.image.copy();
        piece.borrowed = false;
        piece.lender = nullptr;
    }
}

void FrozenSurface::overlay(QImage picture, QPoint globalTopLeft) {
    if (pieces_.empty() || picture.isNull()) return;
    ownPixels();
    picture.setDevicePixelRatio(1.0);
    const QPoint at = pixelOfLogical(globalTopLeft);
    const QRect placed(at, picture.size());
    for (Piece& piece : pieces_) {
        if (!piece.device.intersects(placed)) continue;
        QPainter p(&piece.image);
        p.drawImage(at - piece.device.topLeft(), picture);
    }
}

const Monitor* FrozenSurface::monitorOfLogical(QPoint global) const {
    const Monitor* nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const Monitor& m : monitors_) {
        const qint64 d = distanceSquared(m.logical, global);
        if (d < best) {
            best = d;
            nearest = &m;
        }
    }
    return nearest;
}

const Monitor* FrozenSurface::monitorOfDevice(QPoint device) const {
    for (const Monitor& m : monitors_) {
        if (m.device.contains(device)) return &m;
    }
    return nullptr;
}

bool FrozenSurface::onMonitor(QPoint pixel) const { return monitorOfDevice(pixel) != nullptr; }

QPoint FrozenSurface::pixelOfLogical(QPoint global) const {
    const Monitor* m = monitorOfLogical(global);
    if (m == nullptr) return global;
    const QPoint fromCorner = global - m->logical.topLeft();
    return m->device.topLeft() +
           QPoint(qRound(fromCorner.x() * m->dpr), qRound(fromCorner.y() * m->dpr));
}

bool FrozenSurface::agrees(QPoint device, QPoint global) const {
    const Monitor* m = monitorOfDevice(device);
    if (m == nullptr) m = monitorOfLogical(global);
    if (m == nullptr) return false;
    // Back to logical the way Qt maps it: scaled about the monitor's corner.
    const QPoint fromCorner = device - m->device.topLeft();
    const double lx = m->logical.left() + fromCorner.x() / m->dpr;
    const double ly = m->logical.top() + fromCorner.y() / m->dpr;
    constexpr double kHalf = 0.5 + 1e-9;  // a tie may round either way
    return std::abs(lx - global.x()) <= kHalf && std::abs(ly - global.y()) <= kHalf;
}

const FrozenSurface::Piece* FrozenSurface::pieceAt(QPoint pixel) const {
    for (const Piece& piece : pieces_) {
        if (piece.device.contains(pixel)) return &piece;
    }
    return nullptr;
}

TColor FrozenSurface::colorAt(QPoint pixel) const {
    if (!onMonitor(pixel)) return kFailedColor;
    const Piece* piece = pieceAt(pixel);
    if (piece == nullptr) return kFailedColor;
    return pixelColor(piece->image, pixel - piece->device.topLeft());
}

void FrozenSurface::magnify(QPoint centre, int c, QImage& dest) const {
    if (pieces_.empty()) {
        magnifier::magnify(QImage(), QPoint(), c, dest);
        return;
    }
    // The square as the monitors show it, then enlarged as one picture.
    const QRect square(centre - QPoint(c, c), QSize(2 * c, 2 * c));
    QImage part(square.size(), QImage::Format_RGB32);
    part.fill(Qt::white);
    for (const Monitor& m : monitors_) {
        const QRect shown = square.intersected(m.device);
        if (shown.isEmpty()) continue;
        // Black where a monitor is but the picture is not (a partial grab).
        const QRect inPart = shown.translated(-square.topLeft());
        for (int y = inPart.top(); y <= inPart.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
            std::fill(line + inPart.left(), line + inPart.right() + 1, 0xFF000000u);
        }
        // Later pieces first, so that the ones read first win.
        for (auto piece = pieces_.rbegin(); piece != pieces_.rend(); ++piece) {
            const QRect from = shown.intersected(piece->device);
            if (from.isEmpty()) continue;
            const int bytes = from.width() * 4;
            for (int y = from.top(); y <= from.bottom(); ++y) {
                const uchar* in = piece->image.constScanLine(y - piece->device.top()) +
                                  (from.left() - piece->device.left()) * 4;
                uchar* out = part.scanLine(y - square.top()) + (from.left() - square.left()) * 4;
                std::copy(in, in + bytes, out);
            }
        }
    }
    magnifier::magnify(part, QPoint(c, c), c, dest);
}

void FrozenSurface::paint(QPainter& painter, const QRect& exposed, QPoint windowOrigin,
                          qreal windowDpr) const {
    if (pieces_.empty()) return;
    if (windowDpr <= 0) windowDpr = 1.0;
    // Undo the device scaling so that one image pixel lands on one device pixel.
    const QPoint offset = pixelOfLogical(windowOrigin);
    const QRect target(
        QPoint(qFloor(exposed.left() * windowDpr), qFloor(exposed.top() * windowDpr)),
        QPoint(qCeil((exposed.right() + 1) * windowDpr) - 1,
               qCeil((exposed.bottom() + 1) * windowDpr) - 1));
    const QRect wanted = target.translated(offset);
    painter.save();
    painter.scale(1.0 / windowDpr, 1.0 / windowDpr);
    // Later pieces first, so that the ones read first are painted over them.
    for (auto piece = pieces_.rbegin(); piece != pieces_.rend(); ++piece) {
        const QRect source = wanted.intersected(piece->device);
        if (source.isEmpty()) continue;
        painter.drawImage(source.topLeft() - offset, piece->image,
                          source.translated(-piece->device.topLeft()));
    }
    painter.restore();
}

void FrozenSurface::paint(QPainter& painter, const QRect& exposed, QPoint windowOrigin) const {
    const Monitor* m = monitorOfLogical(windowOrigin);
    paint(painter, exposed, windowOrigin, m != nullptr ? m->dpr : 1.0);
}

}  // namespace huesnap::picking
