#include "platform/PlatformChoice.h"
#include "platform/SessionScreenGrabber.h"
#include "platform/portal/PortalScreenGrabber.h"

namespace huesnap::platform {

std::unique_ptr<ScreenGrabber> sessionScreenGrabber(std::unique_ptr<ScreenGrabber> native) {
    if (!SessionEnvironment::current().isWayland()) return native;
    return std::make_unique<PortalScreenGrabber>(
        std::make_unique<PortalScreenshot>(QDBusConnection::sessionBus()), std::move(native));
}

}  // namespace huesnap::platform
