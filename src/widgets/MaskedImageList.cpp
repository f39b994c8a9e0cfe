#include "widgets/MaskedImageList.h"

#include <QPainter>

namespace huesnap {

TMaskedImageList::TMaskedImageList(int width, int height) : width_(width), height_(height) {}

void TMaskedImageList::Clear() { entries_.clear(); }

void TMaskedImageList::SetSize(int width, int height) {
    entries_.clear();
    width_ = width;
    height_ = height;
}

int TMaskedImageList::AddMasked(const QImage& image) {
    if (image.isNull() || image.width() != width_ || image.height() != height_) return -1;
    Entry e;
    e.pixels = image.convertToFormat(QImage::Format_RGB32);
    e.key = e.pixels.pixel(0, e.pixels.height() - 1) | 0xFF000000u;

    QImage masked = e.pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] | 0xFF000000u) == e.key) line[x] = 0;
    }
    e.masked = std::move(masked);
    entries_.push_back(std::move(e));
    return Count() - 1;
}

bool TMaskedImageList::IsMasked(int index, int x, int y) const {
    const Entry& e = entries_.at(index);
    return (e.pixels.pixel(x, y) | 0xFF000000u) == e.key;
}

bool TMaskedImageList::Draw(QPainter& painter, int index, QPoint at, bool transparent,
                            const QColor& background) const {
    if (index < 0 || index >= Count()) return false;
    const Entry& e = entries_[static_cast<size_t>(index)];
    if (!transparent) painter.fillRect(QRect(at, e.pixels.size()), background);
    painter.drawImage(at, e.masked);
    return true;
}

}  // namespace huesnap
