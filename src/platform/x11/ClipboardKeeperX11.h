#pragma once

#include "platform/LocalPath.h"

namespace huesnap::platform {

// Hands the selections this process owns to the holder beside the program and waits until
// it serves them. Call once the event loop has ended, while the X connection is still open.
void keepCopiedTextWithHolder(const LocalPath& programFolder);

}  // namespace huesnap::platform
