#pragma once

#include <QString>

namespace huesnap::platform {

// Makes the classic 8-point sans-serif UI font available where the system lacks it or where
// Qt cannot reach its 8-point size; the family the windows' text is to ask for.
QString loadUiFonts();

}  // namespace huesnap::platform
