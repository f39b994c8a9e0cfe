#include "platform/x11/X11PointerGrab.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "platform/Logging.h"
#include "platform/x11/X11Connection.h"

namespace huesnap::platform {

X11PointerGrab::X11PointerGrab() = default;

X11PointerGrab::~X11PointerGrab() { release(); }

bool X11PointerGrab::grab(QWindow* window) {
    if (window == nullptr) return false;
    if (window_ == window) return true;
    release();
    window_ = window;
    if (!grabNow()) {
        window_ = nullptr;
        return false;
    }
    if (qApp != nullptr) qApp->installEventFilter(this);
    hints_.start(window);
    return true;
}

bool X11PointerGrab::grabNow() {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || window_ == nullptr || !window_->isVisible()) {
        qCInfo(lcPlatform) << "no pointer grab: no X connection or no visible window";
        return false;
    }
    constexpr uint16_t kEvents = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                 XCB_EVENT_MASK_POINTER_MOTION |
                                 XCB_EVENT_MASK_POINTER_MOTION_HINT | XCB_EVENT_MASK_ENTER_WINDOW |
                                 XCB_EVENT_MASK_LEAVE_WINDOW;
    const auto id = static_cast<xcb_window_t>(window_->winId());
    const Reply<xcb_grab_pointer_reply_t> reply(xcb_grab_pointer_reply(
        c,
        xcb_grab_pointer(c, 1 /* owner events */, id, kEvents, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr));
    if (reply && reply->status == XCB_GRAB_STATUS_SUCCESS) return true;
    // 1: another client holds it, 2: bad time, 3: window not viewable, 4: frozen.
    qCInfo(lcPlatform) << "the X server refused the pointer grab, status"
                       << (reply ? int(reply->status) : -1);
    return false;
}

void X11PointerGrab::release() {
    if (window_ == nullptr) return;
    window_ = nullptr;
    hints_.stop();
    if (qApp != nullptr) qApp->removeEventFilter(this);
    if (xcb_connection_t* c = x11Connection()) {
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        xcb_flush(c);
    }
}

bool X11PointerGrab::eventFilter(QObject* watched, QEvent* event) {
    // A popup of ours (a list's drop-down, a menu) grabbed the pointer for itself and let it
    // go on closing: take it back once the popup is gone.
    if (event->type() == QEvent::Hide && window_ != nullptr) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->windowType() == Qt::Popup) {
            QTimer::singleShot(0, this, [this] {
                if (window_ != nullptr) grabNow();
            });
        }
    }
    return false;
}

}  // namespace huesnap::platform
