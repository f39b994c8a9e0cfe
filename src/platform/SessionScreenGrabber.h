#pragma once

#include <memory>

#include "platform/Platform.h"

namespace huesnap::platform {

// The grab this session needs: in a Wayland session the desktop portal's picture, with
// `native` (the X11 grab, blind to Wayland windows there) only where there is no portal;
// elsewhere `native` itself.
std::unique_ptr<ScreenGrabber> sessionScreenGrabber(std::unique_ptr<ScreenGrabber> native);

}  // namespace huesnap::platform
