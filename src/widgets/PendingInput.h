#pragma once

namespace huesnap {

// Throws away the mouse input that is waiting to be handled (moves, presses, releases and
// wheel turns), so that what happened while a menu was open does not reach the controls.
// Other waiting events are handled as usual.
void discardPendingMouseInput();

}  // namespace huesnap
