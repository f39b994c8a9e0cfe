#include "platform/x11/holder/SelectionHolder.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/x11/holder/SelectionText.h"

namespace huesnap::holder {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// How long a clipboard manager may take to save the clipboard; past that the text is kept
// here, as if there were none.
constexpr auto kManagerTimeout = std::chrono::seconds(3);

// The most conversions one MULTIPLE request may bundle; toolkits bundle a handful.
constexpr uint32_t kMaxMultiplePairs = 256;

}  // namespace

SelectionHolder::SelectionHolder(std::vector<HeldText> texts) : texts_(std::move(texts)) {}

SelectionHolder::~SelectionHolder() {
    if (connection_ != nullptr) xcb_disconnect(connection_);
}

xcb_atom_t SelectionHolder::intern(const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

bool SelectionHolder::connect() {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) return false;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    if (screens.rem == 0) return false;

    window_ = xcb_generate_id(connection_);
    // Structure: another client may destroy the window, which leaves every selection it owned
    // without owner and without a SelectionClear.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screens.data->root, -1, -1, 1, 1,
                      0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    // Named, and with its process, so that a person (or a test) can tell who holds the text.
    const char name[] = "Huesnap clipboard";
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, sizeof name - 1, name);
    const uint32_t pid = static_cast<uint32_t>(getpid());
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, intern("_NET_WM_PID"),
                        XCB_ATOM_CARDINAL, 32, 1, &pid);

    // In a Wayland session the X server is XWayland.
    const char* waylandDisplay = std::getenv("WAYLAND_DISPLAY");
    xwayland_ = waylandDisplay != nullptr && *waylandDisplay != '\0';

    clipboard_ = intern("CLIPBOARD");
    manager_ = intern("CLIPBOARD_MANAGER");
    saveTargets_ = intern("SAVE_TARGETS");
    saveProperty_ = intern("_HUESNAP_SAVE_TARGETS");
    targets_ = intern("TARGETS");
    utf8String_ = intern("UTF8_STRING");
    text_ = intern("TEXT");
    multiple_ = intern("MULTIPLE");
    timestamp_ = intern("TIMESTAMP");
    atomPair_ = intern("ATOM_PAIR");
    // A property must fit in one request; the header of ChangeProperty takes 24 bytes.
    const uint32_t maxRequest = xcb_get_maximum_request_length(connection_);
    maxPropertyBytes_ = maxRequest > 64 ? std::size_t{maxRequest} * 4 - 64 : 0;
    return !xcb_connection_has_error(connection_);
}

xcb_timestamp_t SelectionHolder::serverTime() {
    // An empty append changes nothing but yields a PropertyNotify carrying the server time.
    xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window_, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection_);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
        const std::unique_ptr<xcb_generic_event_t, FreeReply> owned(event);
        if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
            return reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
        }
    }
    return XCB_CURRENT_TIME;
}

void SelectionHolder::takeOwnership() {
    acquired_ = serverTime();
    for (HeldText& text : texts_) {
        const xcb_atom_t atom = intern(text.selection.c_str());
        if (atom == XCB_NONE) continue;
        xcb_set_selection_owner(connection_, window_, atom, acquired_);
        const Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
            connection_, xcb_get_selection_owner(connection_, atom), nullptr));
        // Someone copied something newer in the meantime: theirs wins.
        if (owner && owner->owner == window_) held_.push_back({atom, std::move(text.utf8)});
    }
}

void SelectionHolder::askManagerToSave() {
    if (held(clipboard_) == nullptr || xwayland_) return;
    const Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, manager_), nullptr));
    if (!owner || owner->owner == XCB_NONE) return;
    // No list of targets in the property: the manager saves every target we offer.
    xcb_delete_property(connection_, window_, saveProperty_);
    xcb_convert_selection(connection_, window_, manager_, saveTargets_, saveProperty_, acquired_);
    xcb_flush(connection_);
    savePending_ = true;
}

const SelectionHolder::Held* SelectionHolder::held(xcb_atom_t selection) const {
    const auto it = std::find_if(held_.begin(), held_.end(),
                                 [selection](const Held& h) { return h.atom == selection; });
    return it == held_.end() ? nullptr : &*it;
}

void SelectionHolder::release(xcb_atom_t selection) {
    // With the time it was taken at, so that an owner who came since keeps it.
    xcb_set_selection_owner(connection_, XCB_NONE, selection, acquired_);
    xcb_flush(connection_);
    std::erase_if(held_, [selection](const Held& h) { return h.atom == selection; });
}

bool SelectionHolder::answer(const xcb_selection_request_event_t& request, xcb_atom_t property) {
    const Held* held = this->held(request.selection);
    if (held == nullptr) return false;
    // A request from before the text was taken asks for what was there then.
    if (request.time != XCB_CURRENT_TIME && request.time < acquired_) return false;
    if (request.target == multiple_) {
        // Its pairs are in the named property: a requestor of old name, naming none, has none.
        return request.property != XCB_NONE && answerMultiple(*held, request.requestor, property);
    }
    return convert(*held, request.requestor, request.target, property);
}

bool SelectionHolder::convert(const Held& held, xcb_window_t requestor, xcb_atom_t target,
                              xcb_atom_t property) {
    if (target == targets_) {
        const xcb_atom_t offered[] = {targets_,    multiple_,       timestamp_,
                                      utf8String_, XCB_ATOM_STRING, text_};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM,
                            32, std::size(offered), offered);
        return true;
    }
    if (target == timestamp_) {
        // The time the selection was taken at, which requestors compare between owners.
        const uint32_t time = acquired_;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property,
                            XCB_ATOM_INTEGER, 32, 1, &time);
        return true;
    }
    std::string bytes;
    xcb_atom_t type = XCB_NONE;
    if (target == utf8String_ || (target == text_ && !isLatin1(held.utf8))) {
        bytes = held.utf8, type = utf8String_;
    } else if (target == XCB_ATOM_STRING || target == text_) {
        bytes = latin1FromUtf8(held.utf8), type = XCB_ATOM_STRING;
    } else {
        return false;
    }
    // Texts larger than one request would need the incremental protocol; ours never are.
    if (bytes.size() > maxPropertyBytes_) return false;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
                        bytes.size(), bytes.data());
    return true;
}

// The property holds (target, property) pairs; each is converted in turn, a pair that fails
// has its property replaced by None, and the pairs go back for the requestor to read.
bool SelectionHolder::answerMultiple(const Held& held, xcb_window_t requestor,
                                     xcb_atom_t property) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, requestor, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                         2 * kMaxMultiplePairs),
        nullptr));
    // ATOM_PAIR by the conventions; some toolkits write ATOM.
    if (!reply || reply->format != 32 || reply->bytes_after != 0 ||
        (reply->type != atomPair_ && reply->type != XCB_ATOM_ATOM)) {
        return false;
    }
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    std::vector<xcb_atom_t> pairs(values, values + (count - count % 2));
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        const xcb_atom_t target = pairs[i], into = pairs[i + 1];
        // MULTIPLE inside MULTIPLE would recurse; it means nothing.
        if (into == XCB_NONE || target == multiple_ || !convert(held, requestor, target, into)) {
            pairs[i + 1] = XCB_NONE;
        }
    }
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, reply->type, 32,
                        pairs.size(), pairs.data());
    return true;
}

void SelectionHolder::serve(const xcb_selection_request_event_t& request) {
    // Requestors of old name no property; the target's name then serves as one.
    const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = answer(request, property) ? property : XCB_NONE;
    xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    xcb_flush(connection_);
}

void SelectionHolder::handle(xcb_generic_event_t* event) {
    switch (event->response_type & 0x7F) {
        case XCB_SELECTION_REQUEST:
            serve(*reinterpret_cast<xcb_selection_request_event_t*>(event));
            break;
        case XCB_SELECTION_CLEAR: {
            const xcb_atom_t lost =
                reinterpret_cast<xcb_selection_clear_event_t*>(event)->selection;
            std::erase_if(held_, [lost](const Held& h) { return h.atom == lost; });
            break;
        }
        case XCB_DESTROY_NOTIFY:
            // Every selection went with the window; there is nothing left to serve.
            if (reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == window_) {
                held_.clear();
                savePending_ = false;
            }
            break;
        case XCB_SELECTION_NOTIFY: {
            const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
            if (!savePending_ || notify->selection != manager_) break;
            savePending_ = false;
            // Saved: the manager serves the clipboard from now on, once it sees it let go.
            if (notify->property != XCB_NONE && held(clipboard_) != nullptr) release(clipboard_);
            break;
        }
        default:
            break;  // errors about requestors that went away, and the like
    }
}

bool SelectionHolder::run() {
    if (!connect()) return false;
    takeOwnership();
    askManagerToSave();
    const auto saveDeadline = std::chrono::steady_clock::now() + kManagerTimeout;
    const int fd = xcb_get_file_descriptor(connection_);
    while (!held_.empty()) {
        if (savePending_) {
            // Waits for the manager's answer no longer than its time allows.
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (event == nullptr) {
                if (xcb_connection_has_error(connection_)) return true;
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    saveDeadline - std::chrono::steady_clock::now());
                if (left.count() <= 0) {
                    savePending_ = false;
                    continue;
                }
                pollfd readable{fd, POLLIN, 0};
                poll(&readable, 1, static_cast<int>(left.count()));
                continue;
            }
            handle(event);
            std::free(event);
            continue;
        }
        xcb_generic_event_t* event = xcb_wait_for_event(connection_);
        if (event == nullptr) return true;  // the display closed
        handle(event);
        std::free(event);
    }
    return true;
}

}  // namespace huesnap::holder
