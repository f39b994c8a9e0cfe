#include "platform/TopLevelWindow.h"

namespace huesnap::platform {

Qt::WindowType topLevelWindowType() { return Qt::Window; }

}  // namespace huesnap::platform
