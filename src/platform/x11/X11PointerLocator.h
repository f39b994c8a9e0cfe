#pragma once

#include "platform/Platform.h"

namespace huesnap::platform {

// Asks the X server where the pointer is, in root-window pixels: the device pixels of the
// virtual desktop. Qt's own positions are rounded to logical pixels when it scales.
// Gives nothing when the application does not run on X11.
class X11PointerLocator : public PointerLocator {
public:
    std::optional<QPoint> devicePosition() override;
};

}  // namespace huesnap::platform
