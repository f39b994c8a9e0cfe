#pragma once

#include <QObject>
#include <functional>

namespace huesnap {

// Event properties: a handler that receives the control as sender. An empty one is not
// called, and a handler can be emptied and set again at run time.
using TNotifyEvent = std::function<void(QObject* sender)>;
using TMouseEvent = std::function<void(QObject* sender, Qt::MouseButton button,
                                       Qt::KeyboardModifiers shift, int x, int y)>;
using TMouseMoveEvent =
    std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int x, int y)>;

// The handler runs from a copy, so that it may empty or replace the property it was set in.
template <typename Handler, typename... Args>
void fire(const Handler& handler, Args&&... args) {
    if (!handler) return;
    const Handler running = handler;
    running(std::forward<Args>(args)...);
}

}  // namespace huesnap
