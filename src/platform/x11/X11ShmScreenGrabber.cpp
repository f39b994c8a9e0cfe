#include "platform/x11/X11ShmScreenGrabber.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/Logging.h"
#include "platform/x11/X11Connection.h"

namespace huesnap::platform {

namespace {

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

namespace {

// A shared-memory segment attached on the server; marked for removal at once, so that it
// goes away with its last mapping even if we crash.
struct Segment {
    std::uint32_t id = 0;  // the server's id, 0 for none
    void* memory = nullptr;
};

Segment attachSegment(xcb_connection_t* c, std::size_t bytes) {
    const int shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmId < 0) return {};
    void* memory = shmat(shmId, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(shmId, IPC_RMID, nullptr);
        return {};
    }
    const std::uint32_t id = xcb_generate_id(c);
    xcb_generic_error_t* error =
        xcb_request_check(c, xcb_shm_attach_checked(c, id, static_cast<uint32_t>(shmId), 0));
    shmctl(shmId, IPC_RMID, nullptr);
    if (error != nullptr) {  // the server never attached it (a remote server, say)
        std::free(error);
        shmdt(memory);
        return {};
    }
    return {id, memory};
}

void detachSegment(void* memory) { shmdt(memory); }

}  // namespace

ScreenImage X11ShmScreenGrabber::grab(QScreen* screen) {
    ScreenImage out;
    if (screen == nullptr) return out;
    if (sharedUsable_ && grabShared(screen, out)) return out;
    if (sharedUsable_) {
        qCInfo(lcPlatform) << "no shared-memory grab here (no X11, no MIT-SHM, a remote server or "
                              "another pixel layout): Qt's grab from now on";
    }
    sharedUsable_ = false;
    return fallback_.grab(screen);
}

ScreenImage X11ShmScreenGrabber::grabDesktop() {
    ScreenImage out;
    if (sharedUsable_ && grabShared(nullptr, out)) return out;
    if (sharedUsable_) {
        qCInfo(lcPlatform) << "no shared-memory grab of the desktop here: Qt's grab of each "
                              "screen from now on";
    }
    sharedUsable_ = false;
    return ScreenGrabber::grabDesktop();
}

// The image is the segment itself: no copy is made, the server lets go of the segment as
// soon as it has written it, and the memory goes when the last copy of the image does.
bool X11ShmScreenGrabber::grabShared(QScreen* screen, ScreenImage& out) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) return false;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_shm_id);
    if (ext == nullptr || !ext->present) return false;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (root == nullptr || !rootIsRgb32(c, *root)) return false;

    const QRect rootRect(0, 0, root->width_in_pixels, root->height_in_pixels);
    const QRect device = screen != nullptr ? deviceRect(*screen).intersected(rootRect) : rootRect;
    if (device.isEmpty()) return false;
    const std::size_t line = static_cast<std::size_t>(device.width()) * 4;
    const std::size_t bytes = line * static_cast<std::size_t>(device.height());
    const Segment segment = attachSegment(c, bytes);
    if (segment.id == 0) return false;

    xcb_generic_error_t* error = nullptr;
    const Reply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
        c,
        xcb_shm_get_image(c, root->root, static_cast<int16_t>(device.x()),
                          static_cast<int16_t>(device.y()), static_cast<uint16_t>(device.width()),
                          static_cast<uint16_t>(device.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP,
                          segment.id, 0),
        &error));
    std::free(error);
    xcb_shm_detach(c, segment.id);
    xcb_flush(c);
    if (!reply || reply->size < bytes) {
        detachSegment(segment.memory);
        return false;
    }
    out.image =
        QImage(static_cast<uchar*>(segment.memory), device.width(), device.height(),
               static_cast<qsizetype>(line), QImage::Format_RGB32, detachSegment, segment.memory);
    out.deviceOrigin = device.topLeft();
    return true;
}

}  // namespace huesnap::platform
