#include <gtest/gtest.h>

#include "platform/PlatformChoice.h"

namespace huesnap::platform {
namespace {

TEST(PlatformChoice, AWaylandSessionRunsOnXWaylandUnlessTheUserChose) {
    struct Case {
        const char* what;
        SessionEnvironment env;
        const char* expected;  // nullptr: Qt's own choice
    };
    const Case cases[] = {
        {"Wayland display", {"wayland-0", "", "", ""}, "xcb;wayland"},
        {"Wayland session type", {"", "wayland", "", ""}, "xcb;wayland"},
        {"both", {"wayland-1", "wayland", "", ""}, "xcb;wayland"},
        {"the user chose wayland", {"wayland-0", "wayland", "wayland", ""}, nullptr},
        {"the user chose xcb", {"wayland-0", "", "xcb", ""}, nullptr},
        {"X11 session", {"", "x11", "", ""}, nullptr},
        {"console or unknown", {"", "tty", "", ""}, nullptr},
        {"nothing set", {"", "", "", ""}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto choice = qpaPlatformFor(c.env);
        if (c.expected == nullptr) {
            EXPECT_FALSE(choice.has_value());
        } else {
            ASSERT_TRUE(choice.has_value());
            EXPECT_EQ(choice->toStdString(), c.expected);
        }
    }
}

TEST(PlatformChoice, IsSetForTheToolkitAndForgottenForThePrograms) {
    if (!SessionEnvironment::readFromEnvironment()) GTEST_SKIP() << "no Linux sessions here";
    qputenv("WAYLAND_DISPLAY", "wayland-9");
    qunsetenv("QT_QPA_PLATFORM");
    ASSERT_TRUE(chooseQtPlatform());
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb;wayland");
    forgetQtPlatformChoice();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));

    qputenv("QT_QPA_PLATFORM", "wayland");
    EXPECT_FALSE(chooseQtPlatform());
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("WAYLAND_DISPLAY");
}

// Wine passes a Wayland desktop's variables on to Windows programs, where no Qt back end but
// the system's exists.
TEST(PlatformChoice, ElsewhereTheSessionsVariablesAreIgnored) {
    if (SessionEnvironment::readFromEnvironment()) GTEST_SKIP() << "a Linux build";
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qunsetenv("QT_QPA_PLATFORM");
    EXPECT_FALSE(SessionEnvironment::current().isWayland());
    EXPECT_FALSE(chooseQtPlatform());
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
}

}  // namespace
}  // namespace huesnap::platform
