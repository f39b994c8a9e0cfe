#include <QEvent>
#include <QWidget>

#include "platform/WindowShadow.h"
#include "platform/x11/X11Connection.h"

namespace huesnap::platform {

namespace {

const char kDeclines[] = "huesnapDeclinesShadow";

xcb_atom_t frameExtentsAtom(xcb_connection_t* connection) {
    static constexpr char kName[] = "_GTK_FRAME_EXTENTS";
    const Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr));
    return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Frame extents mark a window that draws its own frame and shadow: mutter then adds none.
// All four are 0, so the window's edges stay where they are for window managers that read them.
void markOwnFrame(const QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (connection == nullptr || id == 0) return;
    const xcb_atom_t atom = frameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE) return;
    if (window.property(kDeclines).toBool()) {
        const std::uint32_t extents[4] = {0, 0, 0, 0};  // left, right, top, bottom
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, XCB_ATOM_CARDINAL, 32, 4,
                            extents);
    } else {
        xcb_delete_property(connection, id, atom);
    }
    // Before any request that follows, such as the one that makes the window screen-sized.
    xcb_flush(connection);
}

// Qt makes the native window when the widget is first shown, and again after some changes of
// its flags: each new one is marked before it is mapped.
class OwnFrameMarker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange) markOwnFrame(*static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void declineDesktopShadow(QWidget& window, bool declined) {
    if (x11Connection() == nullptr) return;
    if (!window.property(kDeclines).isValid())
        window.installEventFilter(new OwnFrameMarker(&window));
    window.setProperty(kDeclines, declined);
    markOwnFrame(window);
}

}  // namespace huesnap::platform
