#pragma once

#include "platform/Platform.h"

namespace huesnap::platform {

// Asks Windows where the cursor is, in the coordinates Qt's native positions use: under the
// per-monitor DPI awareness that Qt gives the process those are device pixels of the virtual
// desktop, while Qt's own event positions are rounded to logical pixels once scaled.
class WindowsPointerLocator : public PointerLocator {
public:
    std::optional<QPoint> devicePosition() override;
    // Wine rounds the positions of its mouse messages to the system's logical pixels; the
    // cursor's own position and the window's place are exact.
    std::optional<QPoint> windowDeviceOrigin(QWindow* window) override;
};

}  // namespace huesnap::platform
