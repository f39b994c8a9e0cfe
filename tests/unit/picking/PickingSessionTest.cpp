// The picking session without a window: the window's geometry goes in as plain numbers, the
// screen as a fake grab whose every pixel has its own colour.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <optional>

#include "FakeServices.h"
#include "picking/PickingSession.h"

using namespace huesnap;
using picking::PickingSession;
using picking::PointerAt;
using picking::WindowGeometry;

namespace {

QRgb uniqueColor(int x, int y) { return qRgb(x & 0xFF, y & 0xFF, (x >> 8) + 16 * (y >> 8)); }
TColor colorOf(QPoint pixel) {
    const QRgb rgb = uniqueColor(pixel.x(), pixel.y());
    return makeColor(static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
                     static_cast<std::uint8_t>(qBlue(rgb)));
}

platform::ScreenImage shot(QSize deviceSize, QPoint deviceOrigin = {}) {
    QImage image(deviceSize, QImage::Format_RGB32);
    for (int y = 0; y < deviceSize.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < deviceSize.width(); ++x) {
            line[x] = uniqueColor(deviceOrigin.x() + x, deviceOrigin.y() + y);
        }
    }
    return {image, deviceOrigin};
}

// The 128 x 462 window at its designed place, its panel covering it.
const WindowGeometry kRestored{{651, 35}, {128, 462}, {0, 0, 128, 462}};

// A screen of 1920 x 1080 device pixels, at `dpr`, with its top-left corner at `origin`
// (Qt keeps a screen's device origin equal to its logical one), and the window maximised
// over it with the panel where the restored window stood.
struct Screen {
    qreal dpr;
    QPoint origin;
    QSize logicalSize() const { return {qRound(1920 / dpr), qRound(1080 / dpr)}; }
    WindowGeometry maximised() const {
        return {origin, logicalSize(), {651 - origin.x(), 35 - origin.y(), 128, 462}};
    }
};

class Session : public ::testing::Test {
protected:
    void startOn(Screen s) { session.startWith(shot({1920, 1080}, s.origin), s.origin, s.dpr); }

    fakes::FakeServices fakes;
    PickingSession session{*fakes.screen, fakes.pointer, [] { return nullptr; }};
};

}  // namespace

// Which frozen pixel a pointer event stands for: the exact device pixel where the platform
// gave one that lies within the reported logical pixel, else Qt's rounding.
TEST_F(Session, PixelUnderAPointerEvent) {
    struct Case {
        const char* name;
        Screen screen;
        QPoint client;
        std::optional<QPoint> device;  // of the move being handled
        QPoint pixel;
    };
    const Case cases[] = {
        {"ratio 1, rounded is exact", {1.0, {0, 0}}, {300, 200}, std::nullopt, {300, 200}},
        {"ratio 2, odd device pixel", {2.0, {0, 0}}, {151, 101}, QPoint(301, 201), {301, 201}},
        {"ratio 2, no exact position", {2.0, {0, 0}}, {151, 101}, std::nullopt, {302, 202}},
        {"ratio 2, pointer moved on", {2.0, {0, 0}}, {151, 101}, QPoint(900, 700), {302, 202}},
        {"ratio 2, one logical pixel on", {2.0, {0, 0}}, {151, 101}, QPoint(304, 202), {302, 202}},
        {"ratio 1.5", {1.5, {0, 0}}, {201, 134}, QPoint(301, 201), {301, 201}},
        {"second screen", {1.0, {1920, 0}}, {80, 50}, std::nullopt, {2000, 50}},
        {"second screen, ratio 2", {2.0, {1920, 0}}, {10, 5}, QPoint(1941, 11), {1941, 11}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        startOn(k.screen);
        const WindowGeometry window = k.screen.maximised();
        session.pointerMoved({k.client, k.device});
        EXPECT_EQ(session.pixelUnder(k.client, window), k.pixel);
        EXPECT_EQ(session.colorUnder(k.client, window), colorOf(k.pixel));
        session.moveHandled();
        // Once the move is handled its device position is no longer used.
        EXPECT_EQ(session.pixelUnder(k.client, window),
                  k.screen.origin + (window.origin + k.client - k.screen.origin) * k.screen.dpr);
    }
}

// The client area's edges in device pixels: the last device pixel of a scaled screen is
// reported as the logical position just past the window's edge, and is still inside.
TEST_F(Session, ClientAreaEdgesInDevicePixels) {
    struct Case {
        const char* name;
        Screen screen;
        PointerAt at;
        bool inside;
    };
    const Case cases[] = {
        {"ratio 2, last pixel, reported past the edge",
         {2.0, {}},
         {{960, 540}, QPoint(1919, 1079)},
         true},
        {"ratio 2, last pixel of the top row", {2.0, {}}, {{960, 0}, QPoint(1919, 0)}, true},
        {"ratio 2, first pixel", {2.0, {}}, {{0, 0}, QPoint(0, 0)}, true},
        {"ratio 2, past the edge without exact position", {2.0, {}}, {{960, 540}, {}}, false},
        {"ratio 1.5, last pixel", {1.5, {}}, {{1279, 719}, QPoint(1919, 1079)}, true},
        {"ratio 1.5, past the last pixel", {1.5, {}}, {{1280, 720}, QPoint(1920, 1080)}, false},
        {"ratio 1, last pixel", {1.0, {}}, {{1919, 1079}, {}}, true},
        {"ratio 1, past the edge", {1.0, {}}, {{1920, 500}, {}}, false},
        {"ratio 1, left of the edge", {1.0, {}}, {{-1, 500}, {}}, false},
        {"second screen, ratio 2, last pixel",
         {2.0, {1920, 0}},
         {{960, 540}, QPoint(3839, 1079)},
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        startOn(k.screen);
        const WindowGeometry window = k.screen.maximised();
        session.pointerMoved(k.at);
        const QPoint pixel = session.pixelUnder(k.at.client, window);
        EXPECT_EQ(session.insideClientArea(k.at.client, pixel, window), k.inside);
        EXPECT_EQ(session.colorUnder(k.at.client, window) != kFailedColor, k.inside);
        session.moveHandled();
    }
}

// Picking with the window restored (rolled during picking): it reads only its own surface.
TEST_F(Session, ReadsFailOverThePanelBeyondTheWindowAndWithoutASurface) {
    startOn({1.0, {}});
    const WindowGeometry away{{651, 35}, {128, 21}, {-651, -35, 128, 462}};  // panel elsewhere
    EXPECT_EQ(session.colorUnder({10, 10}, away), colorOf({661, 45}));
    EXPECT_EQ(session.colorUnder({10, 30}, away), kFailedColor) << "below the rolled-up window";
    EXPECT_EQ(session.colorUnder({-1, 10}, away), kFailedColor) << "left of it";
    EXPECT_EQ(session.colorUnder({10, 10}, kRestored), kFailedColor) << "over the panel";

    session.startFailed();
    EXPECT_FALSE(session.hasSurface());
    const WindowGeometry noPanel{{0, 0}, {1920, 1080}, {}};
    EXPECT_EQ(session.colorUnder({300, 200}, noPanel), kFailedColor);
    EXPECT_TRUE(session.insideClientArea({300, 200}, {}, noPanel)) << "judged in logical pixels";
    EXPECT_FALSE(session.insideClientArea({1920, 200}, {}, noPanel));
}

// Only a left press on the surface holds the mouse; with another button held, moves off
// the surface are not the window's.
TEST_F(Session, WhichMovesAreTheSurfaces) {
    startOn({1.0, {}});
    const WindowGeometry window = Screen{1.0, {}}.maximised();
    const QPoint surface(300, 300), panel(700, 100), beyond(1920, 300);
    struct Case {
        const char* name;
        bool leftPressedOnSurface;
        Qt::MouseButtons held;
        QPoint at;
        bool taken;
    };
    const Case cases[] = {
        {"no button, surface", false, Qt::NoButton, surface, true},
        {"no button, past the edge", false, Qt::NoButton, beyond, true},
        {"left press, over the panel", true, Qt::LeftButton, panel, true},
        {"left press, beyond the window", true, Qt::LeftButton, beyond, true},
        {"right held, surface", false, Qt::RightButton, surface, true},
        {"right held, over the panel", false, Qt::RightButton, panel, false},
        {"right held, beyond the window", false, Qt::RightButton, beyond, false},
        {"left held from the panel, over the panel", false, Qt::LeftButton, panel, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.leftPressedOnSurface) session.pressed(Qt::LeftButton);
        EXPECT_EQ(session.takesMove(k.at, k.held, window), k.taken);
        static_cast<void>(session.releaseClicks(Qt::LeftButton, {surface, {}}, window));
    }
}

// Outside picking no move or click is the surface's, whatever the pointer does; a picking that got
// no image still samples (and every read fails).
TEST_F(Session, NoMoveIsTheSurfacesOutsidePicking) {
    const WindowGeometry window = Screen{1.0, {}}.maximised();
    const QPoint points[] = {{300, 300}, {700, 100}, {1920, 300}};
    const auto takesAny = [&](Qt::MouseButtons held) {
        bool any = false;
        for (const QPoint p : points) any = session.takesMove(p, held, window) || any;
        return any;
    };
    EXPECT_FALSE(takesAny(Qt::NoButton)) << "before the start";
    startOn({1.0, {}});
    session.pressed(Qt::LeftButton);
    session.end();
    EXPECT_FALSE(takesAny(Qt::NoButton)) << "after the end";
    EXPECT_FALSE(takesAny(Qt::LeftButton)) << "after the end, the press held";
    session.pressed(Qt::LeftButton);
    EXPECT_FALSE(session.releaseClicks(Qt::LeftButton, {points[0], {}}, window))
        << "a click after the end";
    session.startFailed();
    EXPECT_TRUE(session.takesMove(points[0], Qt::NoButton, window)) << "a picking without image";
}

TEST_F(Session, AClickIsALeftPressAndAReleaseInsideTheWindow) {
    const Screen screen{2.0, {}};
    startOn(screen);
    const WindowGeometry window = screen.maximised();
    const PointerAt lastPixel{{960, 540}, QPoint(1919, 1079)};
    const PointerAt outside{{1000, 540}, {}};
    const PointerAt onPanel{{700, 100}, {}};

    EXPECT_FALSE(session.releaseClicks(Qt::LeftButton, lastPixel, window)) << "no press";
    session.pressed(Qt::RightButton);
    EXPECT_FALSE(session.releaseClicks(Qt::RightButton, lastPixel, window));
    EXPECT_FALSE(session.surfacePressed());

    session.pressed(Qt::LeftButton);
    EXPECT_FALSE(session.releaseClicks(Qt::RightButton, lastPixel, window)) << "other button";
    EXPECT_TRUE(session.surfacePressed());
    EXPECT_TRUE(session.releaseClicks(Qt::LeftButton, lastPixel, window));
    EXPECT_FALSE(session.surfacePressed());
    EXPECT_FALSE(session.releaseClicks(Qt::LeftButton, lastPixel, window)) << "press used up";

    session.pressed(Qt::LeftButton);
    EXPECT_TRUE(session.releaseClicks(Qt::LeftButton, onPanel, window)) << "dragged onto it";
    session.pressed(Qt::LeftButton);
    EXPECT_FALSE(session.releaseClicks(Qt::LeftButton, outside, window));
    EXPECT_FALSE(session.surfacePressed());
}

// The exact position costs a round trip: it is asked only where rounding can be wrong.
TEST_F(Session, AsksThePlatformForTheExactPointerOnlyOnAScaledSurface) {
    fakes.pointer->position = QPoint(301, 201);
    EXPECT_EQ(session.exactPointer(), std::nullopt) << "no surface";
    startOn({1.0, {}});
    EXPECT_EQ(session.exactPointer(), std::nullopt) << "ratio 1";
    startOn({2.0, {}});
    EXPECT_EQ(session.exactPointer(), QPoint(301, 201));
    fakes.pointer->position.reset();
    EXPECT_EQ(session.exactPointer(), std::nullopt) << "the platform cannot say";

    PickingSession noLocator(*fakes.screen, nullptr, [] { return nullptr; });
    noLocator.startWith(shot({64, 64}), {}, 2.0);
    EXPECT_EQ(noLocator.exactPointer(), std::nullopt);
}

TEST_F(Session, StartGrabsTheScreenAndAFailedGrabLeavesNoSurface) {
    fakes.screen->next = shot({320, 200});
    session.start();
    EXPECT_EQ(fakes.screen->grabs, 1);
    ASSERT_TRUE(session.hasSurface());
    EXPECT_EQ(session.image().size(), QSize(320, 200));

    fakes.screen->next = {};
    session.start();
    EXPECT_FALSE(session.hasSurface()) << "not the last picking's image";

    fakes.screen->next = shot({320, 200});
    session.start();
    session.end();
    EXPECT_FALSE(session.hasSurface());
}

// The picture may come later, from another process: the session starts when it is there. An
// end gives the wait up (the desktop may be showing a dialog for it), and a picture that comes
// all the same is dropped.
TEST_F(Session, AStartWaitsForItsPictureAndAnEndGivesTheWaitUp) {
    fakes.screen->deferred = true;
    fakes.screen->next = shot({320, 200});
    int started = 0;
    session.start([&] { ++started; });
    EXPECT_TRUE(session.starting());
    EXPECT_FALSE(session.hasSurface());
    session.start([&] { ++started; });
    EXPECT_EQ(fakes.screen->grabs, 1) << "a second start while the first waits";
    fakes.screen->answer();
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(session.starting());
    ASSERT_TRUE(session.hasSurface());
    EXPECT_EQ(session.image().size(), QSize(320, 200));
    session.end();
    EXPECT_EQ(fakes.screen->cancels, 0) << "nothing was waiting";

    fakes.screen->next = {};
    session.start([&] { ++started; });
    fakes.screen->answer();
    EXPECT_EQ(started, 2) << "a failed grab starts too";
    EXPECT_FALSE(session.hasSurface());

    fakes.screen->next = shot({320, 200});
    session.start([&] { ++started; });
    session.end();
    EXPECT_EQ(fakes.screen->cancels, 1);
    fakes.screen->answer();
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(session.hasSurface());
    EXPECT_FALSE(session.starting());

    // The window closed while the picture was on its way.
    auto gone = std::make_unique<PickingSession>(*fakes.screen, nullptr, [] { return nullptr; });
    gone->start([&] { ++started; });
    gone.reset();
    EXPECT_EQ(fakes.screen->cancels, 2);
    fakes.screen->answer();
    EXPECT_EQ(started, 2);
}

// Rolled out of the screen-sized window, the panel's pixels stay on the surface.
TEST_F(Session, KeepsAPictureOnTheSurface) {
    startOn({2.0, {}});
    QImage panel(20, 10, QImage::Format_RGB32);
    panel.fill(qRgb(1, 2, 3));
    session.keepPicture(panel, {100, 50});
    EXPECT_EQ(session.surface().colorAt({200, 100}), makeColor(1, 2, 3));
    EXPECT_EQ(session.surface().colorAt({219, 109}), makeColor(1, 2, 3));
    EXPECT_EQ(session.surface().colorAt({220, 100}), colorOf({220, 100}));
}

// Minimised while picking, the screen is grabbed again until the window comes back.
TEST_F(Session, RegrabsWhileMinimisedWithASurface) {
    QSignalSpy changed(&session, &PickingSession::surfaceChanged);
    session.setMinimised(true);
    EXPECT_FALSE(session.regrabbing()) << "not picking";
    session.setMinimised(false);

    fakes.screen->next = shot({64, 48});
    session.start();
    QImage later(64, 48, QImage::Format_RGB32);
    later.fill(qRgb(9, 9, 9));
    fakes.screen->next = {later, {}};
    session.setMinimised(true);
    EXPECT_TRUE(session.regrabbing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 1; }, 5000));
    EXPECT_EQ(session.image(), later);

    // A failed grab keeps the last image and tells nobody.
    fakes.screen->next = {};
    const int before = fakes.screen->grabs;
    const qsizetype signalled = changed.count();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.screen->grabs > before; }, 5000));
    EXPECT_EQ(session.image(), later);
    EXPECT_EQ(changed.count(), signalled);

    session.setMinimised(false);
    EXPECT_FALSE(session.regrabbing());
    session.setMinimised(true);
    session.end();
    EXPECT_FALSE(session.regrabbing());
}

// Where every grab is a screenshot the user may notice, the minimised window grabs once.
TEST_F(Session, RegrabsOnceWhereGrabsAreNoticed) {
    fakes.screen->quiet = false;
    startOn({1.0, {}});
    QImage later(64, 48, QImage::Format_RGB32);
    later.fill(qRgb(9, 9, 9));
    fakes.screen->next = {later, {}};
    session.setMinimised(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.screen->grabs == 1; }, 5000));
    EXPECT_EQ(session.image(), later);
    QTest::qWait(600);  // two more periods
    EXPECT_EQ(fakes.screen->grabs, 1);
    session.setMinimised(false);
    session.setMinimised(true);  // minimised again: once more
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.screen->grabs == 2; }, 5000));
}

// A re-grab that waits for its picture is the only one until it comes.
TEST_F(Session, RegrabsOneAtATimeWhenThePictureComesLater) {
    QSignalSpy changed(&session, &PickingSession::surfaceChanged);
    startOn({1.0, {}});
    fakes.screen->deferred = true;
    QImage later(64, 48, QImage::Format_RGB32);
    later.fill(qRgb(9, 9, 9));
    fakes.screen->next = {later, {}};
    session.setMinimised(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.screen->grabs == 1; }, 5000));
    QTest::qWait(600);  // two more periods
    EXPECT_EQ(fakes.screen->grabs, 1);
    fakes.screen->answer();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(session.image(), later);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.screen->grabs == 2; }, 5000));
    session.end();
    EXPECT_EQ(fakes.screen->cancels, 1) << "the re-grab on its way is given up";
    fakes.screen->answer();
    EXPECT_EQ(changed.count(), 1) << "after the end";
    EXPECT_FALSE(session.hasSurface());
}

// What makes the next grab quick is kept only while the program is in front and between
// picks: while picking, the window's own pixels are the one copy of the screen.
TEST_F(Session, KeepsTheNextGrabReadyOnlyInFrontAndBetweenPicks) {
    QWindow front;
    front.resize(64, 48);
    front.show();
    front.requestActivate();
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.screen->prepared; }, 5000)) << "in front";

    fakes.screen->next = shot({64, 48});
    session.start();
    EXPECT_FALSE(fakes.screen->prepared) << "the grab used it";
    QTest::qWait(300);
    EXPECT_FALSE(fakes.screen->prepared) << "while picking";
    session.end();
    EXPECT_TRUE(session.preparing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.screen->prepared; }, 5000)) << "after a pick";

    // A pick that starts before the next one is ready: nothing is made ready while it lasts.
    session.start();
    session.end();
    session.start();
    QTest::qWait(300);
    EXPECT_FALSE(fakes.screen->prepared) << "picking again at once";
    session.end();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.screen->prepared; }, 5000));

    // In the background it is given back, and not made again after a pick there.
    // (The offscreen platform never leaves the active state by itself.)
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(fakes.screen->prepared) << "in the background";
    session.start();
    session.end();
    QTest::qWait(300);
    EXPECT_FALSE(fakes.screen->prepared) << "after a pick in the background";
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
