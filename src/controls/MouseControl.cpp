#include "controls/MouseControl.h"

#include <QMouseEvent>

#include "controls/Accessibility.h"

namespace huesnap {

MouseControl::MouseControl(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);  // moves without a button held are events too
    setFocusPolicy(Qt::NoFocus);
    installControlAccessibility();
}

// From the pointer's screen position and where the window was last moved to: a window moved
// from a handler reaches its new place on the screen a little later, and positions relative
// to where it stood when the event was made would count that move a second time.
QPoint MouseControl::localPoint(const QMouseEvent* e) const {
    return mapFromGlobal(e->globalPosition()).toPoint();
}

void MouseControl::mousePressEvent(QMouseEvent* e) {
    click_.press(e);
    const QPoint p = localPoint(e);
    fire(OnMouseDown, this, e->button(), e->modifiers(), p.x(), p.y());
}

// The second press of a double-click arrives as the double-click alone. It is a press and a
// double-click, but no click: one double-click runs a command once, also when its first
// click put another control (the other roll image) in this one's place.
void MouseControl::mouseDoubleClickEvent(QMouseEvent* e) {
    mousePressEvent(e);
    click_.cancel();
    if (e->button() == Qt::LeftButton) fire(OnDblClick, this);
}

void MouseControl::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = localPoint(e);
    fire(OnMouseMove, this, e->modifiers(), p.x(), p.y());
}

void MouseControl::mouseReleaseEvent(QMouseEvent* e) {
    const bool clicked = click_.release(e, this);
    if (clicked) fire(OnClick, this);
    const QPoint p = localPoint(e);
    fire(OnMouseUp, this, e->button(), e->modifiers(), p.x(), p.y());
}

}  // namespace huesnap
