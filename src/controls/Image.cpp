#include "controls/Image.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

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

QPoint TImage::canvasPixelAt(QPointF inImage, qreal dpr) {
    // Scaled up, a canvas pixel covers the device pixels whose centres lie inside it, and
    // a centre on its edge goes to the pixel before (Qt's raster engine samples so). The
    // centre of the device pixel under `inImage` lies half a device pixel further on.
    constexpr double kEdge = 1e-6;  // positions are multiples of 1/dpr, but in floating point
    const auto index = [dpr](double v) {
        return static_cast<int>(std::ceil(v + 0.5 / dpr - kEdge)) - 1;
    };
    return {index(inImage.x()), index(inImage.y())};
}

QPoint TImage::localPoint(const QMouseEvent* e) const {
    const qreal dpr = devicePixelRatioF();
    if (dpr == 1.0 || stretch_) return MouseControl::localPoint(e);
    // The position in the window is exact to the device pixel; the one Qt gives the control
    // is rounded to a logical pixel, which on a scaled screen may be the neighbour's.
    const QPointF inImage = e->scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
    return canvasPixelAt(inImage, dpr);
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
