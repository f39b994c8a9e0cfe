// A window that asked for a new size paints once the window system has answered, or after a
// while where it never does; a hold that never ended would leave the window unpainted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "controls/PaintHold.h"

using huesnap::PaintHold;

namespace {

// Records the size of each of its paints.
class Window : public QWidget {
public:
    std::vector<QSize> painted;

protected:
    void paintEvent(QPaintEvent*) override { painted.push_back(size()); }
};

class Hold : public ::testing::Test {
protected:
    void SetUp() override {
        window.setGeometry(kStart);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.painted.empty(); }, 5000));
        window.painted.clear();
    }
    // What the window paints now that it is asked to, events handled for a while.
    void askForPaint() {
        window.update();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    const QRect kStart{100, 100, 120, 80};
    const QRect kTarget{0, 0, 640, 480};
    Window window;
    PaintHold hold{window};
};

}  // namespace

TEST_F(Hold, PaintsOnlyOnceTheWindowSystemHasAnswered) {
    hold.before(kTarget);
    ASSERT_TRUE(hold.holding());
    askForPaint();
    EXPECT_TRUE(window.painted.empty()) << "painted before the answer";

    window.setGeometry(kTarget);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.painted.empty(); }, 5000));
    EXPECT_FALSE(hold.holding());
    EXPECT_EQ(window.painted.back(), kTarget.size());
}

TEST_F(Hold, EndsByItselfWhereNoAnswerComes) {
    hold.before(kTarget);
    ASSERT_TRUE(hold.holding());
    askForPaint();
    ASSERT_TRUE(window.painted.empty());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !window.painted.empty(); }, 10 * PaintHold::kLongestMs))
        << "the window was never painted again";
    EXPECT_FALSE(hold.holding());
}

TEST_F(Hold, HoldsNothingWhereNothingIsAwaited) {
    hold.before(kStart);
    EXPECT_FALSE(hold.holding()) << "already there";
    window.hide();
    hold.before(kTarget);
    EXPECT_FALSE(hold.holding()) << "hidden";
}
