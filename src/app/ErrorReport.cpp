#include "ErrorReport.h"

#include "AppInfo.h"
#include "Exceptions.h"

namespace huesnap {

void reportException(platform::ErrorBox& box, QWidget* parent, const std::exception& error) {
    const QString text = QString::fromUtf8(withFullStop(error.what()).c_str());
    box.show(parent, applicationTitle(), text);
}

}  // namespace huesnap
