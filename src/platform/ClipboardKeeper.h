#pragma once

#include "platform/LocalPath.h"

namespace huesnap::platform {

// Keeps what the program copied pasteable after it ends, where the system does not keep it
// by itself (on X11 the owner of a selection serves it and it dies with the owner). Call
// once the event loop has ended, while the display is still open.
void keepCopiedTextAfterExit(const LocalPath& programFolder);

// The helper beside the program that serves the text on X11 once the program has ended.
inline constexpr const char* kClipboardHolderName = "huesnap-clipboard-holder";

}  // namespace huesnap::platform
