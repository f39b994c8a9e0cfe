#pragma once

#include "controls/MouseControl.h"

namespace huesnap {

// A rectangle with a one-pixel black outline and a white inside. A shape one pixel
// high or wide is just a line of its outline. It takes the mouse over its pixels.
class TShape : public MouseControl {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace huesnap
