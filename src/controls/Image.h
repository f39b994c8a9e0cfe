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

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage picture_;
    bool stretch_ = false;
};

}  // namespace huesnap
