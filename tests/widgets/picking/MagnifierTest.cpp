#include "PickingFixture.h"
#include "picking/Magnifier.h"

using namespace huesnap;
using huesnap::testing::PickingFixture;
using huesnap::testing::screenHtml;
using huesnap::testing::screenRgb;

namespace {
const QPoint kPick(300, 200);  // a screen point away from the panel
}

class Magnifier : public PickingFixture {
protected:
    QImage& picture() { return control<TImage>("imgZoom")->canvas(); }
    QString shownHtml() { return control<TEdit>("cHTML")->text(); }
    QPoint onImage(int x, int y) { return at(control("imgZoom"), QPoint(x, y)); }
    // Starts picking, moves to `global` and ends picking there.
    void pickAt(QPoint global) {
        key(Qt::Key_F5);
        click(onScreen(global));
    }
    // The screen pixel that picture pixel (i, j) stands for after a pick at `pick`.
    QRgb sourceOf(QPoint pick, int i, int j) {
        const int c = magnifier::radius(probe().zoom());
        return screenRgb(pick.x() - c + magnifier::sourceIndex(i, c),
                         pick.y() - c + magnifier::sourceIndex(j, c));
    }
    void stepZoom(TUpDown::Button button) {
        const QPoint arrow = button == TUpDown::Button::Up ? QPoint(6, 2) : QPoint(6, 10);
        click(at(control("UpDown1"), arrow));
    }
};

TEST_F(Magnifier, AClickBeforeAnyPictureShowsWhiteAndLeavesAWhitePicture) {
    ASSERT_FALSE(control<TImage>("imgZoom")->hasPicture());
    click(onImage(10, 10));
    EXPECT_EQ(shownHtml(), "#FFFFFF");
    ASSERT_TRUE(control<TImage>("imgZoom")->hasPicture());
    QImage white(101, 101, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(picture(), white);
}

TEST_F(Magnifier, AClickPicksAPixelOfTheMagnifiedPicture) {
    pickAt(kPick);
    const QImage before = picture().copy();
    struct Case {
        int i, j;
    };
    // Corners, the blocks either side of the pointer's block, and one inside it.
    const Case cases[] = {{0, 0}, {100, 100}, {0, 100}, {50, 50}, {52, 52}, {30, 75}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.i << "," << k.j);
        click(onImage(k.i, k.j));
        EXPECT_EQ(probe().zoomPosition(), QPoint(k.i, k.j));
        EXPECT_EQ(shownHtml(), QColor(sourceOf(kPick, k.i, k.j)).name().toUpper());
    }
    EXPECT_EQ(picture(), before) << "picking from the picture leaves it unchanged";
}

TEST_F(Magnifier, AClickWhilePickingShowsThePictureUntilTheNextMove) {
    key(Qt::Key_F5);
    moveTo(onScreen(kPick));
    click(onImage(10, 90));
    EXPECT_EQ(shownHtml(), QColor(sourceOf(kPick, 10, 90)).name().toUpper());
    EXPECT_EQ(probe().windowState(), TWindowState::wsMaximized);
    moveTo(onScreen({400, 250}));
    EXPECT_EQ(shownHtml(), screenHtml(400, 250));
}

TEST_F(Magnifier, AClickWithNoMoveOverTheImageReadsItsTopLeftPixel) {
    pickAt(kPick);
    command("imgZoom");
    EXPECT_EQ(shownHtml(), QColor(sourceOf(kPick, 0, 0)).name().toUpper());
}

// The crosshair lies above the picture and the frame around it: the mouse on their pixels
// goes to them, and they do nothing with it.
TEST_F(Magnifier, CrosshairAndFrameTakeTheMouseOnTheirPixels) {
    pickAt(kPick);
    click(onImage(10, 10));
    const QString shown = shownHtml();
    const QPoint lines[] = {{51, 31}, {51, 40}, {51, 71},  {31, 51}, {60, 51},  {71, 51},
                            {51, 51}, {-1, 50}, {101, 50}, {50, -1}, {50, 101}, {-1, -1}};
    for (QPoint p : lines) {
        SCOPED_TRACE(::testing::Message() << p.x() << "," << p.y());
        moveTo(onImage(p.x(), p.y()));
        EXPECT_EQ(probe().zoomPosition(), QPoint(10, 10));
        click(onImage(p.x(), p.y()));
        EXPECT_EQ(shownHtml(), shown);
    }
    // Just beside the lines the picture has the mouse again.
    for (QPoint p : {QPoint(52, 40), QPoint(51, 30), QPoint(72, 51), QPoint(0, 0)}) {
        moveTo(onImage(p.x(), p.y()));
        EXPECT_EQ(probe().zoomPosition(), p);
    }
}

TEST_F(Magnifier, TheUpDownStepsTheFactorWithinOneToTwenty) {
    struct Case {
        const char* name;
        int ups;  // arrow clicks up (negative: down) from the start at 2
        int factor;
    };
    const Case cases[] = {
        {"one up", 1, 3},     {"one down", -1, 1},    {"down past 1", -3, 1},
        {"up to 20", 18, 20}, {"up past 20", 25, 20},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        ASSERT_EQ(probe().zoom(), 2);
        for (int n = 0; n < std::abs(k.ups); ++n) {
            stepZoom(k.ups > 0 ? TUpDown::Button::Up : TUpDown::Button::Down);
        }
        EXPECT_EQ(probe().zoom(), k.factor);
        EXPECT_EQ(control<TUpDown>("UpDown1")->Position(), k.factor);
        EXPECT_EQ(control<TEdit>("numZoom")->text(), QString::number(k.factor));
    }
}

TEST_F(Magnifier, ArrowKeysInTheFactorBoxStepIt) {
    click(at(control("numZoom")));
    ASSERT_TRUE(control<TEdit>("numZoom")->hasFocus());
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(probe().zoom(), 4);
    key(Qt::Key_Down);
    EXPECT_EQ(probe().zoom(), 3);
    EXPECT_EQ(control<TEdit>("numZoom")->text(), "3");
}

TEST_F(Magnifier, ANewFactorShowsAtTheNextMoveOnly) {
    pickAt(kPick);
    const QImage before = picture().copy();
    stepZoom(TUpDown::Button::Up);
    ASSERT_EQ(probe().zoom(), 3);
    EXPECT_EQ(picture(), before);

    key(Qt::Key_F5);
    moveTo(onScreen(kPick));
    EXPECT_EQ(picture().pixel(0, 0), screenRgb(kPick.x() - 17, kPick.y() - 17));
}

// The same while picking: the pointer is still over the surface, but the picture changes only
// when it moves there again.
TEST_F(Magnifier, ANewFactorWhilePickingShowsAtTheNextMoveOnly) {
    key(Qt::Key_F5);
    moveTo(onScreen(kPick));
    const QImage before = picture().copy();
    stepZoom(TUpDown::Button::Up);
    ASSERT_EQ(probe().zoom(), 3);
    ASSERT_TRUE(probe().picking().active());
    EXPECT_EQ(picture(), before);

    moveTo(onScreen(kPick + QPoint(1, 0)));
    EXPECT_EQ(picture().pixel(0, 0), screenRgb(kPick.x() + 1 - 17, kPick.y() - 17));
}

// Every factor draws the square of its radius around the pointer, the pointer's pixel
// under the crosshair's crossing.
TEST_F(Magnifier, EveryFactorCentresThePointersPixel) {
    key(Qt::Key_F5);
    for (int factor = 2; factor <= 20; ++factor) {
        SCOPED_TRACE(::testing::Message() << "factor " << factor);
        if (factor > 2) stepZoom(TUpDown::Button::Up);
        ASSERT_EQ(probe().zoom(), factor);
        const QPoint pick = kPick + QPoint(factor, 2 * factor);
        moveTo(onScreen(pick));
        const int c = magnifier::radius(factor);
        EXPECT_EQ(picture().pixel(51, 51), screenRgb(pick.x(), pick.y()));
        EXPECT_EQ(picture().pixel(0, 0), screenRgb(pick.x() - c, pick.y() - c));
        EXPECT_EQ(picture().pixel(100, 100), screenRgb(pick.x() + c - 1, pick.y() + c - 1));
    }
    stepZoom(TUpDown::Button::Down);
    for (int n = 0; n < 18; ++n) stepZoom(TUpDown::Button::Down);
    ASSERT_EQ(probe().zoom(), 1);
    moveTo(onScreen(kPick));
    EXPECT_EQ(picture().pixel(0, 0), screenRgb(kPick.x() - 50, kPick.y() - 50));
    EXPECT_EQ(picture().pixel(100, 100), screenRgb(kPick.x() + 49, kPick.y() + 49));
}
