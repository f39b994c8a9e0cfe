#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace huesnap {

// A click is a left press on the control followed by a left release over it.
class ClickTracker {
public:
    void press(const QMouseEvent* e) { armed_ = e->button() == Qt::LeftButton; }
    bool release(const QMouseEvent* e, const QWidget* w) {
        const bool click =
            armed_ && e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint());
        if (e->button() == Qt::LeftButton) armed_ = false;
        return click;
    }
    void cancel() { armed_ = false; }

private:
    bool armed_ = false;
};

}  // namespace huesnap
