// A request from the system to end the program closes it as the close command does: the
// modal box that is up goes first, then the main window, through its close query.
#include <gtest/gtest.h>

#include <QApplication>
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
    fx.probe().setWindowState(TWindowState::wsMaximized);
    bool boxWasUp = false;
    QTimer::singleShot(0, &app(), [&] {
        boxWasUp = qobject_cast<TAboutForm*>(QApplication::activeModalWidget()) != nullptr;
        app().closeOnRequest();
    });
    // The click returns once the box has closed.
    QWidget* about = fx.control("bAbout");
    QTest::mouseClick(about, Qt::LeftButton, {}, about->rect().center());

    EXPECT_TRUE(boxWasUp);
    EXPECT_TRUE(app().closeRequested());
    EXPECT_FALSE(fx.form->isVisible());
    EXPECT_EQ(fx.probe().windowState(), TWindowState::wsNormal) << "the close query ran";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    app.setQuitOnLastWindowClosed(false);  // the test goes on after the window closes
    return RUN_ALL_TESTS();
}
