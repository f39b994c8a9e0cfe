#include "platform/x11/X11ShmScreenGrabber.h"

#include <xcb/shm.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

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

// The root window, where the server can write it into shared memory as Format_RGB32.
const xcb_screen_t* sharedRoot(xcb_connection_t* c) {
    if (c == nullptr) return nullptr;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_shm_id);
    if (ext == nullptr || !ext->present) return nullptr;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return root != nullptr && rootIsRgb32(c, *root) ? root : nullptr;
}

std::size_t rootBytes(const xcb_screen_t& root) {
    return static_cast<std::size_t>(root.width_in_pixels) * root.height_in_pixels * 4;
}

void deleteSegment(void* segment) { delete static_cast<X11ShmSegment*>(segment); }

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
    ready_.reset();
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
    ready_.reset();
    return ScreenGrabber::grabDesktop();
}

void X11ShmScreenGrabber::prepare() {
    if (!sharedUsable_ || ready_) return;
    xcb_connection_t* c = x11Connection();
    const xcb_screen_t* root = sharedRoot(c);
    if (root == nullptr) return;
    ready_ = X11ShmSegment::attach(c, rootBytes(*root));
    if (ready_) ready_->fault(root->root, root->width_in_pixels, root->height_in_pixels);
}

// The image is the segment itself: no copy is made, and the segment goes when the last copy
// of the image does.
bool X11ShmScreenGrabber::grabShared(QScreen* screen, ScreenImage& out) {
    xcb_connection_t* c = x11Connection();
    const xcb_screen_t* root = sharedRoot(c);
    if (root == nullptr) return false;

    const QRect rootRect(0, 0, root->width_in_pixels, root->height_in_pixels);
    const QRect device = screen != nullptr ? deviceRect(*screen).intersected(rootRect) : rootRect;
    if (device.isEmpty()) return false;
    const std::size_t line = static_cast<std::size_t>(device.width()) * 4;
    const std::size_t bytes = line * static_cast<std::size_t>(device.height());
    // The prepared segment where it still fits (the screen may have grown since).
    std::unique_ptr<X11ShmSegment> segment = std::move(ready_);
    if (!segment || segment->size() < bytes) segment = X11ShmSegment::attach(c, bytes);
    if (!segment) return false;

    xcb_generic_error_t* error = nullptr;
    const Reply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
        c,
        xcb_shm_get_image(c, root->root, static_cast<int16_t>(device.x()),
                          static_cast<int16_t>(device.y()), static_cast<uint16_t>(device.width()),
                          static_cast<uint16_t>(device.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP,
                          segment->id(), 0),
        &error));
    std::free(error);
    if (!reply || reply->size < bytes) return false;
    X11ShmSegment* kept = segment.release();
    out.image = QImage(static_cast<uchar*>(kept->memory()), device.width(), device.height(),
                       static_cast<qsizetype>(line), QImage::Format_RGB32, deleteSegment, kept);
    out.deviceOrigin = device.topLeft();
    return true;
}

}  // namespace huesnap::platform
