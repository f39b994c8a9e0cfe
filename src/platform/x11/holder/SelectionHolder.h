#pragma once

#include <xcb/xcb.h>

#include <string>
#include <vector>

namespace huesnap::holder {

struct HeldText {
    std::string selection;  // "CLIPBOARD" or "PRIMARY"
    std::string utf8;
};

// Owns the given selections on the display named by DISPLAY and serves their texts until
// every one of them is taken by another program, its window is destroyed (which takes every
// selection away unannounced) or the display closes. CLIPBOARD is first offered to a running
// clipboard manager; once the manager has saved it, it is let go.
class SelectionHolder {
public:
    explicit SelectionHolder(std::vector<HeldText> texts);
    ~SelectionHolder();
    SelectionHolder(const SelectionHolder&) = delete;
    SelectionHolder& operator=(const SelectionHolder&) = delete;

    // Returns once nothing is held any more; false when the display could not be used.
    bool run();

private:
    struct Held {
        xcb_atom_t atom;
        std::string utf8;
    };

    xcb_atom_t intern(const char* name);
    bool connect();
    xcb_timestamp_t serverTime();
    void takeOwnership();
    void askManagerToSave();
    void handle(xcb_generic_event_t* event);
    void serve(const xcb_selection_request_event_t& request);
    bool answer(const xcb_selection_request_event_t& request, xcb_atom_t property);
    bool convert(const Held& held, xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property);
    bool answerMultiple(const Held& held, xcb_window_t requestor, xcb_atom_t property);
    void release(xcb_atom_t selection);
    const Held* held(xcb_atom_t selection) const;

    std::vector<HeldText> texts_;
    std::vector<Held> held_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    xcb_timestamp_t acquired_ = XCB_CURRENT_TIME;
    std::size_t maxPropertyBytes_ = 0;
    bool savePending_ = false;
    // Under XWayland the clipboard manager is the compositor's own bridge, which answers a
    // save at once without saving anything: the text then has to stay here.
    bool xwayland_ = false;

    xcb_atom_t clipboard_ = XCB_NONE, manager_ = XCB_NONE, saveTargets_ = XCB_NONE;
    xcb_atom_t saveProperty_ = XCB_NONE, targets_ = XCB_NONE, utf8String_ = XCB_NONE;
    xcb_atom_t text_ = XCB_NONE, multiple_ = XCB_NONE, timestamp_ = XCB_NONE;
    xcb_atom_t atomPair_ = XCB_NONE;
};

}  // namespace huesnap::holder
