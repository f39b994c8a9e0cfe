#pragma once

#include <QImage>

#include "controls/MouseControl.h"

namespace huesnap {

// An image control. Its canvas is a bitmap of the control's own size, made white the
// first time it is asked for; a picture set with setPicture is drawn (optionally stretched).
class TImage : public MouseControl {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void setPicture(const QImage& picture, bool stretch = false);
    const QImage& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }

    // The drawing surface; created white on first use.
    QImage& canvas();
    // Call after drawing into canvas() to have it repainted.
    void changed() { update(); }

    // The canvas pixel painted on the device pixel whose logical span holds `inImage` (the
    // control's own coordinates, unrounded), at device pixel ratio `dpr`.
    static QPoint canvasPixelAt(QPointF inImage, qreal dpr);

protected:
    void paintEvent(QPaintEvent* e) override;
    // On a scaled screen, the canvas pixel shown under the pointer.
    QPoint localPoint(const QMouseEvent* e) const override;

private:
    QImage picture_;
    bool stretch_ = false;
};

}  // namespace huesnap
