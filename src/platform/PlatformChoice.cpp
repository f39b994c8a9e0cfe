#include "platform/PlatformChoice.h"

#include <QByteArrayList>
#include <QtGlobal>

namespace huesnap::platform {

SessionEnvironment SessionEnvironment::current() {
#if HUESNAP_HAVE_LINUX_SESSIONS
    return {qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"), qgetenv("QT_QPA_PLATFORM"),
            qgetenv("XDG_CURRENT_DESKTOP")};
#else
    return {{}, {}, qgetenv("QT_QPA_PLATFORM"), {}};
#endif
}

bool SessionEnvironment::readFromEnvironment() {
#if HUESNAP_HAVE_LINUX_SESSIONS
    return true;
#else
    return false;
#endif
}

bool SessionEnvironment::isKde() const {
    return currentDesktop.split(':').contains(QByteArrayLiteral("KDE"));
}

bool SessionEnvironment::isWayland() const {
    return !waylandDisplay.isEmpty() || sessionType == "wayland";
}

std::optional<QByteArray> qpaPlatformFor(const SessionEnvironment& env) {
    if (!env.qpaPlatform.isEmpty() || !env.isWayland()) return std::nullopt;
    // Tried in this order; xcb gives way when no X server answers.
    return QByteArray("xcb;wayland");
}

bool chooseQtPlatform() {
    const std::optional<QByteArray> choice = qpaPlatformFor(SessionEnvironment::current());
    if (!choice) return false;
    qputenv("QT_QPA_PLATFORM", *choice);
    return true;
}

void forgetQtPlatformChoice() { qunsetenv("QT_QPA_PLATFORM"); }

}  // namespace huesnap::platform
