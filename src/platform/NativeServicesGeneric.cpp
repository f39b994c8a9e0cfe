#include "platform/QtServices.h"
#include "platform/SessionScreenGrabber.h"

namespace huesnap::platform {

namespace {
// Where the pointer cannot be queried natively, the logical position is all there is.
class NoPointerLocator : public PointerLocator {
public:
    std::optional<QPoint> devicePosition() override { return std::nullopt; }
};
}  // namespace

Services createNativeServices() {
    Services s;
    s.screen = sessionScreenGrabber(std::make_unique<QtScreenGrabber>());
    s.pointer = std::make_unique<NoPointerLocator>();
    s.pointerGrab = std::make_unique<NoPointerGrab>();
    s.clipboard = std::make_unique<QtClipboard>();
    s.opener = std::make_unique<QtDesktopOpener>();
    s.errorBox = std::make_unique<QtErrorBox>();
    return s;
}

}  // namespace huesnap::platform
