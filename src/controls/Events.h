#pragma once

#include <QObject>
#include <exception>
#include <functional>

namespace huesnap {

// Event properties: a handler that receives the control as sender. An empty one is not
// called, and a handler can be emptied and set again at run time.
using TNotifyEvent = std::function<void(QObject* sender)>;
using TMouseEvent = std::function<void(QObject* sender, Qt::MouseButton button,
                                       Qt::KeyboardModifiers shift, int x, int y)>;
using TMouseMoveEvent =
    std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int x, int y)>;

// The application's default error handler, for errors that escape an event handler. They
// are caught where the handler is called, before they could unwind through the toolkit's
// frames, which are built without exceptions and free nothing on the way. Without one set
// the error goes on up.
using ErrorHandler = std::function<void(const std::exception&)>;
void setErrorHandler(ErrorHandler handler);
// Runs `body`; an error escaping it goes to the error handler.
void runHandler(const std::function<void()>& body);

// The handler runs from a copy, so that it may empty or replace the property it was set in.
template <typename Handler, typename... Args>
void fire(const Handler& handler, Args&&... args) {
    if (!handler) return;
    const Handler running = handler;
    runHandler([&] { running(std::forward<Args>(args)...); });
}

}  // namespace huesnap
