#include <QApplication>
#include <QPaintEvent>
#include <functional>
#include <map>
#include <vector>

#include "PickingFixture.h"

using namespace huesnap;
using huesnap::testing::flushPainting;
using huesnap::testing::PaintCounter;
using huesnap::testing::PickingFixture;
using huesnap::testing::screenHtml;
using huesnap::testing::screenRgb;

namespace {

const QRect kNormal(651, 35, 128, 462);
const QRect kRolledUp(651, 35, 128, 21);
const QPoint kSurfacePoint(100, 100);  // a screen point well away from the panel

}  // namespace

class PickingMode : public PickingFixture {
protected:
    QRect screenRect() { return form().screen()->geometry(); }
    void start() { key(Qt::Key_F5); }
    void clickSurface(QPoint global = kSurfacePoint) { click(onScreen(global)); }
    QString shownHtml() { return control<TEdit>("cHTML")->text(); }
};

TEST_F(PickingMode, StartMakesTheFourSettingsAndTheEndClickUndoesThem) {
    ASSERT_EQ(form().geometry(), kNormal);
    ASSERT_TRUE(normalSettings());

    click(at(control("bStart")));
    EXPECT_EQ(probe().windowState(), TWindowState::wsMaximized);
    EXPECT_EQ(form().geometry(), screenRect());
    EXPECT_EQ(control<TPanel>("OwnForm")->pos(), kNormal.topLeft());
    EXPECT_EQ(control<TPanel>("OwnForm")->mapToGlobal(QPoint(0, 0)), kNormal.topLeft())
        << "the panel stays where it stood on the screen";
    EXPECT_FALSE(control<TTransparentButton>("bStart")->OnClick);
    EXPECT_TRUE(control<QAction>("Action1")->shortcut().isEmpty());
    EXPECT_EQ(screen_->grabs, 1);
    EXPECT_EQ(probe().frozenScreen().size(), screen_->next.image.size());

    clickSurface();
    EXPECT_EQ(probe().windowState(), TWindowState::wsNormal);
    EXPECT_EQ(form().geometry(), kNormal);
    EXPECT_TRUE(normalSettings());
    EXPECT_EQ(screen_->grabs, 1);
}

// Where the picture comes from another process, picking starts when it arrives; until then
// the window stays as it was and a second F5 or Start asks for nothing more.
TEST_F(PickingMode, StartsWhenThePictureArrives) {
    const platform::ScreenImage picture = screen_->next;
    screen_->deferred = true;
    start();
    click(at(control("bStart")));
    EXPECT_EQ(screen_->grabs, 1);
    EXPECT_EQ(form().geometry(), kNormal);
    EXPECT_TRUE(normalSettings());

    screen_->answer();
    EXPECT_EQ(probe().windowState(), TWindowState::wsMaximized);
    EXPECT_TRUE(pickingSettings());
    moveTo(onScreen(kSurfacePoint));
    EXPECT_EQ(shownHtml(), screenHtml(kSurfacePoint.x(), kSurfacePoint.y()));
    clickSurface();
    EXPECT_TRUE(normalSettings());

    // No picture (a refusal, no answer in time): picking with every read failing.
    screen_->next = {};
    start();
    screen_->answer();
    EXPECT_TRUE(pickingSettings());
    moveTo(onScreen(kSurfacePoint + QPoint(5, 5)));
    EXPECT_TRUE(control<TSwatch>("cBox")->isNoColor());
    EXPECT_EQ(shownHtml(), "#FFFFFF");
    clickSurface();

    // Escape gives up the wait (the desktop's dialog for it goes too): a picture that comes
    // all the same starts nothing.
    screen_->next = picture;
    start();
    EXPECT_EQ(screen_->cancels, 0);
    key(Qt::Key_Escape);
    EXPECT_EQ(screen_->cancels, 1);
    screen_->answer();
    EXPECT_EQ(form().geometry(), kNormal);
    EXPECT_TRUE(normalSettings());
    EXPECT_FALSE(probe().picking().active());
    start();
    EXPECT_EQ(screen_->grabs, 4) << "F5 asks again";
}

// While the desktop asks the user whether the program may take pictures of the screen, the
// Start button says that the start waits and how to give up; the answer, or Escape, ends it.
TEST_F(PickingMode, StartButtonSaysWhileTheDesktopAsks) {
    const QString startCaption = control<TTransparentButton>("bStart")->Caption();
    screen_->deferred = true;
    start();
    screen_->ask();
    EXPECT_EQ(control<TTransparentButton>("bStart")->Caption(), "Waiting - Esc");
    EXPECT_TRUE(normalSettings());
    screen_->answer();
    EXPECT_TRUE(pickingSettings());
    EXPECT_EQ(control<TTransparentButton>("bStart")->Caption(), startCaption);
    clickSurface();

    // A "no", or no answer in the desktop's time: picking on the failed grab, as without a
    // question.
    screen_->next = {};
    start();
    screen_->ask();
    screen_->answer();
    EXPECT_TRUE(pickingSettings());
    EXPECT_EQ(control<TTransparentButton>("bStart")->Caption(), startCaption);
    clickSurface();

    start();
    screen_->ask();
    key(Qt::Key_Escape);
    EXPECT_EQ(control<TTransparentButton>("bStart")->Caption(), startCaption);
    EXPECT_TRUE(normalSettings());

    // A question for no start of ours changes nothing.
    screen_->ask();
    EXPECT_EQ(control<TTransparentButton>("bStart")->Caption(), startCaption);
}

// Each row: a sequence of user actions from the normal window, and where it leaves it.
TEST_F(PickingMode, StateTable) {
    enum class Step {
        F5,
        StartButton,
        SurfaceClick,
        RightClick,
        RollUp,
        RollDown,
        TitleDrag,
        WindowClick
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
        std::optional<QRect> geometry;  // none: the whole screen
        bool picking;
        int grabs;
    };
    using S = Step;
    const Row rows[] = {
        {"F5 starts", {S::F5}, std::nullopt, true, 1},
        {"the Start button starts", {S::StartButton}, std::nullopt, true, 1},
        {"a click on the surface ends", {S::F5, S::SurfaceClick}, kNormal, false, 1},
        {"F5 while picking does nothing", {S::F5, S::F5}, std::nullopt, true, 1},
        {"Start while picking does nothing", {S::F5, S::StartButton}, std::nullopt, true, 1},
        {"a right click does not end", {S::F5, S::RightClick}, std::nullopt, true, 1},
        {"Start works again after the end",
         {S::F5, S::SurfaceClick, S::StartButton},
         std::nullopt,
         true,
         2},
        {"F5 works again after the end",
         {S::StartButton, S::SurfaceClick, S::F5},
         std::nullopt,
         true,
         2},
        {"F5 in the rolled-up window starts", {S::RollUp, S::F5}, std::nullopt, true, 1},
        {"the end returns to the rolled-up size",
         {S::RollUp, S::F5, S::SurfaceClick},
         kRolledUp,
         false,
         1},
        {"rolling up while picking restores the window", {S::F5, S::RollUp}, kRolledUp, true, 1},
        {"F5 in the restored window does nothing", {S::F5, S::RollUp, S::F5}, kRolledUp, true, 1},
        {"a click on the restored window ends",
         {S::F5, S::RollUp, S::WindowClick},
         kRolledUp,
         false,
         1},
        {"rolling down while picking restores the window",
         {S::RollUp, S::F5, S::RollDown},
         kNormal,
         true,
         1},
        {"a click on the rolled-down window ends",
         {S::RollUp, S::F5, S::RollDown, S::WindowClick},
         kNormal,
         false,
         1},
        {"a title bar drag while maximised does nothing",
         {S::F5, S::TitleDrag},
         std::nullopt,
         true,
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        for (Step step : row.steps) {
            switch (step) {
                case S::F5:
                    start();
                    break;
                case S::StartButton:
                    click(at(control("bStart")));
                    break;
                case S::SurfaceClick:
                    clickSurface();
                    break;
                case S::RightClick:
                    click(onScreen(kSurfacePoint), Qt::RightButton);
                    break;
                case S::RollUp:
                    click(at(control("bUp")));
                    break;
                case S::RollDown:
                    click(at(control("bDown")));
                    break;
                case S::WindowClick:
                    click(onScreen(kNormal.topLeft() + QPoint(60, 10)));
                    break;
                case S::TitleDrag: {
                    const QPoint grip = at(control("Image2"), QPoint(10, 10));
                    press(grip);
                    moveTo(grip + QPoint(5, 5));
                    moveTo(grip + QPoint(60, 40));
                    release(grip + QPoint(60, 40));
                    break;
                }
            }
        }
        EXPECT_EQ(form().geometry(), row.geometry.value_or(screenRect()));
        if (row.picking) {
            EXPECT_TRUE(pickingSettings());
            EXPECT_EQ(control<TPanel>("OwnForm")->pos(), kNormal.topLeft());
            if (!row.geometry) {
                EXPECT_EQ(control<TPanel>("OwnForm")->mapToGlobal(QPoint(0, 0)), kNormal.topLeft())
                    << "the whole panel shows where the window stood";
                EXPECT_EQ(control<TPanel>("OwnForm")->size(), kNormal.size());
            }
        } else {
            EXPECT_TRUE(normalSettings());
        }
        EXPECT_EQ(screen_->grabs, row.grabs);
    }
}

TEST_F(PickingMode, MovesOverTheSurfaceShowThePixelUnderThePointer) {
    start();
    const QPoint points[] = {{100, 100}, {0, 1},     {1, 0},    {799, 599},
                             {650, 35},  {700, 497}, {780, 300}};
    for (QPoint p : points) {
        SCOPED_TRACE(::testing::Message() << p.x() << "," << p.y());
        moveTo(onScreen(p));
        EXPECT_EQ(probe().pickPosition(), onScreen(p));
        EXPECT_EQ(shownHtml(), screenHtml(p.x(), p.y()));
        EXPECT_EQ(control<TSwatch>("cBox")->color(), QColor(screenRgb(p.x(), p.y())));
        EXPECT_EQ(control<TImage>("imgZoom")->canvas().pixel(51, 51), screenRgb(p.x(), p.y()));
    }
}

TEST_F(PickingMode, TheWindowShowsTheFrozenScreen) {
    start();
    flushPainting();
    const QImage shown = form().grab().toImage();
    for (QPoint p : {QPoint(0, 0), QPoint(100, 100), QPoint(650, 34), QPoint(799, 599)}) {
        EXPECT_EQ(shown.pixel(onScreen(p)), screenRgb(p.x(), p.y())) << p.x() << "," << p.y();
    }
}

TEST_F(PickingMode, MovesOverThePanelLeaveReadoutAndMagnifierAlone) {
    start();
    moveTo(onScreen(kSurfacePoint));
    const QImage picture = control<TImage>("imgZoom")->canvas().copy();
    const QString html = shownHtml();
    QWidget* controls[] = {control("Panel3"),  control("Image2"),  control("bStart"),
                           control("cR"),      control("cHTML"),   control("cList"),
                           control("numZoom"), control("UpDown1"), control("cBox"),
                           control("Label2"),  control("imgZoom"), control("Shape1"),
                           control("bCopy"),   control("Panel8"),  control("OwnForm")};
    for (QWidget* target : controls) {
        SCOPED_TRACE(target->objectName().toStdString());
        moveTo(at(target, QPoint(1, 1)));
        moveTo(at(target));
        EXPECT_EQ(probe().pickPosition(), onScreen(kSurfacePoint));
        EXPECT_EQ(shownHtml(), html);
        EXPECT_EQ(control<TImage>("imgZoom")->canvas(), picture);
    }
}

TEST_F(PickingMode, ClicksOnThePanelDoNotEndPicking) {
    start();
    QWidget* targets[] = {control("Panel3"), control("Label2"), control("cBox"),  control("Image2"),
                          control("cR"),     control("Panel8"), control("Label1")};
    for (QWidget* target : targets) {
        SCOPED_TRACE(target->objectName().toStdString());
        click(at(target, QPoint(1, 1)));
        EXPECT_EQ(form().geometry(), screenRect());
        EXPECT_TRUE(pickingSettings());
    }
}

TEST_F(PickingMode, StartAndEndWithoutMovesLeaveReadoutAndMagnifier) {
    const QString html = shownHtml();
    start();
    probe().endPicking();
    EXPECT_EQ(shownHtml(), html);
    EXPECT_FALSE(control<TImage>("imgZoom")->hasPicture());
}

TEST_F(PickingMode, TheEndReadsNoPixel) {
    start();
    moveTo(onScreen(kSurfacePoint));
    auto* list = control<TComboBox>("cList");
    list->setCurrentIndex(0);  // aqua, from the named colours
    list->OnClick(list);
    ASSERT_EQ(shownHtml(), "#00FFFF");
    probe().endPicking();
    EXPECT_EQ(shownHtml(), "#00FFFF");
}

TEST_F(PickingMode, ADragOntoThePanelIsSampledThroughoutAndEndsPicking) {
    start();
    press(onScreen({300, 300}));
    moveTo(onScreen({320, 310}));
    EXPECT_EQ(shownHtml(), screenHtml(320, 310));

    // Over the panel the window still has the mouse; the panel is not its surface.
    const QPoint overField = at(control("cR"));
    moveTo(overField);
    EXPECT_EQ(probe().pickPosition(), overField);
    EXPECT_TRUE(control<TSwatch>("cBox")->isNoColor());
    EXPECT_EQ(control<TEdit>("cR")->text(), "255");
    EXPECT_TRUE(pickingSettings());

    release(overField);
    EXPECT_EQ(form().geometry(), kNormal);
    EXPECT_TRUE(normalSettings());
    EXPECT_TRUE(control<TSwatch>("cBox")->isNoColor()) << "the last sample stays on display";
}

// The toolkit may deliver moves that the pointer made before the window shrank back after
// the click that ends picking (a mouse still moving while it clicks): they are not the
// surface's, and the picked colour stays on display.
TEST_F(PickingMode, MovesAfterTheEndClickChangeNothing) {
    start();
    moveTo(onScreen(kSurfacePoint));
    click(onScreen(kSurfacePoint));
    ASSERT_EQ(form().geometry(), kNormal);
    const QString picked = screenHtml(kSurfacePoint.x(), kSurfacePoint.y());
    ASSERT_EQ(shownHtml(), picked);
    const QPoint pickedAt = probe().pickPosition();
    for (const QPoint global : {kSurfacePoint + QPoint(1, 1), QPoint(650, 100), QPoint(700, 30),
                                QPoint(700, 497), QPoint(779, 100)}) {
        moveTo(onScreen(global));
        EXPECT_EQ(shownHtml(), picked) << global.x() << ", " << global.y();
        EXPECT_FALSE(control<TSwatch>("cBox")->isNoColor());
        EXPECT_EQ(probe().pickPosition(), pickedAt);
    }
}

// Minimised while picking and restored, the window is maximised again and shows the screen
// of that moment: what the desktop showed meanwhile, not the image from before.
TEST_F(PickingMode, RestoredFromMinimisedWhilePickingShowsTheScreenOfThatMoment) {
    start();
    const int grabsAtStart = screen_->grabs;
    form().showMinimized();
    ASSERT_TRUE(form().isMinimized());
    QImage later = screen_->next.image.copy();
    later.fill(qRgb(0x12, 0x34, 0x56));
    screen_->next.image = later;
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe().frozenScreen() == later; }, 5000))
        << "no grab while minimised";

    form().showNormal();
    ASSERT_FALSE(form().isMinimized());
    const int grabsRestored = screen_->grabs;
    ASSERT_GT(grabsRestored, grabsAtStart);
    EXPECT_EQ(form().geometry(), form().screen()->geometry()) << "maximised again";
    moveTo(onScreen({300, 300}));
    moveTo(onScreen({301, 300}));
    EXPECT_EQ(shownHtml(), "#123456");
    QTest::qWait(600);  // long enough for two more grabs, were they still being made
    EXPECT_EQ(screen_->grabs, grabsRestored) << "grabs go on after the restore";
    EXPECT_TRUE(pickingSettings());
}

// Rolled down while picking, the window leaves the screen-sized state for its normal place,
// where the panel stood: its own surface keeps the panel's pixels there, and reads them.
TEST_F(PickingMode, RolledDownWhilePickingTheWindowKeepsThePanelsPixels) {
    click(at(control("bUp")));
    start();
    const QImage panel = control<TPanel>("OwnForm")->grab().toImage();
    click(at(control("bDown")));
    ASSERT_EQ(form().geometry(), kNormal);
    const QPoint swatch = control<TSwatch>("cBox")->mapTo(
        control("OwnForm"), control<TSwatch>("cBox")->rect().center());
    moveTo(swatch + QPoint(0, 1));
    moveTo(swatch);
    EXPECT_EQ(shownHtml(), QColor(panel.pixel(swatch)).name().toUpper());
    EXPECT_EQ(shownHtml(), "#1074C0") << "the swatch's colour at the roll";
    EXPECT_TRUE(pickingSettings());
}

// Rolled up while picking, the window is its small self again: only its client area is its
// drawing surface, so a left drag beyond it reads nothing, and a release there is no click.
TEST_F(PickingMode, ALeftDragBeyondARestoredWindowReadsNothing) {
    start();
    click(at(control("bUp")));
    const QPoint surface(60, 10);
    moveTo(surface);
    press(surface);
    moveTo(surface + QPoint(3, 2));
    ASSERT_FALSE(control<TSwatch>("cBox")->isNoColor()) << "the window's own surface reads";

    const QPoint beyond(60, 200);
    moveTo(beyond);
    EXPECT_EQ(probe().pickPosition(), beyond);
    EXPECT_TRUE(control<TSwatch>("cBox")->isNoColor());
    EXPECT_EQ(control<TEdit>("cR")->text(), "255");
    release(beyond);
    EXPECT_TRUE(pickingSettings());
}

// Only a left press on the surface holds the mouse for the window: with the right or the
// middle button held, moves off the window's own surface (onto the panel, or beyond a window
// restored while picking) are not the window's, and read nothing.
TEST_F(PickingMode, ARightOrMiddleDragOffTheSurfaceIsNotSampled) {
    struct Case {
        const char* name;
        Qt::MouseButton button;
        bool rolledUp;  // rolled up while picking: the window is its small self again
    };
    const Case cases[] = {
        {"right, onto the panel", Qt::RightButton, false},
        {"middle, onto the panel", Qt::MiddleButton, false},
        {"right, off the restored window", Qt::RightButton, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        start();
        if (k.rolledUp) click(at(control("bUp")));
        const QPoint surface = k.rolledUp ? QPoint(60, 10) : onScreen({300, 300});
        const QPoint next = surface + QPoint(3, 2);
        const QPoint away = k.rolledUp ? QPoint(60, 200) : at(control("Panel3"), QPoint(2, 2));
        moveTo(surface);
        QTest::mousePress(window(), k.button, {}, surface);
        moveTo(next);
        ASSERT_EQ(probe().pickPosition(), next) << "over the surface every move samples";
        const QString html = shownHtml();
        const QImage picture = control<TImage>("imgZoom")->canvas().copy();

        if (!k.rolledUp) moveTo(at(control("cR")));
        moveTo(away);
        EXPECT_EQ(probe().pickPosition(), next);
        EXPECT_EQ(shownHtml(), html);
        EXPECT_EQ(control<TImage>("imgZoom")->canvas(), picture);
        QTest::mouseRelease(window(), k.button, {}, away);
        EXPECT_TRUE(pickingSettings());
    }
}

TEST_F(PickingMode, ReadsOutsideTheFrozenImageFail) {
    struct Case {
        const char* name;
        QSize imageSize;
        QPoint point;
        bool fails;
    };
    const Case cases[] = {
        {"inside a partial grab", {400, 300}, {100, 100}, false},
        {"outside a partial grab", {400, 300}, {500, 400}, true},
        {"failed grab", {0, 0}, {100, 100}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        screen_->next.image = screen_->next.image.copy(QRect(QPoint(0, 0), k.imageSize));
        if (k.imageSize.isEmpty()) screen_->next.image = QImage();
        start();
        moveTo(onScreen(k.point));
        EXPECT_EQ(control<TSwatch>("cBox")->isNoColor(), k.fails);
        if (k.fails) {
            EXPECT_EQ(control<TImage>("imgZoom")->canvas().pixel(51, 51), qRgb(0, 0, 0));
        } else {
            EXPECT_EQ(shownHtml(), screenHtml(k.point.x(), k.point.y()));
        }
    }
}

TEST_F(PickingMode, PanelControlsStayLive) {
    start();
    moveTo(onScreen(kSurfacePoint));
    const QString html = screenHtml(kSurfacePoint.x(), kSurfacePoint.y());

    click(at(control("cHTML")));
    EXPECT_EQ(probe().copyEdit(), control("cHTML"));
    key(Qt::Key_F6);
    EXPECT_EQ(clipboard_->text(), html);

    control<TComboBox>("cList")->setFocus();
    key(Qt::Key_Down);
    EXPECT_EQ(control<TComboBox>("cList")->ItemIndex(), 0);
    EXPECT_EQ(shownHtml(), "#00FFFF");

    click(at(control("UpDown1"), QPoint(6, 2)));
    EXPECT_EQ(probe().zoom(), 3);

    click(at(control("imgZoom"), QPoint(20, 20)));
    const QRgb picked = control<TImage>("imgZoom")->canvas().pixel(20, 20);
    EXPECT_EQ(shownHtml(), QColor(picked).name().toUpper());

    EXPECT_EQ(form().geometry(), screenRect());
    EXPECT_TRUE(pickingSettings());
    moveTo(onScreen({200, 150}));
    EXPECT_EQ(shownHtml(), screenHtml(200, 150)) << "the next move samples again";
}

// Once the screen-sized window has painted the frozen screen, its pixels are the one copy
// kept: the grab's own image goes, and reads and the magnifier give what it shows.
TEST_F(PickingMode, PickingKeepsOneCopyOfTheScreen) {
    start();
    flushPainting();
    ASSERT_TRUE(probe().picking().borrowsWindowPixels());
    EXPECT_NE(probe().frozenScreen().constBits(), screen_->next.image.constBits())
        << "the grab's own image is still held";
    moveTo(onScreen(kSurfacePoint));
    EXPECT_EQ(shownHtml(), screenHtml(kSurfacePoint.x(), kSurfacePoint.y()));
    EXPECT_EQ(control<TImage>("imgZoom")->canvas().pixel(51, 51),
              screenRgb(kSurfacePoint.x(), kSurfacePoint.y()));
    // Out of the screen-sized state the surface keeps a copy of its own, the pixels unchanged:
    // the rolled-up window stands where the panel stood, and shows it.
    const QColor titleBar = control<TPanel>("OwnForm")->grab().toImage().pixelColor(3, 3);
    click(at(control("bUp")));
    EXPECT_FALSE(probe().picking().borrowsWindowPixels());
    moveTo(QPoint(3, 3));
    EXPECT_EQ(shownHtml(), titleBar.name().toUpper());
    click(at(control("bDown")));
    click(QPoint(3, 3));
    EXPECT_TRUE(probe().frozenScreen().isNull());
}

// Per move only the magnifier, the swatch and the fields repaint; the full-screen window
// paints once, when picking starts.
TEST_F(PickingMode, MovesDoNotRepaintTheWindow) {
    PaintCounter counter;
    counter.watch(&form());
    counter.watch(control("imgZoom"));
    counter.watch(control("cBox"));
    start();
    flushPainting();
    EXPECT_GE(counter.paints[&form()], 1);
    counter.paints[&form()] = 0;
    counter.paints[control("imgZoom")] = 0;
    for (int i = 0; i < 20; ++i) {
        moveTo(onScreen({100 + 7 * i, 100 + 3 * i}));
        flushPainting();
    }
    EXPECT_EQ(counter.paints[&form()], 0);
    EXPECT_GE(counter.paints[control("imgZoom")], 20);
    EXPECT_GE(counter.paints[control("cBox")], 1);
}
