#include "X11PointerLocator.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace huesnap::platform {

namespace {
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
}  // namespace

std::optional<QPoint> X11PointerLocator::devicePosition() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    if (x11 == nullptr) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    if (connection == nullptr) return std::nullopt;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (root == nullptr) return std::nullopt;
    // The reply's root coordinates are those of the pointer's own root, whichever root
    // the request names.
    const std::unique_ptr<xcb_query_pointer_reply_t, FreeReply> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root->root), nullptr));
    if (!reply) return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

}  // namespace huesnap::platform
