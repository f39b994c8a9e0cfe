#pragma once

#include "platform/LocalPath.h"

namespace huesnap::platform {

// The folder of the running executable, ending in a separator, by the name the system knows
// it by (on Linux, byte for byte from the kernel), so that the files beside the program are
// found whatever the folder is called.
LocalPath executableFolder();

}  // namespace huesnap::platform
