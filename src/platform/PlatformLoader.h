#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/PlatformChoice.h"

namespace huesnap::platform {

// What this build was compiled with; the rest is the session's to decide at run time.
struct BuildFeatures {
    bool nativeX11 = false;             // the X server's own grab, pointer query and pointer grab
    bool windowsCursor = false;         // the system's cursor position, in device pixels
    bool portal = false;                // the desktop portal's screenshot, over D-Bus
    bool posixSignals = false;          // SIGTERM and its kind close the program
    bool systemKeepsClipboard = false;  // copied text outlives the program by itself
};
BuildFeatures builtWith();

// The facts a choice is made from.
struct PlatformFacts {
    BuildFeatures build;
    SessionEnvironment session;
    QString qtPlatform;  // the Qt back end running, "xcb", "wayland", "windows", ...
    QByteArray
        grabberAsked;  // HUESNAP_GRABBER: "x11", "qt", "portal" or "kwin" instead of the choice

    static PlatformFacts current();  // once the application object exists
};

enum class ScreenGrab { X11Shm, Qt };
enum class PointerAccess { X11, Windows, QtOnly };
enum class ClipboardKeeping { X11Holder, BySystem, Nothing };
enum class CloseHandling { Signals, BySystem };

// Which implementation serves each platform service, each with the reason in words.
struct PlatformPlan {
    ScreenGrab screen = ScreenGrab::Qt;
    bool portal = false;  // the portal takes the picture, `screen` only where none answers
    bool kwin = false;    // before the portal, KWin's own screenshot interface where offered
    QString screenWhy;
    PointerAccess pointer = PointerAccess::QtOnly;
    QString pointerWhy;
    ClipboardKeeping keeper = ClipboardKeeping::Nothing;
    QString keeperWhy;
    CloseHandling close = CloseHandling::BySystem;
    QString closeWhy;
};

PlatformPlan choosePlatform(const PlatformFacts& facts);

// One line per service: what serves it and why.
QStringList describe(const PlatformPlan& plan);

}  // namespace huesnap::platform
