#include "platform/TopLevelWindow.h"

namespace huesnap::platform {

// Qt's Windows back end asks Direct3D for the graphics adapter when it creates the first
// plain window, for OpenGL's sake, which this build has not. A frameless dialog gets the same
// window styles (a taskbar button, no owner) without that check. Under wine the window was
// up in 0.29 s instead of 1.04 s, in 64 MB instead of 151 MB (the check loads a renderer).
Qt::WindowType topLevelWindowType() { return Qt::Dialog; }

}  // namespace huesnap::platform
