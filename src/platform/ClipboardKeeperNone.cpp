#include "platform/ClipboardKeeper.h"

namespace huesnap::platform {

// The system keeps the clipboard's text after the program ends.
void keepCopiedTextAfterExit(const LocalPath&) {}

}  // namespace huesnap::platform
