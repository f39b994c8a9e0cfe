#include "X11ShmScreenGrabber.h"

#include <QtGui/qguiapplication_platform.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace huesnap::platform {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Whether the root window's pixels come as 32-bit little-endian 0x00RRGGBB, which is
// QImage::Format_RGB32 as it is in memory.
bool rootIsRgb32(xcb_connection_t* c, const xcb_screen_t& root) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    if (root.root_depth != 24 && root.root_depth != 32) return false;
    bool thirtyTwoBits = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == root.root_depth) thirtyTwoBits = f.data->bits_per_pixel == 32;
    }
    if (!thirtyTwoBits) return false;
    for (auto d = xcb_screen_allowed_depths_iterator(&root); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id != root.root_visual) continue;
            return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000u &&
                   v.data->green_mask == 0x00FF00u && v.data->blue_mask == 0x0000FFu;
        }
    }
    return false;
}

}  // namespace

X11ShmScreenGrabber::~X11ShmScreenGrabber() { releaseSegment(); }

ScreenImage X11ShmScreenGrabber::grab(QScreen* screen) {
    ScreenImage out;
    if (screen == nullptr) return out;
    if (sharedUsable_ && grabShared(screen, out)) return out;
    sharedUsable_ = false;
    releaseSegment();
    return fallback_.grab(screen);
}

bool X11ShmScreenGrabber::grabShared(QScreen* screen, ScreenImage& out) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) return false;
    if (connection_ != nullptr && connection_ != c) releaseSegment();
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_shm_id);
    if (ext == nullptr || !ext->present) return false;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (root == nullptr || !rootIsRgb32(c, *root)) return false;

    // Qt keeps a screen's corner at its device position and scales its size only.
    const QRect logical = screen->geometry();
    const qreal dpr = screen->devicePixelRatio();
    const QRect device =
        QRect(logical.topLeft(),
              QSize(qRound(logical.width() * dpr), qRound(logical.height() * dpr)))
            .intersected(QRect(0, 0, root->width_in_pixels, root->height_in_pixels));
    if (device.isEmpty()) return false;
    const std::size_t bytes = static_cast<std::size_t>(device.width()) * device.height() * 4;
    if (!ensureSegment(bytes)) return false;

    xcb_generic_error_t* error = nullptr;
    const Reply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
        c,
        xcb_shm_get_image(c, root->root, static_cast<int16_t>(device.x()),
                          static_cast<int16_t>(device.y()), static_cast<uint16_t>(device.width()),
                          static_cast<uint16_t>(device.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP,
                          segment_, 0),
        &error));
    std::free(error);
    if (!reply || reply->size < bytes) return false;

    // Copied out, so the segment serves the next grab and the image owns its pixels.
    QImage image(device.size(), QImage::Format_RGB32);
    const auto* from = static_cast<const uchar*>(memory_);
    const std::size_t line = static_cast<std::size_t>(device.width()) * 4;
    for (int y = 0; y < device.height(); ++y) {
        std::memcpy(image.scanLine(y), from + static_cast<std::size_t>(y) * line, line);
    }
    out.image = std::move(image);
    out.deviceOrigin = device.topLeft();
    return true;
}

bool X11ShmScreenGrabber::ensureSegment(std::size_t bytes) {
    xcb_connection_t* c = x11Connection();
    if (segment_ != 0 && size_ >= bytes) return true;
    releaseSegment();
    shmId_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmId_ < 0) return false;
    memory_ = shmat(shmId_, nullptr, 0);
    if (memory_ == reinterpret_cast<void*>(-1)) {
        memory_ = nullptr;
        shmctl(shmId_, IPC_RMID, nullptr);
        shmId_ = -1;
        return false;
    }
    size_ = bytes;
    segment_ = xcb_generate_id(c);
    xcb_generic_error_t* error =
        xcb_request_check(c, xcb_shm_attach_checked(c, segment_, static_cast<uint32_t>(shmId_), 0));
    // Marked for removal now: it goes away with the last detach, even if we crash.
    shmctl(shmId_, IPC_RMID, nullptr);
    connection_ = c;
    if (error != nullptr) {
        std::free(error);
        segment_ = 0;  // the server never attached it (a remote server, say)
        releaseSegment();
        return false;
    }
    return true;
}

void X11ShmScreenGrabber::releaseSegment() {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    // The application's connection may already be gone at exit; the server then drops
    // the attachment itself.
    if (segment_ != 0 && c != nullptr && c == x11Connection()) {
        xcb_shm_detach(c, segment_);
        xcb_flush(c);
    }
    if (memory_ != nullptr) shmdt(memory_);
    if (shmId_ >= 0 && segment_ == 0) shmctl(shmId_, IPC_RMID, nullptr);
    segment_ = 0;
    memory_ = nullptr;
    shmId_ = -1;
    size_ = 0;
    connection_ = nullptr;
}

}  // namespace huesnap::platform
