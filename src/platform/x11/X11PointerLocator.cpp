#include "platform/x11/X11PointerLocator.h"

#include "platform/x11/X11Connection.h"

namespace huesnap::platform {

std::optional<QPoint> X11PointerLocator::devicePosition() {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) return std::nullopt;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (root == nullptr) return std::nullopt;
    // The reply's root coordinates are those of the pointer's own root, whichever root
    // the request names.
    const Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root->root), nullptr));
    if (!reply) return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

}  // namespace huesnap::platform
