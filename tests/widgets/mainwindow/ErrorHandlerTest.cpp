// Errors escaping FormCreate or an event handler reach the default handler: one error box,
// captioned with the application title, and the program carries on.
#include <gtest/gtest.h>

#include <QTest>

#include "MainFormFixture.h"
#include "app/Application.h"
#include "platform/Fonts.h"

using namespace huesnap;
using huesnap::testing::MainFormFixture;

namespace {

TEST(DefaultErrorHandler, FailingFormCreateShowsOneBoxAndTheWindowStillComesUp) {
    MainFormFixture fx{std::nullopt};  // no color16.txt: the last step of FormCreate fails
    ASSERT_EQ(fx.fakes.errorBox->shown.size(), 1u);
    EXPECT_EQ(fx.fakes.errorBox->shown[0].caption, "Huesnap 1.1");
    EXPECT_TRUE(fx.fakes.errorBox->shown[0].text.startsWith("Cannot open file "));
    EXPECT_TRUE(fx.fakes.errorBox->shown[0].text.endsWith("color16.txt."));
    // The steps before the failure kept their effect.
    EXPECT_EQ(fx.probe().zoom(), 2);
    EXPECT_EQ(fx.probe().copyEdit(), fx.control<TEdit>("cR"));
    fx.form->show();
    EXPECT_TRUE(fx.form->isVisible());
}

TEST(DefaultErrorHandler, ErrorInAnEventHandlerIsShownAndTheLoopGoesOn) {
    MainFormFixture fx;
    fx.form->show();
    auto* help = fx.control<TImage>("bHelp");
    help->OnClick = [](QObject*) { throw EConvertError("'$zz' is not a valid integer value"); };
    QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(9, 9));
    help->OnClick = [](QObject*) { throw EStringListError("List index out of bounds (3)"); };
    QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(9, 9));

    const auto& shown = fx.fakes.errorBox->shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "Huesnap 1.1");
    EXPECT_EQ(shown[0].text, "'$zz' is not a valid integer value.");
    EXPECT_EQ(shown[1].text, "List index out of bounds (3)");  // ends in ")": no full stop
    EXPECT_TRUE(fx.form->isVisible());
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    platform::loadUiFonts();
    return RUN_ALL_TESTS();
}
