#include "Image.h"

#include <QPainter>

namespace huesnap {

TImage::TImage(QWidget* parent) : MouseControl(parent) {}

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

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;  // an empty image shows what lies beneath it
    QPainter p(this);
    if (stretch_) {
        p.drawImage(rect(), picture_);
    } else {
        p.drawImage(0, 0, picture_);
    }
}

}  // namespace huesnap
