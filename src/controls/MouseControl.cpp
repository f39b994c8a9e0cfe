#include "MouseControl.h"

#include <QMouseEvent>

namespace huesnap {

MouseControl::MouseControl(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);  // moves without a button held are events too
    setFocusPolicy(Qt::NoFocus);
}

void MouseControl::mousePressEvent(QMouseEvent* e) {
    click_.press(e);
    const QPoint p = e->position().toPoint();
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
    const QPoint p = e->position().toPoint();
    fire(OnMouseMove, this, e->modifiers(), p.x(), p.y());
}

void MouseControl::mouseReleaseEvent(QMouseEvent* e) {
    const bool clicked = click_.release(e, this);
    if (clicked) fire(OnClick, this);
    const QPoint p = e->position().toPoint();
    fire(OnMouseUp, this, e->button(), e->modifiers(), p.x(), p.y());
}

}  // namespace huesnap
