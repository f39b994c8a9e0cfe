#include "platform/QtServices.h"
#include "platform/SessionScreenGrabber.h"
#include "platform/x11/X11PointerGrab.h"
#include "platform/x11/X11PointerLocator.h"
#include "platform/x11/X11ShmScreenGrabber.h"

namespace huesnap::platform {

Services createNativeServices() {
    Services s;
    s.screen = sessionScreenGrabber(std::make_unique<X11ShmScreenGrabber>());
    s.pointer = std::make_unique<X11PointerLocator>();
    s.pointerGrab = std::make_unique<X11PointerGrab>();
    s.clipboard = std::make_unique<QtClipboard>();
    s.opener = std::make_unique<QtDesktopOpener>();
    s.errorBox = std::make_unique<QtErrorBox>();
    return s;
}

}  // namespace huesnap::platform
