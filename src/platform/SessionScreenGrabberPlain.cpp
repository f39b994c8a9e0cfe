#include "platform/SessionScreenGrabber.h"

namespace huesnap::platform {

// Built without a desktop portal client: the native grab is all there is.
std::unique_ptr<ScreenGrabber> sessionScreenGrabber(std::unique_ptr<ScreenGrabber> native) {
    return native;
}

}  // namespace huesnap::platform
