#pragma once

#include <QString>

namespace huesnap::platform {

// The folder of the running executable, ending in a separator. Where its name cannot be
// told in full (bytes that are no text in the system's encoding), the name as near as it can
// be told: files looked up there are then missing and reported by that name, rather than
// looked up in some other folder.
QString executableFolder();

}  // namespace huesnap::platform
