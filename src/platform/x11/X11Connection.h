#pragma once

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace huesnap::platform {

// The application's own X connection; null when it does not run on X11.
inline xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
// An xcb reply, freed with the owner.
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

}  // namespace huesnap::platform
