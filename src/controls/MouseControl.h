#pragma once

#include <QAccessible>
#include <QWidget>

#include "controls/ClickTracker.h"
#include "controls/Events.h"

namespace huesnap {

// Base of the small non-windowed controls (images, labels, shapes): the mouse events
// of a graphic control, with the control as sender and positions in its own pixels.
class MouseControl : public QWidget {
    Q_OBJECT
public:
    explicit MouseControl(QWidget* parent = nullptr);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    // What the control is to assistive technology; an image that acts as a button says so.
    QAccessible::Role accessibleRole() const { return accessibleRole_; }
    void setAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // The position the events report, in the control's own pixels.
    virtual QPoint localPoint(const QMouseEvent* e) const;

private:
    ClickTracker click_;
    QAccessible::Role accessibleRole_ = QAccessible::Client;
};

}  // namespace huesnap
