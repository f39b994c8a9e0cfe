#include "ErrorReport.h"

#include "Exceptions.h"
#include "Version.h"

namespace huesnap {

void reportException(platform::ErrorBox& box, QWidget* parent, const std::exception& error) {
    const QString text = QString::fromUtf8(withFullStop(error.what()).c_str());
    box.show(parent, QString::fromLatin1(kTitle), text);
}

}  // namespace huesnap
