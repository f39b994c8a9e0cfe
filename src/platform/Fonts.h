#pragma once

namespace huesnap::platform {

// Makes the classic 8-point sans-serif UI font available where the system lacks it.
void loadUiFonts();

}  // namespace huesnap::platform
