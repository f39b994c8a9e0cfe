#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include "ButtonHarness.h"

using namespace huesnap;
using namespace huesnap::test;

namespace {

const QPoint kIn(10, 10);
const QPoint kIn2(40, 12);
const QPoint kOut(120, 10);  // right of the 96-pixel button

struct Step {
    enum Kind { Press, Release, Move, DoubleClick } kind;
    Qt::MouseButton button = Qt::LeftButton;
    QPoint at = kIn;
    Qt::KeyboardModifiers keys = Qt::NoModifier;
};

void run(TTransparentButton& b, const Step& s) {
    switch (s.kind) {
        case Step::Press:
            QTest::mousePress(&b, s.button, s.keys, s.at);
            break;
        case Step::Release:
            QTest::mouseRelease(&b, s.button, s.keys, s.at);
            break;
        case Step::Move:
            QTest::mouseMove(&b, s.at);
            break;
        case Step::DoubleClick:
            QTest::mouseDClick(&b, s.button, s.keys, s.at);
            break;
    }
}

struct Transition {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> log;
    bool held;
    bool pressed;
};

Step press(Qt::MouseButton b = Qt::LeftButton, QPoint at = kIn,
           Qt::KeyboardModifiers keys = Qt::NoModifier) {
    return {Step::Press, b, at, keys};
}
Step release(Qt::MouseButton b = Qt::LeftButton, QPoint at = kIn) { return {Step::Release, b, at}; }
Step moveTo(QPoint at) { return {Step::Move, Qt::NoButton, at}; }

}  // namespace

TEST(ButtonInput, TransitionsRaiseTheirEventsAndRepaintAtOnce) {
    const Transition cases[] = {
        {"left click",
         {press(), release()},
         {"down L 10,10", "paint+", "click", "up L 10,10", "paint-"},
         false,
         false},
        {"modifiers and position reach the events",
         {press(Qt::LeftButton, kIn2, Qt::ShiftModifier), release(Qt::LeftButton, kIn2)},
         {"down L shift 40,12", "paint+", "click", "up L 40,12", "paint-"},
         false,
         false},
        {"drag off and release: normal look once the pointer leaves, no click",
         {press(), moveTo(kOut), release(Qt::LeftButton, kOut)},
         {"down L 10,10", "paint+", "move 120,10", "paint-", "up L 120,10", "paint-"},
         false,
         false},
        {"drag off and back: click",
         {press(), moveTo(kOut), moveTo(kIn2), release(Qt::LeftButton, kIn2)},
         {"down L 10,10", "paint+", "move 120,10", "paint-", "move 40,12", "paint+", "enter",
          "click", "up L 40,12", "paint-"},
         false,
         false},
        // The button is 96 x 25: x = 96 and y = 25 are the first pixels outside it.
        {"released on its last pixel: click",
         {press(), moveTo({95, 24}), release(Qt::LeftButton, {95, 24})},
         {"down L 10,10", "paint+", "move 95,24", "click", "up L 95,24", "paint-"},
         false,
         false},
        {"dragged one pixel past the right edge and released there: no click",
         {press(), moveTo({96, 10}), release(Qt::LeftButton, {96, 10})},
         {"down L 10,10", "paint+", "move 96,10", "paint-", "up L 96,10", "paint-"},
         false,
         false},
        {"dragged one pixel past the bottom edge and released there: no click",
         {press(), moveTo({10, 25}), release(Qt::LeftButton, {10, 25})},
         {"down L 10,10", "paint+", "move 10,25", "paint-", "up L 10,25", "paint-"},
         false,
         false},
        {"moves that keep the look do not repaint",
         {press(), moveTo(kIn2), moveTo({-3, 5}), moveTo({-9, 7}), release(Qt::LeftButton, kIn)},
         {"down L 10,10", "paint+", "move 40,12", "move -3,5", "paint-", "move -9,7", "click",
          "up L 10,10", "paint-"},
         false,
         false},
        {"right click: pressed look, no click",
         {press(Qt::RightButton), release(Qt::RightButton)},
         {"down R 10,10", "paint+", "up R 10,10", "paint-"},
         false,
         false},
        {"middle click",
         {press(Qt::MiddleButton), release(Qt::MiddleButton)},
         {"down M 10,10", "paint+", "up M 10,10", "paint-"},
         false,
         false},
        {"right press released away: no capture, so the button stays held and pressed",
         {press(Qt::RightButton), moveTo(kOut), release(Qt::RightButton, kOut)},
         {"down R 10,10", "paint+"},
         true,
         true},
        {"...and the next left click over it clicks and returns it to idle",
         {press(Qt::RightButton), release(Qt::RightButton, kOut), press(), release()},
         {"down R 10,10", "paint+", "click", "up L 10,10", "paint-"},
         false,
         false},
        {"another press while held is ignored, its release ends the hold",
         {press(), press(Qt::RightButton), release(Qt::RightButton), release()},
         {"down L 10,10", "paint+", "up R 10,10", "paint-", "click"},
         false,
         false},
        {"a left press away from the button while the right is held is not its own",
         {press(Qt::RightButton), press(Qt::LeftButton, kOut), moveTo(kIn2),
          release(Qt::LeftButton, kIn2)},
         {"down R 10,10", "paint+", "move 40,12", "up L 40,12", "paint-"},
         false,
         false},
        {"double-click: two presses, two clicks",
         {press(), release(), {Step::DoubleClick}, release()},
         {"down L 10,10", "paint+", "click", "up L 10,10", "paint-", "down L 10,10", "paint+",
          "click", "up L 10,10", "paint-"},
         false,
         false},
    };
    for (const Transition& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonOnParent fixture;
        TTransparentButton& b = *fixture.button;
        EventLog log(b);
        for (const Step& s : c.steps) run(b, s);
        EXPECT_EQ(log.take(), c.log);
        EXPECT_EQ(b.ButtonHeld(), c.held);
        EXPECT_EQ(b.Tracking(), c.held);
        EXPECT_EQ(b.Pressed(), c.pressed);
    }
}

TEST(ButtonInput, HoverMovesAreReportedWithoutRepainting) {
    ButtonOnParent fixture;
    EventLog log(*fixture.button);
    QMouseEvent over(QEvent::MouseMove, QPointF(kIn2), fixture.button->mapToGlobal(kIn2),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fixture.button, &over);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"move 40,12"}));
}

TEST(ButtonInput, ADisabledButtonIgnoresTheMouse) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    b.setEnabled(false);
    ButtonOnParent::settle();
    EventLog log(b);
    QTest::mousePress(&b, Qt::LeftButton, {}, kIn);
    QTest::mouseMove(&b, kIn2);
    QTest::mouseRelease(&b, Qt::LeftButton, {}, kIn2);
    EXPECT_TRUE(log.take().empty());
    EXPECT_FALSE(b.ButtonHeld());
}

TEST(ButtonInput, DisablingWhileHeldClearsTheLookAndSwallowsTheRelease) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    EventLog log(b);
    QTest::mousePress(&b, Qt::LeftButton, {}, kIn);
    b.setEnabled(false);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"down L 10,10", "paint+", "paint-"}));
    EXPECT_FALSE(b.ButtonHeld() || b.Tracking() || b.Pressed() || b.MouseInside());

    QTest::mouseRelease(&b, Qt::LeftButton, {}, kIn);
    b.setEnabled(true);
    QTest::mouseRelease(&b, Qt::LeftButton, {}, kIn);
    // Enabling repaints; neither release reached the button's steps and nothing clicked.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"paint-"}));
}

TEST(ButtonInput, DownIsALatchedPressedLook) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    EventLog log(b);

    b.setDown(true);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"paint+"}));
    EXPECT_TRUE(b.Pressed() && b.Tracking() && !b.ButtonHeld());

    // A click over it still clicks; its release raises no OnMouseUp and keeps the look.
    QTest::mouseClick(&b, Qt::LeftButton, {}, kIn);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"down L 10,10", "paint+", "click"}));
    EXPECT_TRUE(b.Pressed());
    EXPECT_FALSE(b.ButtonHeld());

    // A drag that ends outside leaves it drawn unpressed until the pointer is over it again.
    QTest::mousePress(&b, Qt::LeftButton, {}, kIn);
    QTest::mouseMove(&b, kOut);
    QTest::mouseRelease(&b, Qt::LeftButton, {}, kOut);
    EXPECT_EQ(log.take(),
              (std::vector<std::string>{"down L 10,10", "paint+", "move 120,10", "paint-"}));
    EXPECT_FALSE(b.Pressed());
    QMouseEvent over(QEvent::MouseMove, QPointF(kIn2), b.mapToGlobal(kIn2), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&b, &over);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"move 40,12", "paint+"}));

    b.setDown(true);  // unchanged: nothing
    EXPECT_TRUE(log.take().empty());
    b.setDown(false);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"paint-"}));
    EXPECT_FALSE(b.Pressed() || b.Tracking() || b.ButtonHeld());
}

TEST(ButtonInput, ADisabledDownButtonLosesItsLookForGood) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    b.setDown(true);
    b.setEnabled(false);
    EXPECT_FALSE(b.Pressed());
    b.setEnabled(true);
    EXPECT_FALSE(b.Pressed());
    EXPECT_TRUE(b.Down());
}

TEST(ButtonInput, PointerEnterAndLeave) {
    struct Case {
        TFrameStyle style;
        bool enabled;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {TFrameStyle::fsNone, true, {"enter", "exit"}},
        {TFrameStyle::fsRegular, true, {"enter", "exit"}},
        {TFrameStyle::fsExplorer, true, {"enter", "paint-", "exit", "paint-"}},
        {TFrameStyle::fsExplorer, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        ButtonOnParent fixture;
        TTransparentButton& b = *fixture.button;
        b.setFrameStyle(c.style);
        b.setEnabled(c.enabled);
        ButtonOnParent::settle();
        EventLog log(b);
        QEnterEvent enter{QPointF(kIn), QPointF(kIn), QPointF(b.mapToGlobal(kIn))};
        QCoreApplication::sendEvent(&b, &enter);
        EXPECT_EQ(b.MouseInside(), c.enabled);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&b, &leave);
        EXPECT_FALSE(b.MouseInside());
        EXPECT_EQ(log.take(), c.log);
    }
}

// The toolkit holds crossings back while a button is down; the button reports them as the
// moves cross its edge, each once, and the hot look follows.
TEST(ButtonInput, CrossingsDuringAHeldPressAreReported) {
    struct Case {
        Qt::MouseButton button;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {Qt::LeftButton,
         {"down L 10,10", "paint+",                   // press
          "move 120,10", "paint-", "exit", "paint-",  // off
          "move 40,12", "paint+", "enter", "paint+",  // back on
          "move 120,10", "paint-", "exit", "paint-",  // off again
          "up L 120,10", "paint-"}},                  // released there
        // No capture: moves off the button are not its own, nor is the release there.
        {Qt::RightButton,
         {"down R 10,10", "paint+", "exit", "paint+", "move 40,12", "enter", "paint+", "exit",
          "paint+"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ButtonOnParent fixture;
        TTransparentButton& b = *fixture.button;
        b.setFrameStyle(TFrameStyle::fsExplorer);
        QEnterEvent enter{QPointF(kIn), QPointF(kIn), QPointF(b.mapToGlobal(kIn))};
        QCoreApplication::sendEvent(&b, &enter);
        EventLog log(b);

        QTest::mousePress(&b, c.button, {}, kIn);
        QTest::mouseMove(&b, kOut);
        EXPECT_FALSE(b.MouseInside());
        QTest::mouseMove(&b, kIn2);
        EXPECT_TRUE(b.MouseInside());
        QTest::mouseMove(&b, kOut);
        QTest::mouseRelease(&b, c.button, {}, kOut);
        QEvent leave(QEvent::Leave);  // the toolkit's own, once the button is up
        QCoreApplication::sendEvent(&b, &leave);
        EXPECT_EQ(log.take(), c.log);
        EXPECT_FALSE(b.MouseInside());
    }
}

TEST(ButtonInput, DisablingClearsTheHotState) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    QEnterEvent enter{QPointF(kIn), QPointF(kIn), QPointF(b.mapToGlobal(kIn))};
    QCoreApplication::sendEvent(&b, &enter);
    ASSERT_TRUE(b.MouseInside());
    b.setEnabled(false);
    EXPECT_FALSE(b.MouseInside());
}

TEST(ButtonInput, AClickHandlerWithAModalWindowRunsUnderThePressedLook) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    bool pressedDuringDialog = false;
    bool blackAtPressedPlace = false;
    b.OnClick = [&](QObject*) {
        QDialog dialog(&fixture.parent);
        QTimer::singleShot(0, &dialog, [&] {
            pressedDuringDialog = b.Pressed();
            // Pressed, the skin's black frame starts at column 3 instead of 2.
            const QImage shot = fixture.shot();
            blackAtPressedPlace =
                shot.pixel(3, 10) == qRgb(0, 0, 0) && shot.pixel(2, 10) == kParentColor.rgb();
            dialog.accept();
        });
        dialog.exec();
    };
    QTest::mouseClick(&b, Qt::LeftButton, {}, kIn);
    EXPECT_TRUE(pressedDuringDialog);
    EXPECT_TRUE(blackAtPressedPlace);
    EXPECT_FALSE(b.Pressed());
    EXPECT_EQ(fixture.shot().pixel(2, 10), qRgb(0, 0, 0));
}

TEST(ButtonInput, OnClickCanBeEmptiedAndSetAgainFromItsOwnHandler) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    int clicks = 0;
    std::function<void(QObject*)> handler;
    handler = [&](QObject* sender) {
        ++clicks;
        EXPECT_EQ(sender, &b);
        b.OnClick = nullptr;  // the Start button's handler does this on entering picking
    };
    b.OnClick = handler;
    QTest::mouseClick(&b, Qt::LeftButton, {}, kIn);
    QTest::mouseClick(&b, Qt::LeftButton, {}, kIn);
    EXPECT_EQ(clicks, 1);
    b.OnClick = handler;
    QTest::mouseClick(&b, Qt::LeftButton, {}, kIn);
    EXPECT_EQ(clicks, 2);
}
