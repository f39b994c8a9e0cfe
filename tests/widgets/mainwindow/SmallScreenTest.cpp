// On a screen too small for the designed place (run on a 640 x 480 screen, see CMakeLists.txt)
// the window starts where all of it shows, as near that place as it can.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "MainFormFixture.h"

using huesnap::testing::MainFormFixture;

TEST(SmallScreen, TheWindowStartsWhollyOnTheScreen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 640, 480));
    MainFormFixture fx;
    EXPECT_EQ(fx.form->geometry(), QRect(640 - 128, 480 - 462, 128, 462));
    fx.form->show();
    EXPECT_EQ(fx.form->geometry(), QRect(512, 18, 128, 462));
}
