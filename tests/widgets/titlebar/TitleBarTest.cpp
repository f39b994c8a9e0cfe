// The title bar: dragging by the picture and the label, rolling up and down, closing by
// every route, and opening the help file beside the executable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMoveEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "MainFormFixture.h"
#include "app/MainForm.h"

using namespace huesnap;
using huesnap::testing::MainFormFixture;

void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

namespace {

const QPoint kStart(651, 35);

// Mouse input through the window, as the system delivers it: the pressed control keeps
// the mouse until the release, and positions are relative to the control that gets them.
// Between events the pointer stays where it is on the screen, even when the window moves
// under it.
class Mouse {
public:
    explicit Mouse(TMainForm& form) : form_(form) {}
    ~Mouse() {
        // Leave no button held for the next test.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
            if (held_ & b) release(b);
        }
    }
    void press(QWidget* control, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(form_.windowHandle(), b, {}, to(control, at));
        held_ |= b;
    }
    void move(QWidget* control, QPoint at) {
        QTest::mouseMove(form_.windowHandle(), to(control, at));
    }
    void release(Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(form_.windowHandle(), b, {}, form_.mapFromGlobal(pointer_));
        held_ &= ~b;
    }
    void click(QWidget* control) {
        QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {},
                          to(control, control->rect().center()));
    }

private:
    QPoint to(QWidget* control, QPoint at) {
        const QPoint inWindow = control->mapTo(&form_, at);
        pointer_ = form_.mapToGlobal(inWindow);
        return inWindow;
    }
    TMainForm& form_;
    Qt::MouseButtons held_;
    QPoint pointer_;  // on the screen
};

struct TitleBarFixture : MainFormFixture {
    TitleBarFixture() {
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
};

// --- Dragging --------------------------------------------------------------------------

enum class Op { Press, RightPress, Move, Release, Maximise, Normal };
struct Step {
    Op op;
    const char* control = "Image2";
    QPoint at = {};
};
struct DragCase {
    const char* name;
    std::vector<Step> steps;
    QPoint moved;  // the window's offset from where it started
    bool dragging;
    bool anchorPending;
    QPoint anchor;
};

const DragCase kDragCases[] = {
    {"press and release without a move",
     {{Op::Press, "Image2", {40, 10}}, {Op::Release}},
     {0, 0},
     false,
     true,
     {0, 0}},
    {"the first move only records the anchor",
     {{Op::Press, "Image2", {40, 10}}, {Op::Move, "Image2", {45, 12}}},
     {0, 0},
     true,
     false,
     {45, 12}},
    {"the second move moves by its offset from the anchor",
     {{Op::Press, "Image2", {40, 10}},
      {Op::Move, "Image2", {45, 12}},
      {Op::Move, "Image2", {52, 4}}},
     {7, -8},
     true,
     false,
     {45, 12}},
    {"every later move follows from the same anchor",
     {{Op::Press, "Image2", {40, 10}},
      {Op::Move, "Image2", {45, 12}},
      {Op::Move, "Image2", {52, 4}},
      {Op::Move, "Image2", {40, 20}}},
     {2, 0},
     true,
     false,
     {45, 12}},
    {"moves after the release do nothing",
     {{Op::Press, "Image2", {40, 10}},
      {Op::Move, "Image2", {45, 12}},
      {Op::Move, "Image2", {50, 12}},
      {Op::Release},
      {Op::Move, "Image2", {90, 2}},
      {Op::Move, "Image2", {10, 18}}},
     {5, 0},
     false,
     false,
     {45, 12}},
    {"moves without a press do nothing",
     {{Op::Move, "Image2", {45, 12}}, {Op::Move, "Image2", {90, 2}}},
     {0, 0},
     false,
     false,
     {0, 0}},
    {"no anchor and no move while maximised, the anchor is taken once normal",
     {{Op::Press, "Image2", {40, 10}},
      {Op::Maximise},
      {Op::Move, "Image2", {45, 12}},
      {Op::Move, "Image2", {70, 2}},
      {Op::Normal},
      {Op::Move, "Image2", {20, 5}},
      {Op::Move, "Image2", {23, 9}}},
     {3, 4},
     true,
     false,
     {20, 5}},
    {"moves while maximised are ignored in the middle of a drag",
     {{Op::Press, "Image2", {40, 10}},
      {Op::Move, "Image2", {45, 12}},
      {Op::Maximise},
      {Op::Move, "Image2", {90, 2}},
      {Op::Normal},
      {Op::Move, "Image2", {46, 10}}},
     {1, -2},
     true,
     false,
     {45, 12}},
    {"another press re-arms: the anchor is taken again",
     {{Op::Press, "Image2", {40, 10}},
      {Op::Move, "Image2", {45, 12}},
      {Op::Move, "Image2", {55, 12}},
      {Op::RightPress, "Image2", {45, 12}},
      {Op::Move, "Image2", {30, 5}},
      {Op::Move, "Image2", {31, 7}}},
     {11, 2},
     true,
     false,
     {30, 5}},
    {"a drag begun on the label stays relative to the label",
     {{Op::Press, "Label1", {5, 5}},
      {Op::Move, "Label1", {6, 5}},
      {Op::Move, "Label1", {46, 25}}},  // beyond the label: it keeps the mouse
     {40, 20},
     true,
     false,
     {6, 5}},
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class Dragging : public ::testing::TestWithParam<DragCase> {};

TEST_P(Dragging, FollowsTheAnchorRules) {
    const DragCase& c = GetParam();
    TitleBarFixture f;
    TMainForm& form = *f.form;
    {
        Mouse mouse(form);
        for (const Step& s : c.steps) {
            auto* control = form.findChild<QWidget*>(s.control);
            ASSERT_NE(control, nullptr) << s.control;
            switch (s.op) {
                case Op::Press:
                    mouse.press(control, s.at);
                    break;
                case Op::RightPress:
                    mouse.press(control, s.at, Qt::RightButton);
                    break;
                case Op::Move:
                    mouse.move(control, s.at);
                    break;
                case Op::Release:
                    mouse.release();
                    break;
                case Op::Maximise:
                    f.probe().setWindowState(TWindowState::wsMaximized);
                    break;
                case Op::Normal:
                    f.probe().setWindowState(TWindowState::wsNormal);
                    break;
            }
        }
        EXPECT_EQ(f.probe().dragging(), c.dragging);
        EXPECT_EQ(f.probe().anchorPending(), c.anchorPending);
        EXPECT_EQ(f.probe().dragAnchor(), c.anchor);
    }
    EXPECT_EQ(form.pos(), kStart + c.moved);
    EXPECT_EQ(form.size(), QSize(128, 462));
}

INSTANTIATE_TEST_SUITE_P(TitleBar, Dragging, ::testing::ValuesIn(kDragCases),
                         [](const ::testing::TestParamInfo<DragCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != 0; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                                 else if (*p == ' ')
                                     name += '_';
                             }
                             return name;
                         });

// Two moves, the horizontal one first, so the window never takes a diagonal shortcut.
TEST(TitleBar, DragMovesHorizontallyFirst) {
    TitleBarFixture f;
    TMainForm& form = *f.form;
    struct MoveRecorder : QObject {
        std::vector<QPoint> positions;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Move) positions.push_back(static_cast<QMoveEvent*>(e)->pos());
            return false;
        }
    } recorder;
    Mouse mouse(form);
    QWidget* grip = f.control("Image2");
    mouse.press(grip, {40, 10});
    mouse.move(grip, {45, 12});
    form.installEventFilter(&recorder);
    mouse.move(grip, {52, 4});
    QCoreApplication::processEvents();
    form.removeEventFilter(&recorder);
    EXPECT_EQ(recorder.positions, (std::vector<QPoint>{{658, 35}, {658, 27}}));
}

// --- Rolling up and down ------------------------------------------------------------------

enum class Roll { Up, Down, Maximise };
struct RollCase {
    const char* name;
    std::vector<Roll> steps;
    int height;
    bool upVisible;
};

const RollCase kRollCases[] = {
    {"roll up shows the title bar only", {Roll::Up}, 21, false},
    {"roll down again shows everything", {Roll::Up, Roll::Down}, 462, true},
    {"roll up while picking returns to normal first", {Roll::Maximise, Roll::Up}, 21, false},
    {"roll down while picking returns to normal first",
     {Roll::Up, Roll::Maximise, Roll::Down},
     462,
     true},
};

TEST(TitleBar, RollKeepsThePositionAndSetsTheSize) {
    for (const RollCase& c : kRollCases) {
        SCOPED_TRACE(c.name);
        TitleBarFixture f;
        TMainForm& form = *f.form;
        QWidget* up = f.control("bUp");
        QWidget* down = f.control("bDown");
        const QPoint at(300, 200);
        form.move(at);
        Mouse mouse(form);
        for (Roll step : c.steps) {
            switch (step) {
                case Roll::Up:
                    mouse.click(up);
                    break;
                case Roll::Down:
                    mouse.click(down);
                    break;
                case Roll::Maximise:
                    f.probe().setWindowState(TWindowState::wsMaximized);
                    break;
            }
        }
        EXPECT_EQ(f.probe().windowState(), TWindowState::wsNormal);
        EXPECT_EQ(form.geometry(), QRect(at, QSize(128, c.height)));
        EXPECT_EQ(up->isVisible(), c.upVisible);
        EXPECT_EQ(down->isVisible(), !c.upVisible);
        EXPECT_EQ(up->pos(), down->pos());
        // The body keeps its size and is only cut off by the window's edge.
        EXPECT_EQ(f.control("OwnForm")->geometry(), QRect(0, 0, 128, 462));
    }
}

// A double-click on a command image runs its command once. Its second press is a
// double-click, not a click, also on the roll image that the first click put in its place.
TEST(TitleBar, ADoubleClickRunsACommandOnce) {
    TitleBarFixture f;
    TMainForm& form = *f.form;
    const auto doubleClick = [&form](QWidget* image) {
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {},
                           image->mapTo(&form, image->rect().center()));
    };
    doubleClick(f.control("bUp"));
    EXPECT_EQ(form.height(), 21);
    EXPECT_TRUE(f.control("bDown")->isVisible());
    doubleClick(f.control("bDown"));
    EXPECT_EQ(form.height(), 462);
    EXPECT_TRUE(f.control("bUp")->isVisible());
    doubleClick(f.control("bHelp"));
    EXPECT_EQ(f.fakes.opener->opened.size(), 1u);
}

// --- Closing --------------------------------------------------------------------------

TEST(TitleBar, EveryCloseReturnsToNormalAndCloses) {
    enum class Route { ExitImage, WindowSystem };
    for (Route route : {Route::ExitImage, Route::WindowSystem}) {
        SCOPED_TRACE(route == Route::ExitImage ? "exit image" : "window system");
        TitleBarFixture f;
        TMainForm& form = *f.form;
        Mouse(form).click(f.control("bStart"));  // picking mode: the window maximised
        ASSERT_NE(form.size(), QSize(128, 462));
        if (route == Route::ExitImage) {
            Mouse(form).click(f.control("bExit"));
        } else {
            form.windowHandle()->close();  // what a close from the window manager arrives as
        }
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(f.probe().windowState(), TWindowState::wsNormal);
        EXPECT_EQ(form.geometry(), QRect(kStart, QSize(128, 462)));
    }
}

// --- Help ----------------------------------------------------------------------------

TEST(TitleBar, HelpOpensTheFileBesideTheExecutableWhateverTheWorkingFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString elsewhere = root.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString kFolders[] = {
        root.filePath("plain"),
        root.filePath("with space"),
        root.filePath("odd #?%20;&$(x) chars"),
        root.filePath("odd #%20;&$(x) chars"),  // where names cannot hold '?' (Windows)
        root.filePath(QString::fromUtf8("f\xc3\xa4rg \xe8\x89\xb2")),
        QCoreApplication::applicationDirPath(),  // how the program itself is given it
    };
    const QString before = QDir::currentPath();
    for (const QString& folder : kFolders) {
        SCOPED_TRACE(folder.toStdString());
        if (folder.contains('?') && !QDir().mkpath(folder)) continue;  // not a name here
        ASSERT_TRUE(QDir().mkpath(folder));
        fakes::FakeServices fakes;
        TMainForm form(std::move(fakes.owned), QDir::toNativeSeparators(folder + "/"));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_TRUE(QDir::setCurrent(elsewhere));
        fakes.opener->result = false;  // nothing is associated: the program shows nothing
        const std::size_t boxes = fakes.errorBox->shown.size();
        const QRect geometry = form.geometry();

        Mouse(form).click(huesnap::testing::control(form, "bHelp"));

        ASSERT_EQ(fakes.opener->opened.size(), 1u);
        const QUrl url = fakes.opener->opened.front();
        EXPECT_TRUE(url.isLocalFile()) << url.toString().toStdString();
        EXPECT_EQ(url.toLocalFile(), folder + "/help.chm");
        EXPECT_EQ(fakes.errorBox->shown.size(), boxes);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(form.geometry(), geometry);
        ASSERT_TRUE(QDir::setCurrent(before));
    }
}

}  // namespace
