#include "platform/ExecutableFolder.h"

#include <QCoreApplication>
#include <QDir>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace huesnap::platform {

namespace {

#ifdef Q_OS_LINUX
// The kernel's link to the executable: its full name, byte for byte; empty when unknown.
QByteArray executableName() {
    QByteArray name(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", name.data(), name.size());
        if (n < 0) return {};
        if (n < name.size()) return name.left(n);
        name.resize(name.size() * 2);  // perhaps cut short: once more, with more room
    }
}
#endif

}  // namespace

LocalPath executableFolder() {
#ifdef Q_OS_LINUX
    const QByteArray name = executableName();
    const qsizetype cut = name.lastIndexOf('/');
    if (cut >= 0) return LocalPath::fromNative(name.left(cut + 1));
#endif
    QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty()) folder = QDir::rootPath();
    if (!folder.endsWith('/')) folder += '/';
    return LocalPath(QDir::toNativeSeparators(folder));
}

}  // namespace huesnap::platform
