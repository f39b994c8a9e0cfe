#include "PlatformChoice.h"
#include "PortalScreenGrabber.h"
#include "SessionScreenGrabber.h"

namespace huesnap::platform {

std::unique_ptr<ScreenGrabber> sessionScreenGrabber(std::unique_ptr<ScreenGrabber> native) {
    if (!SessionEnvironment::current().isWayland()) return native;
    return std::make_unique<PortalScreenGrabber>(
        std::make_unique<PortalScreenshot>(QDBusConnection::sessionBus()), std::move(native));
}

}  // namespace huesnap::platform
