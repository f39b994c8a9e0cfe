// A request from the system to end the program closes it as the close command does: the
// modal box that is up goes first, then the main window, through its close query.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "MainFormFixture.h"
#include "about/About.h"
#include "app/Application.h"

using namespace huesnap;
using huesnap::testing::MainFormFixture;

namespace {

Application& app() { return *static_cast<Application*>(QCoreApplication::instance()); }

TEST(CloseRequest, ClosesTheModalBoxThenTheWindowThroughItsCloseQuery) {
    MainFormFixture fx;
    fx.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fx.form.get()));
    fx.form->SetWindowState(TWindowState::wsMaximized);
    bool boxWasUp = false;
    QTimer::singleShot(0, &app(), [&] {
        boxWasUp = AboutForm != nullptr && AboutForm->isVisible();
        app().closeOnRequest();
    });
    fx.form->ShowAbout();  // returns once the box has closed

    EXPECT_TRUE(boxWasUp);
    EXPECT_TRUE(app().closeRequested());
    EXPECT_FALSE(fx.form->isVisible());
    EXPECT_EQ(fx.form->WindowState(), TWindowState::wsNormal) << "the close query ran";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    app.setQuitOnLastWindowClosed(false);  // the test goes on after the window closes
    return RUN_ALL_TESTS();
}
