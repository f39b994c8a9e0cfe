#include "platform/ExecutableFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace huesnap::platform {

QString executableFolder() {
    QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty()) {
        // The toolkit names no folder it cannot find again; the kernel's link to the
        // executable still says where it is, with what cannot be decoded replaced.
        const QString target = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        if (!target.isEmpty()) folder = QFileInfo(target).path();
    }
    if (folder.isEmpty()) folder = QDir::rootPath();
    if (!folder.endsWith('/')) folder += '/';
    return QDir::toNativeSeparators(folder);
}

}  // namespace huesnap::platform
