#pragma once

#include <QChar>

class QWidget;

namespace huesnap {

// Offers a typed character to every skinned button on `form` as a possible accelerator, in
// the order they were created, until one takes it. True when one did.
bool offerDialogChar(QWidget* form, QChar ch);

// Makes `form` offer its typed characters to its buttons: every key press that the focused
// control leaves alone, plain or with Alt, whose text is one printable character. Key presses
// with Ctrl or Meta are shortcuts and are not offered.
void installDialogChars(QWidget* form);

}  // namespace huesnap
