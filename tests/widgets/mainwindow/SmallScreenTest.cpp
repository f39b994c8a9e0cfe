// On a screen too small for the designed place (run on a 640 x 480 screen, see CMakeLists.txt)
// the window starts where all of it shows, as near that place as it can; and so it moves when
// a change of the screen leaves it partly off it.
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

// The test cannot resize the screen, but it can say that it changed, after moving the window
// where a smaller screen would have left it.
TEST(SmallScreen, AChangeOfTheScreenMovesAWindowPartlyOffItAndNoOther) {
    QScreen* screen = QGuiApplication::primaryScreen();
    MainFormFixture fx;
    fx.form->show();
    const auto screenChanged = [screen] {
        emit screen->geometryChanged(screen->geometry());
        QCoreApplication::processEvents();
    };
    struct Case {
        const char* name;
        QRect before, after;
    };
    const Case cases[] = {
        {"wholly on it", {100, 10, 128, 462}, {100, 10, 128, 462}},
        {"past its right and lower edges", {651, 35, 128, 462}, {512, 18, 128, 462}},
        {"past its left edge", {-50, 10, 128, 462}, {0, 10, 128, 462}},
        {"rolled up, past its right edge", {600, 200, 128, 21}, {512, 200, 128, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx.form->setGeometry(c.before);
        screenChanged();
        EXPECT_EQ(fx.form->geometry(), c.after);
    }

    // Picking covers the screen, and keeps covering it; the place it returns to shows wholly.
    fx.form->setGeometry(100, 10, 128, 462);
    fx.form->move(651, 10);
    fx.probe().setWindowState(huesnap::TWindowState::wsMaximized);
    emit screen->availableGeometryChanged(screen->availableGeometry());
    EXPECT_EQ(fx.form->geometry(), screen->geometry());
    fx.probe().setWindowState(huesnap::TWindowState::wsNormal);
    EXPECT_EQ(fx.form->geometry(), QRect(512, 10, 128, 462));
}
