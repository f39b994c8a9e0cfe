#include "QtServices.h"
#include "X11PointerLocator.h"

namespace huesnap::platform {

Services createNativeServices() {
    Services s;
    s.screen = std::make_unique<QtScreenGrabber>();
    s.pointer = std::make_unique<X11PointerLocator>();
    s.clipboard = std::make_unique<QtClipboard>();
    s.opener = std::make_unique<QtDesktopOpener>();
    s.errorBox = std::make_unique<QtErrorBox>();
    return s;
}

}  // namespace huesnap::platform
