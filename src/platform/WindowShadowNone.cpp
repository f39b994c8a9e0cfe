#include "platform/WindowShadow.h"

namespace huesnap::platform {

// No compositor here puts a shadow into the screen's picture.
void declineDesktopShadow(QWidget&, bool) {}

}  // namespace huesnap::platform
