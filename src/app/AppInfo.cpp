#include "AppInfo.h"

#include "Version.h"

namespace huesnap {

QString applicationTitle() {
    return QStringLiteral("Huesnap %1.%2").arg(kVersionMajor).arg(kVersionMinor);
}

}  // namespace huesnap
