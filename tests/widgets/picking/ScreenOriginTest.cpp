// Run on two screens side by side (see screens.json): the window starts on the second,
// whose top-left corner is not the desktop's origin.
#include <QApplication>

#include "PickingFixture.h"

using namespace huesnap;
using huesnap::testing::PickingFixture;
using huesnap::testing::screenHtml;
using huesnap::testing::screenRgb;

namespace {
const QRect kNormal(1100, 250, 128, 462);
}

class SecondScreen : public PickingFixture {
protected:
    void placeForm() override { form_->move(kNormal.topLeft()); }
    void SetUp() override {
        PickingFixture::SetUp();
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        ASSERT_NE(form().screen()->geometry().topLeft(), QPoint(0, 0));
    }
};

TEST_F(SecondScreen, ThePanelStaysInPlaceAndTheWindowReturnsThere) {
    const QRect screenRect = form().screen()->geometry();
    key(Qt::Key_F5);
    EXPECT_EQ(form().geometry(), screenRect);
    EXPECT_EQ(control<TPanel>("OwnForm")->mapToGlobal(QPoint(0, 0)), kNormal.topLeft());

    click(onScreen({1500, 400}));
    EXPECT_EQ(form().geometry(), kNormal);
    EXPECT_EQ(control<TPanel>("OwnForm")->pos(), QPoint(0, 0));
}

TEST_F(SecondScreen, ReadsAndShowsThatScreensPixels) {
    const QPoint origin = form().screen()->geometry().topLeft();
    key(Qt::Key_F5);
    moveTo(onScreen({1500, 400}));
    const QPoint pixel = QPoint(1500, 400) - origin;
    EXPECT_EQ(control<TEdit>("cHTML")->text(), screenHtml(pixel.x(), pixel.y()));

    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QImage shown = form().grab().toImage();
    EXPECT_EQ(shown.pixel(onScreen({1500, 400})), screenRgb(pixel.x(), pixel.y()));
    EXPECT_EQ(shown.pixel(0, 0), screenRgb(0, 0));
}
