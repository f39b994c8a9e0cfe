#pragma once

#include "platform/LocalPath.h"

namespace huesnap::platform {

// Keeps what the program copied pasteable after it ends, where the system does not keep it
// by itself (on X11 the owner of a selection serves it and it dies with the owner). Call
// while the main window is still shown, as it closes (a compositor may pass an X11 copy on
// to its Wayland programs only while an X11 window is active), and once more after the event
// loop, for whatever that left; where nothing is owned any more it does nothing.
void keepCopiedTextAfterExit(const LocalPath& programFolder);

// The helper beside the program that serves the text on X11 once the program has ended.
inline constexpr const char* kClipboardHolderName = "huesnap-clipboard-holder";

}  // namespace huesnap::platform
