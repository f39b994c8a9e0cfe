#pragma once

class QLineEdit;

namespace huesnap {

namespace platform {
class Clipboard;
}

// Selects the whole text of `field` and puts it on the clipboard as plain text. A clipboard
// that refuses the write keeps what it had; nothing is reported. The focus does not move.
void copyWholeText(QLineEdit& field, platform::Clipboard& clipboard);

}  // namespace huesnap
