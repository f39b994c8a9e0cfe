#include <gtest/gtest.h>

#include "platform/PlatformLoader.h"

namespace huesnap::platform {
namespace {

constexpr BuildFeatures kLinux{.nativeX11 = true, .portal = true, .posixSignals = true};
constexpr BuildFeatures kLinuxNoDBus{.nativeX11 = true, .portal = false, .posixSignals = true};
constexpr BuildFeatures kLinuxQtOnly{.nativeX11 = false, .portal = true, .posixSignals = true};
constexpr BuildFeatures kWindows{.windowsCursor = true, .systemKeepsClipboard = true};

const SessionEnvironment kX11Session{"", "x11", "", ""};
const SessionEnvironment kWaylandSession{"wayland-0", "wayland", "", "GNOME"};
const SessionEnvironment kKdeWayland{"wayland-0", "wayland", "", "KDE"};
const SessionEnvironment kKdeX11{"", "x11", "", "KDE"};

TEST(PlatformLoader, EachServiceIsChosenByTheBuildAndTheSession) {
    using enum ScreenGrab;
    struct Case {
        const char* what;
        PlatformFacts facts;
        ScreenGrab screen;
        bool portal;
        PointerAccess pointer;
        ClipboardKeeping keeper;
        CloseHandling close;
        const char* why;  // found in the screen grab's reason
    };
    const Case cases[] = {
        {"X11 session",
         {kLinux, kX11Session, "xcb", ""},
         X11Shm,
         false,
         PointerAccess::X11,
         ClipboardKeeping::X11Holder,
         CloseHandling::Signals,
         "Qt runs on X11"},
        {"XWayland: the portal, the X11 grab behind it",
         {kLinux, kWaylandSession, "xcb", ""},
         X11Shm,
         true,
         PointerAccess::X11,
         ClipboardKeeping::X11Holder,
         CloseHandling::Signals,
         "the desktop portal takes the picture"},
        {"XWayland, built without D-Bus",
         {kLinuxNoDBus, kWaylandSession, "xcb", ""},
         X11Shm,
         false,
         PointerAccess::X11,
         ClipboardKeeping::X11Holder,
         CloseHandling::Signals,
         "built without D-Bus"},
        {"Wayland without an X server",
         {kLinux, kWaylandSession, "wayland", ""},
         Qt,
         true,
         PointerAccess::QtOnly,
         ClipboardKeeping::Nothing,
         CloseHandling::Signals,
         "not on X11"},
        {"offscreen",
         {kLinux, {}, "offscreen", ""},
         Qt,
         false,
         PointerAccess::QtOnly,
         ClipboardKeeping::Nothing,
         CloseHandling::Signals,
         "Qt runs on 'offscreen'"},
        {"built without the X11 services",
         {kLinuxQtOnly, kX11Session, "xcb", ""},
         Qt,
         false,
         PointerAccess::QtOnly,
         ClipboardKeeping::Nothing,
         CloseHandling::Signals,
         "built without the native X11 services"},
        {"Windows",
         {kWindows, {}, "windows", ""},
         Qt,
         false,
         PointerAccess::Windows,
         ClipboardKeeping::BySystem,
         CloseHandling::BySystem,
         "built without the native X11 services"},
        {"asked for x11 in a Wayland session",
         {kLinux, kWaylandSession, "xcb", "x11"},
         X11Shm,
         false,
         PointerAccess::X11,
         ClipboardKeeping::X11Holder,
         CloseHandling::Signals,
         "HUESNAP_GRABBER=x11"},
        {"asked for qt on X11",
         {kLinux, kX11Session, "xcb", "qt"},
         Qt,
         false,
         PointerAccess::X11,
         ClipboardKeeping::X11Holder,
         CloseHandling::Signals,
         "HUESNAP_GRABBER=qt"},
        {"asked for the portal on X11",
         {kLinux, kX11Session, "xcb", "portal"},
         X11Shm,
         true,
         PointerAccess::X11,
         ClipboardKeeping::X11Holder,
         CloseHandling::Signals,
         "HUESNAP_GRABBER=portal"},
        {"asked for a portal the build lacks",
         {kWindows, {}, "windows", "portal"},
         Qt,
         false,
         PointerAccess::Windows,
         ClipboardKeeping::BySystem,
         CloseHandling::BySystem,
         "HUESNAP_GRABBER=portal ignored"},
        {"asked for x11 the build lacks",
         {kLinuxQtOnly, kX11Session, "xcb", "x11"},
         Qt,
         false,
         PointerAccess::QtOnly,
         ClipboardKeeping::Nothing,
         CloseHandling::Signals,
         "HUESNAP_GRABBER=x11 ignored"},
        {"asked for a grab nobody knows",
         {kLinux, kX11Session, "xcb", "shm"},
         X11Shm,
         false,
         PointerAccess::X11,
         ClipboardKeeping::X11Holder,
         CloseHandling::Signals,
         "HUESNAP_GRABBER=shm ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlatformPlan plan = choosePlatform(c.facts);
        EXPECT_EQ(plan.screen, c.screen);
        EXPECT_EQ(plan.portal, c.portal);
        EXPECT_EQ(plan.pointer, c.pointer);
        EXPECT_EQ(plan.keeper, c.keeper);
        EXPECT_EQ(plan.close, c.close);
        EXPECT_TRUE(plan.screenWhy.contains(QLatin1String(c.why))) << plan.screenWhy.toStdString();
    }
}

TEST(PlatformLoader, KWinsOwnScreenshotsComeBeforeThePortalOnKdeWayland) {
    struct Case {
        const char* what;
        PlatformFacts facts;
        bool kwin;
        bool portal;
        const char* why;  // found in the screen grab's reason
    };
    const Case cases[] = {
        {"KDE on Wayland",
         {kLinux, kKdeWayland, "xcb", ""},
         true,
         true,
         "KWin's own screenshots first"},
        {"KDE among other names",
         {kLinux, {"wayland-0", "wayland", "", "ubuntu:KDE"}, "xcb", ""},
         true,
         true,
         "KWin's own screenshots first"},
        {"a desktop whose name holds KDE",
         {kLinux, {"wayland-0", "wayland", "", "KDEish"}, "xcb", ""},
         false,
         true,
         "the desktop portal takes the picture"},
        {"KDE on X11", {kLinux, kKdeX11, "xcb", ""}, false, false, "Qt runs on X11"},
        {"GNOME on Wayland", {kLinux, kWaylandSession, "xcb", ""}, false, true, "desktop portal"},
        {"KDE on Wayland, built without D-Bus",
         {kLinuxNoDBus, kKdeWayland, "xcb", ""},
         false,
         false,
         "built without D-Bus"},
        {"KDE, asked for the portal alone",
         {kLinux, kKdeWayland, "xcb", "portal"},
         false,
         true,
         "HUESNAP_GRABBER=portal"},
        {"GNOME, asked for KWin's",
         {kLinux, kWaylandSession, "xcb", "kwin"},
         true,
         true,
         "HUESNAP_GRABBER=kwin"},
        {"KDE, asked for x11",
         {kLinux, kKdeWayland, "xcb", "x11"},
         false,
         false,
         "HUESNAP_GRABBER=x11"},
        {"asked for KWin's, built without D-Bus",
         {kLinuxNoDBus, kKdeWayland, "xcb", "kwin"},
         false,
         false,
         "HUESNAP_GRABBER=kwin ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlatformPlan plan = choosePlatform(c.facts);
        EXPECT_EQ(plan.kwin, c.kwin);
        EXPECT_EQ(plan.portal, c.portal);
        EXPECT_TRUE(plan.screenWhy.contains(QLatin1String(c.why))) << plan.screenWhy.toStdString();
        EXPECT_EQ(describe(plan).front().startsWith(QLatin1String("screen grab: KWin's")), c.kwin);
    }
}

}  // namespace
}  // namespace huesnap::platform
