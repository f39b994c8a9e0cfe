#pragma once

#include <Qt>

namespace huesnap::platform {

// The window type for the program's frameless top-level windows.
Qt::WindowType topLevelWindowType();

}  // namespace huesnap::platform
