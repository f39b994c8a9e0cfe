#pragma once

namespace huesnap {

// Tells assistive technology what the program's own controls are: the role a control was
// given (an image that acts as a button is a button), a label's caption as its name, the
// up-down arrows as a spin button with its value, and the press, increase and decrease
// actions that do what a click does. Installed by the controls themselves; safe to call
// more than once.
void installControlAccessibility();

}  // namespace huesnap
