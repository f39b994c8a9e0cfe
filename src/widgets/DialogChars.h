#pragma once

#include <QChar>

class QWidget;

namespace huesnap {

// Offers a typed character to every skinned button on `form` as a possible accelerator, in
// the order they were created, until one takes it. True when one did.
bool offerDialogChar(QWidget* form, QChar ch);

// Makes `form` offer its typed characters to its buttons: a character typed with Alt before
// the focused control sees it, a plain one (or with Shift) when the focused control leaves it
// alone. Key presses with Ctrl or Meta are shortcuts and are not offered.
void installDialogChars(QWidget* form);

}  // namespace huesnap
