#include "controls/Image.h"

#include <QPainter>

namespace huesnap {

TImage::TImage(QWidget* parent) : MouseControl(parent) { setAccessibleRole(QAccessible::Graphic); }

void TImage::setPicture(const QImage& picture, bool stretch) {
    picture_ = picture;
    stretch_ = stretch;
    update();
}

QImage& TImage::canvas() {
    if (picture_.isNull()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
        stretch_ = false;
        update();
    }
    return picture_;
}

void TImage::paintEvent(QPaintEvent* e) {
    if (picture_.isNull()) return;  // an empty image shows what lies beneath it
    QPainter p(this);
    if (stretch_) {
        p.drawImage(rect(), picture_);
        return;
    }
    // Shapes above the image (the magnifier's crosshair) leave a region of many rows and
    // holes to paint. Drawn through such a clip, an image goes span by span, and Qt hands
    // a hundred spans to its worker threads; one rectangle at a time is a plain copy.
    for (const QRect& r : e->region()) {
        p.save();
        p.setClipRect(r);
        p.drawImage(r.topLeft(), picture_, r);
        p.restore();
    }
}

}  // namespace huesnap
