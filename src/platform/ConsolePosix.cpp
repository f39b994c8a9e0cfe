#include "platform/Console.h"

namespace huesnap::platform {

// A terminal's program has its standard streams already.
void useParentConsole() {}

}  // namespace huesnap::platform
