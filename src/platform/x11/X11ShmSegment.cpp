#include "platform/x11/X11ShmSegment.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include <cstdlib>

#include "platform/x11/X11Connection.h"

namespace huesnap::platform {

std::unique_ptr<X11ShmSegment> X11ShmSegment::attach(xcb_connection_t* c, std::size_t bytes) {
    const int shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmId < 0) return nullptr;
    void* memory = shmat(shmId, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(shmId, IPC_RMID, nullptr);
        return nullptr;
    }
    const std::uint32_t id = xcb_generate_id(c);
    xcb_generic_error_t* error =
        xcb_request_check(c, xcb_shm_attach_checked(c, id, static_cast<uint32_t>(shmId), 0));
    shmctl(shmId, IPC_RMID, nullptr);
    if (error != nullptr) {  // the server never attached it
        std::free(error);
        shmdt(memory);
        return nullptr;
    }
    return std::unique_ptr<X11ShmSegment>(new X11ShmSegment(c, id, memory, bytes));
}

X11ShmSegment::~X11ShmSegment() {
    // The application's connection may be gone already (a picture that outlives the
    // program's window); the server then detached the segment itself.
    if (connection_ == x11Connection() && !xcb_connection_has_error(connection_)) {
        xcb_shm_detach(connection_, id_);
        xcb_flush(connection_);
    }
    shmdt(memory_);
}

void X11ShmSegment::fault(xcb_window_t root, std::uint16_t width, std::uint16_t height) {
    if (static_cast<std::size_t>(width) * height * 4 > size_) return;
    // A checked request whose reply, or error, is dropped when it comes: nothing waits.
    const xcb_shm_get_image_cookie_t cookie = xcb_shm_get_image(
        connection_, root, 0, 0, width, height, ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, id_, 0);
    xcb_discard_reply(connection_, cookie.sequence);
    xcb_flush(connection_);
}

}  // namespace huesnap::platform
