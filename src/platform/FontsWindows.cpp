#include "platform/Fonts.h"

namespace huesnap::platform {

// The system has the font already.
void loadUiFonts() {}

}  // namespace huesnap::platform
