#include "app/ErrorReport.h"

#include "Version.h"
#include "color/Exceptions.h"

namespace huesnap {

void reportException(platform::ErrorBox& box, QWidget* parent, const std::exception& error) {
    const QString text = QString::fromUtf8(withFullStop(error.what()).c_str());
    box.show(parent, QString::fromLatin1(kTitle), text);
}

}  // namespace huesnap
