// Escape cancels picking, putting back what was shown before it began; the pointer is held
// for the screen-sized window only, and let go on every way out of that state.
#include <QApplication>
#include <functional>

#include "PickingFixture.h"

using namespace huesnap;
using huesnap::testing::PickingFixture;
using huesnap::testing::screenHtml;

namespace {
const QPoint kSurfacePoint(100, 100);
}

class ExitRoutes : public PickingFixture {
protected:
    void start() { key(Qt::Key_F5); }
    std::array<QString, 10> texts() {
        std::array<QString, 10> t;
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = probe().valueFields()[i]->text();
        return t;
    }
    void chooseNamedColour(int index) {
        auto* list = control<TComboBox>("cList");
        list->setCurrentIndex(index);
        list->OnClick(list);
    }
};

TEST_F(ExitRoutes, EscapePutsBackWhatWasShownBeforePicking) {
    struct Case {
        const char* name;
        int namedBefore;  // -1: the colour the window starts with
        QPoint picked;
    };
    for (const Case& c :
         {Case{"the start colour", -1, {100, 100}}, Case{"a named colour", 5, {120, 90}}}) {
        SCOPED_TRACE(c.name);
        if (c.namedBefore >= 0) chooseNamedColour(c.namedBefore);
        const auto before = texts();
        const QColor swatch = control<TSwatch>("cBox")->color();
        const int listIndex = control<TComboBox>("cList")->currentIndex();
        const QString html = probe().htmlText();
        start();
        moveTo(onScreen(c.picked));
        ASSERT_EQ(control<TEdit>("cHTML")->text(), screenHtml(c.picked.x(), c.picked.y()));
        const QImage picture = control<TImage>("imgZoom")->canvas().copy();
        chooseNamedColour(2);  // a pick from the list during picking is undone too
        key(Qt::Key_Escape);
        EXPECT_TRUE(normalSettings());
        EXPECT_FALSE(probe().picking().active());
        EXPECT_EQ(texts(), before);
        EXPECT_EQ(control<TSwatch>("cBox")->color(), swatch);
        EXPECT_FALSE(control<TSwatch>("cBox")->isNoColor());
        EXPECT_EQ(control<TComboBox>("cList")->currentIndex(), listIndex);
        EXPECT_EQ(probe().htmlText(), html);
        EXPECT_EQ(control<TImage>("imgZoom")->canvas(), picture)
            << "the magnifier keeps its last picture";
    }
}

// A failed read (over the panel during a drag) shows "no colour"; Escape brings that back.
TEST_F(ExitRoutes, EscapeAfterAFailedReadShowsNoColourAgain) {
    start();
    press(onScreen(kSurfacePoint));
    moveTo(at(control("cR")));
    release(at(control("cR")));
    ASSERT_TRUE(control<TSwatch>("cBox")->isNoColor());
    const auto before = texts();
    start();
    moveTo(onScreen(kSurfacePoint));
    key(Qt::Key_Escape);
    EXPECT_TRUE(control<TSwatch>("cBox")->isNoColor());
    EXPECT_EQ(texts(), before);
}

TEST_F(ExitRoutes, ThePointerIsHeldOnlyWhileTheWindowCoversTheScreen) {
    struct Route {
        const char* name;
        std::function<void()> leave;
        bool pickingAfter;
    };
    const Route routes[] = {
        {"a click on the surface", [this] { click(onScreen(kSurfacePoint)); }, false},
        {"Escape", [this] { key(Qt::Key_Escape); }, false},
        {"roll up", [this] { click(at(control("bUp"))); }, true},
        // Its image is hidden while the window is full height: the command runs alone.
        {"roll down", [this] { command("bDown"); }, true},
        {"minimise", [this] { click(at(control("bMin"))); }, true},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        start();
        EXPECT_EQ(grab_->window, window()) << "held from the start of picking";
        route.leave();
        EXPECT_FALSE(grab_->held());
        EXPECT_EQ(probe().picking().active(), route.pickingAfter);
        if (!route.pickingAfter) continue;
        // Back to normal for the next route: restored, then ended with a click.
        if (form().isMinimized()) {
            form().showNormal();
            ASSERT_TRUE(QTest::qWaitFor([this] { return !form().isMinimized(); }));
            EXPECT_TRUE(grab_->held()) << "the screen-sized window shown again holds it again";
        }
        if (probe().windowState() == TWindowState::wsMaximized) {
            click(onScreen(kSurfacePoint));
        } else {
            click(QPoint(5, 5));  // the restored window's own surface: the panel stands far off
            command("bDown");
        }
        EXPECT_FALSE(probe().picking().active());
        EXPECT_FALSE(grab_->held());
    }
}

TEST_F(ExitRoutes, ClosingWhilePickingLetsThePointerGo) {
    start();
    ASSERT_TRUE(grab_->held());
    click(at(control("bExit")));
    EXPECT_FALSE(grab_->held());
}

// Another program holding the pointer does not keep picking from working.
TEST_F(ExitRoutes, PickingWorksWhenThePointerCannotBeHeld) {
    grab_->refuse = true;
    start();
    EXPECT_FALSE(grab_->held());
    moveTo(onScreen(kSurfacePoint));
    EXPECT_EQ(control<TEdit>("cHTML")->text(), screenHtml(kSurfacePoint.x(), kSurfacePoint.y()));
    click(onScreen(kSurfacePoint));
    EXPECT_FALSE(probe().picking().active());
}

// With the named colour list dropped down, the first Escape closes the list alone; the next
// one ends picking.
TEST_F(ExitRoutes, EscapeWithTheListDroppedDownClosesOnlyTheList) {
    start();
    moveTo(onScreen(kSurfacePoint));
    control<TComboBox>("cList")->showPopup();
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_TRUE(probe().picking().active());
    EXPECT_TRUE(pickingSettings());
    // The offscreen platform leaves the closed list the focus window; a desktop gives the
    // keys back to the window.
    window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == window(); }));
    key(Qt::Key_Escape);
    EXPECT_FALSE(probe().picking().active());
    EXPECT_TRUE(normalSettings());
}
