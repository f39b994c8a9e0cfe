#include "platform/x11/X11MotionHints.h"

#include <xcb/xinput.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "platform/Platform.h"
#include "platform/x11/X11Connection.h"

namespace huesnap::platform {

namespace {

constexpr std::uint32_t kMotionHints =
    XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_POINTER_MOTION_HINT;

Qt::MouseButtons buttonsOf(std::uint16_t state) {
    Qt::MouseButtons buttons;
    if (state & XCB_BUTTON_MASK_1) buttons |= Qt::LeftButton;
    if (state & XCB_BUTTON_MASK_2) buttons |= Qt::MiddleButton;
    if (state & XCB_BUTTON_MASK_3) buttons |= Qt::RightButton;
    return buttons;
}

std::uint8_t input2Opcode(xcb_connection_t* c) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_input_id);
    return ext != nullptr && ext->present ? ext->major_opcode : 0;
}

// The buttons held before the event (bit n is button n).
Qt::MouseButtons buttonsBefore(const xcb_input_button_press_event_t* event) {
    const int words = xcb_input_button_press_button_mask_length(event);
    const std::uint32_t bits = words > 0 ? xcb_input_button_press_button_mask(event)[0] : 0;
    Qt::MouseButtons buttons;
    if (bits & (1u << 1)) buttons |= Qt::LeftButton;
    if (bits & (1u << 2)) buttons |= Qt::MiddleButton;
    if (bits & (1u << 3)) buttons |= Qt::RightButton;
    return buttons;
}

int fromFixed(xcb_input_fp1616_t value) { return static_cast<int>(std::floor(value / 65536.0)); }

}  // namespace

// One device's XInput 2 selection on `window`, with or without its motion.
void X11MotionHints::select(xcb_connection_t* c, std::uint32_t window, const InputMask& mask,
                            bool withMotion) {
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits[4];
    } request{};
    const std::size_t words = std::min<std::size_t>(mask.bits.size(), 4);
    request.head = {mask.device, static_cast<std::uint16_t>(words)};
    std::copy_n(mask.bits.begin(), words, request.bits);
    if (!withMotion) request.bits[0] &= ~static_cast<std::uint32_t>(XCB_INPUT_XI_EVENT_MASK_MOTION);
    xcb_input_xi_select_events(c, window, 1, &request.head);
}

X11MotionHints::X11MotionHints() {
    frame_.setSingleShot(true);
    frame_.setTimerType(Qt::PreciseTimer);
    connect(&frame_, &QTimer::timeout, this, &X11MotionHints::askPointer);
}

X11MotionHints::~X11MotionHints() { stop(); }

void X11MotionHints::start(QWindow* window) {
    stop();
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || window == nullptr) return;
    window_ = window;
    windowId_ = static_cast<std::uint32_t>(window->winId());

    // The toolkit takes motion through XInput 2, which knows no hints: motion comes from
    // the core selection while this lasts.
    inputMasks_.clear();
    input2Opcode_ = input2Opcode(c);
    if (input2Opcode_ != 0) {
        const Reply<xcb_input_xi_get_selected_events_reply_t> selected(
            xcb_input_xi_get_selected_events_reply(
                c, xcb_input_xi_get_selected_events(c, windowId_), nullptr));
        if (selected) {
            for (auto it = xcb_input_xi_get_selected_events_masks_iterator(selected.get()); it.rem;
                 xcb_input_event_mask_next(&it)) {
                const auto* bits = reinterpret_cast<const std::uint32_t*>(it.data + 1);
                inputMasks_.push_back({it.data->deviceid,
                                       std::vector<std::uint32_t>(bits, bits + it.data->mask_len)});
            }
        }
        for (const InputMask& mask : inputMasks_) select(c, windowId_, mask, false);
    }
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, windowId_), nullptr));
    coreMask_ = attributes ? attributes->your_event_mask : 0;
    const std::uint32_t hinted = coreMask_ | kMotionHints;
    xcb_change_window_attributes(c, windowId_, XCB_CW_EVENT_MASK, &hinted);
    xcb_flush(c);
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Arms the first hint; where the pointer stands now is no move.
    const Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, windowId_), nullptr));
    if (reply) hinted_ = QPoint(reply->win_x, reply->win_y);
}

void X11MotionHints::stop() {
    if (windowId_ == 0) return;
    frame_.stop();
    QCoreApplication::instance()->removeNativeEventFilter(this);
    xcb_connection_t* c = x11Connection();
    if (c != nullptr && window_ != nullptr) {
        xcb_change_window_attributes(c, windowId_, XCB_CW_EVENT_MASK, &coreMask_);
        for (const InputMask& mask : inputMasks_) select(c, windowId_, mask, true);
        xcb_flush(c);
    }
    inputMasks_.clear();
    windowId_ = 0;
    window_ = nullptr;
}

bool X11MotionHints::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7F;
    // Button events reach the toolkit after this filter, and the toolkit may queue them
    // behind motion that came later: a press or release is met here, in the server's order,
    // so that the move it ends is the one to where it happened, not to where the pointer
    // has gone since.
    if (type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE) {
        const auto* button = reinterpret_cast<const xcb_button_press_event_t*>(event);
        if (button->event == windowId_) {
            catchUpTo(QPoint(button->event_x, button->event_y), buttonsOf(button->state));
        }
        return false;
    }
    if (type == XCB_GE_GENERIC && input2Opcode_ != 0) {
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        if (generic->extension == input2Opcode_ &&
            (generic->event_type == XCB_INPUT_BUTTON_PRESS ||
             generic->event_type == XCB_INPUT_BUTTON_RELEASE)) {
            const auto* button = reinterpret_cast<const xcb_input_button_press_event_t*>(event);
            if (button->event == windowId_) {
                catchUpTo(QPoint(fromFixed(button->event_x), fromFixed(button->event_y)),
                          buttonsBefore(button));
            }
        }
        return false;
    }
    if (type != XCB_MOTION_NOTIFY) return false;
    const auto* motion = reinterpret_cast<const xcb_motion_notify_event_t*>(event);
    if (motion->event != windowId_ || motion->detail != XCB_MOTION_HINT) return false;
    // The toolkit takes this move; the next is asked for at the next refresh.
    hinted_ = QPoint(motion->event_x, motion->event_y);
    if (!frame_.isActive() && window_ != nullptr) {
        const double periodMs = 1000.0 / refreshRate(window_->screen());
        frame_.start(static_cast<int>(std::ceil(periodMs)));
    }
    return false;
}

void X11MotionHints::catchUpTo(QPoint native, Qt::MouseButtons buttons) {
    if (!frame_.isActive() || window_ == nullptr) return;  // nothing moved since the last ask
    frame_.stop();
    // The change of the buttons arms the next hint; later motion is asked for as usual.
    if (native == hinted_) return;
    hinted_ = native;
    sendMove(native, buttons);
}

void X11MotionHints::catchUp() {
    if (!frame_.isActive()) return;  // no motion since the pointer was last asked for
    frame_.stop();
    askPointer();
}

void X11MotionHints::askPointer() {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || window_ == nullptr) return;
    // Asking re-arms the hint.
    const Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, windowId_), nullptr));
    if (!reply || !reply->same_screen) return;
    const QPoint now(reply->win_x, reply->win_y);
    if (now == hinted_) return;
    hinted_ = now;
    sendMove(now, buttonsOf(reply->mask));
}

// Where the pointer went after the hint, told to the toolkit as a move of its own.
void X11MotionHints::sendMove(QPoint native, Qt::MouseButtons buttons) {
    const qreal ratio = window_->devicePixelRatio();
    const QPointF local(native.x() / ratio, native.y() / ratio);
    const QPointF global = window_->mapToGlobal(local);
    QMouseEvent move(QEvent::MouseMove, local, local, global, Qt::NoButton, buttons,
                     QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(window_, &move);
}

}  // namespace huesnap::platform
