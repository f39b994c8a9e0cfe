#include <gtest/gtest.h>

#include <QCursor>
#include <QMenu>
#include <QTimer>

#include "ButtonHarness.h"

using namespace huesnap;
using namespace huesnap::test;

namespace {

const QPoint kIn(10, 10);

// Closes the menu once it is up, noting where it was shown.
struct MenuCloser {
    explicit MenuCloser(QMenu& m) : menu(m) {}
    QMenu& menu;
    bool shown = false;
    QPoint at;

    void arm() {
        QTimer::singleShot(20, &menu, [this] {
            shown = menu.isVisible();
            at = menu.pos();
            menu.close();
        });
    }
};

}  // namespace

TEST(ButtonPopUpMenu, APressShowsTheMenuAtTheBottomLeftCornerAndReleases) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        ButtonOnParent fixture;
        TTransparentButton& b = *fixture.button;
        QMenu menu;
        menu.addAction("One");
        b.setPopUpMenu(&menu);
        EventLog log(b);
        MenuCloser closer(menu);
        closer.arm();

        QTest::mousePress(&b, button, {}, kIn);
        EXPECT_TRUE(closer.shown);
        EXPECT_EQ(closer.at, b.mapToGlobal(QPoint(0, b.height())));
        const std::string name = button == Qt::LeftButton ? "L" : "R";
        EXPECT_EQ(log.take(), (std::vector<std::string>{"down " + name + " 10,10", "paint+",
                                                        "up " + name + " 10,10", "paint-"}));
        EXPECT_FALSE(b.ButtonHeld() || b.Pressed());

        // The release of that press belongs to the menu: no click, no second OnMouseUp.
        QTest::mouseRelease(&b, button, {}, kIn);
        EXPECT_TRUE(log.take().empty());
        EXPECT_FALSE(menu.testAttribute(Qt::WA_NoMouseReplay));
    }
}

// The menu's grab makes the toolkit report the pointer leaving and coming back; only where
// the pointer is once the menu has closed counts.
TEST(ButtonPopUpMenu, OnlyThePointersOwnCrossingsAreReported) {
    struct Case {
        const char* name;
        bool pointerMovesAway;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"pointer stays", false, {"down L 10,10", "paint+", "up L 10,10", "paint-"}},
        {"pointer left while the menu was up",
         true,
         {"down L 10,10", "paint+", "up L 10,10", "paint-", "exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonOnParent fixture;
        TTransparentButton& b = *fixture.button;
        QMenu menu;
        menu.addAction("One");
        b.setPopUpMenu(&menu);
        QCursor::setPos(b.mapToGlobal(kIn));
        // The platform answers setPos with a move of its own, queued: delivered now, before
        // the log starts. Left queued, it reaches the button whenever the menu's loop first
        // handles window-system input, which on a busy machine can be after the menu closed.
        QCoreApplication::processEvents();
        QEnterEvent enter{QPointF(kIn), QPointF(kIn), QPointF(b.mapToGlobal(kIn))};
        QCoreApplication::sendEvent(&b, &enter);
        EventLog log(b);
        QTimer::singleShot(20, &menu, [&] {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(&b, &leave);
            if (c.pointerMovesAway) QCursor::setPos(b.mapToGlobal(QPoint(-50, -50)));
            menu.close();
        });
        QTest::mousePress(&b, Qt::LeftButton, {}, kIn);
        EXPECT_EQ(log.take(), c.log);
        EXPECT_EQ(b.MouseInside(), !c.pointerMovesAway);
    }
}

TEST(ButtonPopUpMenu, RemovingTheMenuEmptiesTheReference) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    auto* menu = new QMenu;
    b.setPopUpMenu(menu);
    EXPECT_EQ(b.PopUpMenu(), menu);
    delete menu;
    EXPECT_EQ(b.PopUpMenu(), nullptr);

    EventLog log(b);
    QTest::mouseClick(&b, Qt::LeftButton, {}, kIn);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"down L 10,10", "paint+", "click", "up L 10,10",
                                                    "paint-"}));
}

TEST(ButtonPopUpMenu, OnlyTheCurrentMenuIsWatched) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    auto* first = new QMenu;
    QMenu second;
    b.setPopUpMenu(first);
    b.setPopUpMenu(&second);
    delete first;
    EXPECT_EQ(b.PopUpMenu(), &second);
    b.setPopUpMenu(nullptr);
    EXPECT_EQ(b.PopUpMenu(), nullptr);
}

namespace {

class MoveLog : public QObject {
public:
    std::vector<QPoint> moves;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Move) moves.push_back(static_cast<QWidget*>(o)->pos());
        return false;
    }
};

}  // namespace

TEST(ButtonMovable, ThePressedButtonFollowsThePointerVerticalMoveFirst) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    b.setMovable(true);
    MoveLog moves;
    b.installEventFilter(&moves);
    EventLog log(b);

    QTest::mousePress(&b, Qt::LeftButton, {}, kIn);
    EXPECT_EQ(b.Anchor(), kIn);
    QTest::mouseMove(&b, QPoint(30, 15));  // 20 right and 5 down of the anchor
    EXPECT_EQ(b.pos(), QPoint(40, 25));
    EXPECT_EQ(moves.moves, (std::vector<QPoint>{{20, 25}, {40, 25}}));
    EXPECT_TRUE(b.Pressed());

    // The pointer is over the anchor again; a release there clicks.
    QTest::mouseRelease(&b, Qt::LeftButton, {}, kIn);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"down L 10,10", "paint+", "move 30,15", "click",
                                                    "up L 10,10", "paint-"}));
}

TEST(ButtonMovable, OnlyAHeldPressDrags) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    b.setMovable(true);
    b.setDown(true);
    QMouseEvent over(QEvent::MouseMove, QPointF(50, 12), b.mapToGlobal(QPoint(50, 12)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&b, &over);
    EXPECT_EQ(b.pos(), QPoint(20, 20));
}

TEST(ButtonMovable, NotMovableStaysPut) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    QTest::mousePress(&b, Qt::LeftButton, {}, kIn);
    QTest::mouseMove(&b, QPoint(30, 15));
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(30, 15));
    EXPECT_EQ(b.pos(), QPoint(20, 20));
    EXPECT_EQ(b.Anchor(), QPoint(0, 0));
}
