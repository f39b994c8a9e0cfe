#include "fields/CopyCommand.h"

#include <QLineEdit>

#include "platform/Platform.h"

namespace huesnap {

void copyWholeText(QLineEdit& field, platform::Clipboard& clipboard) {
    field.selectAll();
    const QString text = field.selectedText();
    // Like an edit box's own copy: an empty selection leaves the clipboard alone.
    if (text.isEmpty()) return;
    static_cast<void>(clipboard.setText(text));
}

}  // namespace huesnap
