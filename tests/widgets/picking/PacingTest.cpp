// Moves in picking mode are handled once per display frame: a burst of them costs one
// readout and one repaint, of the last position, and nothing else is repainted.
#include <QApplication>
#include <vector>

#include "PickingFixture.h"

using namespace huesnap;
using huesnap::testing::flushPainting;
using huesnap::testing::PaintCounter;
using huesnap::testing::PickingFixture;
using huesnap::testing::screenHtml;
using huesnap::testing::screenRgb;

namespace {

// Frames far apart once the burst's first move waits: however busy the machine, no frame
// comes while the test sends its moves. A test that wants the frame asks for the display's
// rate again, and the waiting frame follows it.
constexpr double kHeldFrames = 0.001;
constexpr double kDisplayFrames = 60.0;
const QPoint kFirst(100, 100);

}  // namespace

class Pacing : public PickingFixture {
protected:
    void SetUp() override {
        PickingFixture::SetUp();
        key(Qt::Key_F5);
        // The first move after a quiet spell is handled at once; the burst follows it.
        moveTo(onScreen(kFirst));
        probe().picking().setFrameRate(kHeldFrames);
        flushPainting();
        // A blinking caret would repaint its field by itself.
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    }
    // Moves one pixel apart along one row (green and blue stay), sent without waiting.
    std::vector<QPoint> burst(int count) {
        std::vector<QPoint> points;
        for (int i = 1; i <= count; ++i) points.push_back(kFirst + QPoint(i, 0));
        for (QPoint p : points) QTest::mouseMove(window(), onScreen(p));
        return points;
    }
    QString shownHtml() { return control<TEdit>("cHTML")->text(); }
};

TEST_F(Pacing, MovesWithinOneFrameGiveOneRepaintOfTheLastPosition) {
    PaintCounter counter;
    for (QWidget* w :
         {static_cast<QWidget*>(&form()), static_cast<QWidget*>(control("imgZoom")),
          static_cast<QWidget*>(control("cBox")), static_cast<QWidget*>(control("cR")),
          static_cast<QWidget*>(control("cG")), static_cast<QWidget*>(control("cB"))}) {
        counter.watch(w);
    }
    const std::vector<QPoint> points = burst(30);
    EXPECT_TRUE(probe().picking().moveWaiting());
    EXPECT_EQ(probe().pickPosition(), onScreen(kFirst)) << "nothing is handled before the frame";

    probe().picking().setFrameRate(kDisplayFrames);
    waitForFrame();
    flushPainting();
    const QPoint last = points.back();
    EXPECT_EQ(probe().pickPosition(), onScreen(last));
    EXPECT_EQ(shownHtml(), screenHtml(last.x(), last.y()));
    EXPECT_EQ(control<TImage>("imgZoom")->canvas().pixel(51, 51), screenRgb(last.x(), last.y()));
    EXPECT_EQ(counter.paints[control("imgZoom")], 1);
    EXPECT_EQ(counter.paints[control("cBox")], 1);
    EXPECT_EQ(counter.paints[control("cR")], 1);
    EXPECT_EQ(counter.paints[control("cG")], 0) << "a field whose text stayed";
    EXPECT_EQ(counter.paints[control("cB")], 0) << "a field whose text stayed";
    EXPECT_EQ(counter.paints[&form()], 0) << "the full-screen surface";
}

// The moves waiting for their frame are handled before the press: the colour left on
// display is the one under the click.
TEST_F(Pacing, AClickShowsThePixelUnderIt) {
    const QPoint last = burst(12).back();
    const QPoint client = onScreen(last);
    click(client);
    EXPECT_FALSE(probe().picking().active());
    EXPECT_EQ(probe().pickPosition(), client);
    EXPECT_EQ(shownHtml(), screenHtml(last.x(), last.y()));
}

// F6 right after moves copies the pixel under the pointer, not the one of the frame before.
TEST_F(Pacing, F6CopiesThePixelUnderThePointer) {
    const QPoint last = burst(12).back();
    ASSERT_TRUE(probe().picking().moveWaiting());
    key(Qt::Key_F6);
    EXPECT_EQ(clipboard_->text(), QString::number(qRed(screenRgb(last.x(), last.y()))));
    EXPECT_TRUE(probe().picking().active());
}

// Picking ended with moves still waiting (the end needs no click: a roll and a click beyond
// the restored window, or the code's own end): they are dropped, and moves after the end are
// no longer the surface's.
TEST_F(Pacing, NoMoveIsHandledAfterPickingEnded) {
    const QString html = shownHtml();
    const QPoint first = onScreen(kFirst);
    burst(5);
    probe().endPicking();
    EXPECT_FALSE(probe().picking().moveWaiting());
    moveTo(onScreen({300, 300}));
    EXPECT_FALSE(probe().picking().moveWaiting());
    EXPECT_EQ(shownHtml(), html);
    EXPECT_EQ(probe().pickPosition(), first);
}

// Other input does not overtake a move waiting for its frame: F6 copies what the last move
// shows, and a named colour chosen after it stays on display.
TEST_F(Pacing, InputAfterAMoveKeepsItsOrder) {
    const QPoint last = burst(7).back();
    key(Qt::Key_F6);
    EXPECT_FALSE(probe().picking().moveWaiting());
    EXPECT_EQ(clipboard_->text(), QString::number(screenRgb(last.x(), last.y()) >> 16 & 0xFF))
        << "F6 copies the red value of the last move";

    burst(9);
    control<TComboBox>("cList")->setFocus();
    const int index = control<TComboBox>("cList")->currentIndex();
    key(Qt::Key_Down);
    waitForFrame();
    ASSERT_EQ(control<TComboBox>("cList")->currentIndex(), index + 1);
    const RGB named = probe().colorTable()[static_cast<std::size_t>(index + 1)];
    EXPECT_EQ(shownHtml(), QColor(named.r, named.g, named.b).name().toUpper());
}
