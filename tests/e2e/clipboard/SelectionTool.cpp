// Small X11 selection tools for the clipboard end-to-end tests:
//   selection_tool owner-pid SELECTION   prints the process of the selection's owner (_NET_WM_PID)
//   selection_tool destroy-owner SELECTION
//                                        destroys the owner's window, as any client may
//   selection_tool convert SELECTION TARGET...
//                                        asks for the targets (several at once through MULTIPLE)
//                                        and prints one line "TARGET VALUE" for each: the text,
//                                        the atoms' names, the number, or "refused"
//   selection_tool manager [refuse]      a clipboard manager: saves the CLIPBOARD when asked to
//                                        (SAVE_TARGETS), prints "saved <text>", and serves it once
//                                        the owner lets it go; "refuse" answers every save with
//                                        a failure.
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

xcb_connection_t* c = nullptr;
xcb_window_t root = XCB_NONE;

xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
}

xcb_window_t ownerOf(xcb_atom_t selection) {
    xcb_get_selection_owner_reply_t* r =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const xcb_window_t w = r ? r->owner : XCB_NONE;
    std::free(r);
    return w;
}

int ownerPid(const char* selection) {
    const xcb_window_t w = ownerOf(atom(selection));
    if (w == XCB_NONE) return 1;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1), nullptr);
    const bool found = r && xcb_get_property_value_length(r) == 4;
    if (found) std::printf("%u\n", *static_cast<uint32_t*>(xcb_get_property_value(r)));
    std::free(r);
    return found ? 0 : 1;
}

void notify(const xcb_selection_request_event_t& req, xcb_atom_t property) {
    xcb_selection_notify_event_t n{};
    n.response_type = XCB_SELECTION_NOTIFY;
    n.time = req.time;
    n.requestor = req.requestor;
    n.selection = req.selection;
    n.target = req.target;
    n.property = property;
    xcb_send_event(c, 0, req.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<char*>(&n));
    xcb_flush(c);
}

xcb_timestamp_t now(xcb_window_t w) {
    xcb_change_property(c, XCB_PROP_MODE_APPEND, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(c);
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const bool property = (e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY;
        const xcb_timestamp_t t = reinterpret_cast<xcb_property_notify_event_t*>(e)->time;
        std::free(e);
        if (property) return t;
    }
    return XCB_CURRENT_TIME;
}

int manager(bool refuse) {
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    const uint32_t pid = getpid();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1,
                        &pid);
    const xcb_atom_t managerAtom = atom("CLIPBOARD_MANAGER"), clipboard = atom("CLIPBOARD");
    const xcb_atom_t saveTargets = atom("SAVE_TARGETS"), utf8 = atom("UTF8_STRING");
    const xcb_atom_t targets = atom("TARGETS"), savedProperty = atom("_FAKE_MANAGER_SAVED");
    xcb_set_selection_owner(c, w, managerAtom, now(w));
    xcb_flush(c);

    xcb_selection_request_event_t saving{};
    bool waitingForData = false, waitingForRelease = false, serving = false;
    std::string saved;
    const int fd = xcb_get_file_descriptor(c);
    for (;;) {
        xcb_generic_event_t* e = xcb_poll_for_event(c);
        if (e == nullptr) {
            if (xcb_connection_has_error(c)) return 0;
            // Like the managers of the desktops: the saved text is served once its owner is gone.
            if (waitingForRelease && ownerOf(clipboard) == XCB_NONE) {
                xcb_set_selection_owner(c, w, clipboard, now(w));
                xcb_flush(c);
                waitingForRelease = false, serving = true;
                std::printf("serving\n");
                std::fflush(stdout);
                continue;
            }
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 20);
            continue;
        }
        const int type = e->response_type & 0x7F;
        if (type == XCB_SELECTION_REQUEST) {
            const auto& req = *reinterpret_cast<xcb_selection_request_event_t*>(e);
            if (req.selection == managerAtom && req.target == saveTargets && !refuse) {
                saving = req;
                waitingForData = true;
                xcb_convert_selection(c, w, clipboard, utf8, savedProperty, req.time);
                xcb_flush(c);
            } else if (req.selection == clipboard && serving && req.target == utf8) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, req.requestor, req.property, utf8, 8,
                                    saved.size(), saved.data());
                notify(req, req.property);
            } else if (req.selection == clipboard && serving && req.target == targets) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, req.requestor, req.property,
                                    XCB_ATOM_ATOM, 32, 1, &utf8);
                notify(req, req.property);
            } else {
                notify(req, XCB_NONE);
            }
        } else if (type == XCB_SELECTION_NOTIFY && waitingForData) {
            const auto& n = *reinterpret_cast<xcb_selection_notify_event_t*>(e);
            waitingForData = false;
            bool ok = false;
            if (n.property != XCB_NONE) {
                xcb_get_property_reply_t* r = xcb_get_property_reply(
                    c,
                    xcb_get_property(c, 1, w, savedProperty, XCB_GET_PROPERTY_TYPE_ANY, 0, 65536),
                    nullptr);
                if (r != nullptr) {
                    saved.assign(static_cast<char*>(xcb_get_property_value(r)),
                                 xcb_get_property_value_length(r));
                    ok = true;
                }
                std::free(r);
            }
            if (ok) {
                std::printf("saved %s\n", saved.c_str());
                std::fflush(stdout);
                waitingForRelease = true;
            }
            notify(saving, ok ? saving.property : XCB_NONE);
        } else if (type == XCB_SELECTION_CLEAR) {
            serving = false;
        }
        std::free(e);
    }
}

}  // namespace

int destroyOwner(const char* selection) {
    const xcb_window_t w = ownerOf(atom(selection));
    if (w == XCB_NONE) return 1;
    // Checked, so that the server has done it before this tool ends: requests still queued
    // when a client leaves may be dropped.
    xcb_generic_error_t* error = xcb_request_check(c, xcb_destroy_window_checked(c, w));
    const bool destroyed = error == nullptr;
    std::free(error);
    return destroyed ? 0 : 1;
}

std::string atomName(xcb_atom_t a) {
    xcb_get_atom_name_reply_t* r = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
    std::string name = r ? std::string(xcb_get_atom_name_name(r), xcb_get_atom_name_name_length(r))
                         : std::string("?");
    std::free(r);
    return name;
}

// The property's value as one line: text, atom names or numbers.
std::string valueOf(xcb_window_t w, xcb_atom_t property) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 1, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 65536), nullptr);
    if (r == nullptr) return "refused";
    std::string out;
    const int bytes = xcb_get_property_value_length(r);
    const auto* value = static_cast<const char*>(xcb_get_property_value(r));
    if (r->type == XCB_ATOM_ATOM) {
        for (int i = 0; i < bytes / 4; ++i) {
            out += (i ? " " : "") + atomName(reinterpret_cast<const xcb_atom_t*>(value)[i]);
        }
    } else if (r->type == XCB_ATOM_INTEGER && r->format == 32) {
        for (int i = 0; i < bytes / 4; ++i) {
            out += (i ? " " : "") + std::to_string(reinterpret_cast<const uint32_t*>(value)[i]);
        }
    } else {
        out.assign(value, bytes);
    }
    std::free(r);
    return out;
}

// Waits up to 5 s for the owner's answer to our request.
const xcb_selection_notify_event_t* awaitNotify(xcb_selection_notify_event_t& out) {
    const int fd = xcb_get_file_descriptor(c);
    for (int waited = 0; waited < 5000;) {
        xcb_generic_event_t* e = xcb_poll_for_event(c);
        if (e == nullptr) {
            if (xcb_connection_has_error(c)) return nullptr;
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 20);
            waited += 20;
            continue;
        }
        const bool notify = (e->response_type & 0x7F) == XCB_SELECTION_NOTIFY;
        if (notify) out = *reinterpret_cast<xcb_selection_notify_event_t*>(e);
        std::free(e);
        if (notify) return &out;
    }
    return nullptr;
}

int convert(const char* selection, int count, char** targets) {
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    const xcb_timestamp_t time = now(w);
    std::vector<xcb_atom_t> pairs;
    for (int i = 0; i < count; ++i) {
        pairs.push_back(atom(targets[i]));
        pairs.push_back(atom(("_TOOL_VALUE" + std::to_string(i)).c_str()));
    }
    const xcb_atom_t multiple = atom("MULTIPLE"), request = atom("_TOOL_REQUEST");
    const bool bundled = count > 1;
    if (bundled) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, request, atom("ATOM_PAIR"), 32,
                            pairs.size(), pairs.data());
    }
    xcb_convert_selection(c, w, atom(selection), bundled ? multiple : pairs[0],
                          bundled ? request : pairs[1], time);
    xcb_flush(c);
    xcb_selection_notify_event_t n{};
    if (awaitNotify(n) == nullptr) return 1;
    if (bundled && n.property != XCB_NONE) {
        // The pairs as the owner wrote them back: a failed conversion's property is None.
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c, xcb_get_property(c, 1, w, request, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        const int back = r ? xcb_get_property_value_length(r) / 4 : 0;
        const auto* answered =
            r ? static_cast<const xcb_atom_t*>(xcb_get_property_value(r)) : nullptr;
        for (int i = 1; i < static_cast<int>(pairs.size()); i += 2) {
            if (i >= back || answered[i] == XCB_NONE) pairs[i] = XCB_NONE;
        }
        std::free(r);
    }
    for (int i = 0; i < count; ++i) {
        const xcb_atom_t property = pairs[2 * i + 1];
        const bool got =
            bundled ? n.property != XCB_NONE && property != XCB_NONE : n.property != XCB_NONE;
        std::printf("%s %s\n", targets[i], got ? valueOf(w, property).c_str() : "refused");
    }
    return 0;
}

int main(int argc, char** argv) {
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 2;
    root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (argc == 3 && std::strcmp(argv[1], "owner-pid") == 0) return ownerPid(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "destroy-owner") == 0) return destroyOwner(argv[2]);
    if (argc >= 4 && std::strcmp(argv[1], "convert") == 0) {
        return convert(argv[2], argc - 3, argv + 3);
    }
    if (argc >= 2 && std::strcmp(argv[1], "manager") == 0) {
        return manager(argc == 3 && std::strcmp(argv[2], "refuse") == 0);
    }
    std::fprintf(stderr,
                 "usage: selection_tool owner-pid SELECTION | destroy-owner SELECTION | "
                 "convert SELECTION TARGET... | manager [refuse]\n");
    return 2;
}
