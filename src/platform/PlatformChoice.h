#pragma once

#include <QByteArray>
#include <optional>

namespace huesnap::platform {

// What a Wayland session is, as the environment tells it. Only a Linux build asks: elsewhere
// there is no such session, whatever the variables say.
struct SessionEnvironment {
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY
    QByteArray sessionType;     // XDG_SESSION_TYPE
    QByteArray qpaPlatform;     // QT_QPA_PLATFORM, the user's own choice of Qt back end
    QByteArray currentDesktop;  // XDG_CURRENT_DESKTOP, names separated by colons

    static SessionEnvironment current();
    bool isWayland() const;
    bool isKde() const;  // KDE Plasma, whose compositor is KWin
    // Whether current() reads the session's variables: in a Linux build only.
    static bool readFromEnvironment();
};

// The Qt back end to run on, or none to leave Qt's own choice. In a Wayland session the
// program stays an X11 client (under XWayland): there its window can be placed and kept on
// top, which a Wayland client cannot ask for. Without an X server it runs on Wayland after all.
std::optional<QByteArray> qpaPlatformFor(const SessionEnvironment& env);

// Call before the application object exists. Returns whether it set QT_QPA_PLATFORM.
bool chooseQtPlatform();
// Call once the application object exists, when chooseQtPlatform() set the variable: the
// programs the desktop opens for us (help viewer, browser, mail) make their own choice.
void forgetQtPlatformChoice();

}  // namespace huesnap::platform
