// Run on two screens (see screens.json): "first" 1024 x 768 at 0, 0 and "second" 800 x 600
// at 1024, 200, so that part of the desktop's bounding box lies on neither. The fake grab
// holds the whole desktop, every pixel coloured by its desktop position.
#include <QApplication>
#include <QTimer>

#include "PickingFixture.h"
#include "about/About.h"

using namespace huesnap;
using huesnap::testing::flushPainting;
using huesnap::testing::PickingFixture;
using huesnap::testing::screenHtml;
using huesnap::testing::screenImage;
using huesnap::testing::screenRgb;

namespace {

const QRect kFirst(0, 0, 1024, 768);
const QRect kSecond(1024, 200, 800, 600);
const QRect kDesktop = kFirst | kSecond;

std::vector<QWidget*> surfaces() {
    std::vector<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "PickingSurface" && w->isVisible()) found.push_back(w);
    }
    return found;
}

QWidget* surfaceOver(const QRect& monitor) {
    for (QWidget* w : surfaces()) {
        if (w->geometry() == monitor) return w;
    }
    return nullptr;
}

}  // namespace

class Monitors : public PickingFixture {
protected:
    void SetUp() override {
        PickingFixture::SetUp();
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        screen_->next = {screenImage(kDesktop.size()), kDesktop.topLeft()};
    }
    void placeAt(QPoint place) {
        form().move(place);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form().pos() == place; }));
        normal_ = form().geometry();
    }
    void start() {
        key(Qt::Key_F5);
        flushPainting();
        // Keys go to the main window wherever the pointer is.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form(); }));
    }
    // A move over the surface window at the desktop position `global`, and its frame.
    void moveOn(QWidget* surface, QPoint global) {
        QTest::mouseMove(surface->windowHandle(), global - surface->geometry().topLeft());
        waitForFrame();
    }
    void clickOn(QWidget* surface, QPoint global) {
        const QPoint local = global - surface->geometry().topLeft();
        QTest::mouseMove(surface->windowHandle(), local);
        QTest::mouseClick(surface->windowHandle(), Qt::LeftButton, {}, local);
    }
    QString shownHtml() { return control<TEdit>("cHTML")->text(); }
    QRgb magnified(int i, int j) { return control<TImage>("imgZoom")->canvas().pixel(i, j); }

    QRect normal_{651, 35, 128, 462};
};

// What the window covers, which monitors get a surface window of their own, and that the
// panel stays exactly where the window stood.
TEST_F(Monitors, TheWindowCoversItsMonitorAndEveryOtherGetsASurface) {
    struct Case {
        const char* name;
        QPoint place;
        QRect covered;
        std::vector<QRect> others;
    };
    const Case cases[] = {
        {"on the first", {651, 35}, kFirst, {kSecond}},
        {"on the second", {1300, 300}, kSecond, {kFirst}},
        {"across the seam", {950, 250}, kDesktop, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        placeAt(k.place);
        start();
        EXPECT_EQ(form().geometry(), k.covered);
        EXPECT_EQ(control("OwnForm")->mapToGlobal(QPoint(0, 0)), k.place);
        EXPECT_TRUE(k.covered.contains(QRect(k.place, normal_.size()))) << "the panel is whole";
        EXPECT_EQ(surfaces().size(), k.others.size());
        for (const QRect& other : k.others) EXPECT_NE(surfaceOver(other), nullptr);
        key(Qt::Key_Escape);
        EXPECT_EQ(form().geometry(), normal_);
        flushPainting();
        EXPECT_TRUE(surfaces().empty());
    }
}

// Every pixel of the other monitor reads its own colour, up to its edges; a click there ends
// picking with it.
TEST_F(Monitors, ReadsAndEndsOnTheOtherMonitor) {
    start();
    QWidget* second = surfaceOver(kSecond);
    ASSERT_NE(second, nullptr);
    // QTest takes a move to the window's own (0, 0) for one to its centre: the corner itself
    // is left to the e2e tests.
    for (QPoint p : {QPoint(1025, 200), QPoint(1024, 201), QPoint(1823, 200), QPoint(1024, 799),
                     QPoint(1823, 799), QPoint(1500, 500)}) {
        SCOPED_TRACE(::testing::Message() << p.x() << "," << p.y());
        moveOn(second, p);
        EXPECT_EQ(shownHtml(), screenHtml(p.x(), p.y()));
        EXPECT_EQ(probe().pickPosition(), p - form().geometry().topLeft());
    }
    // The surface shows the frozen desktop pixel for pixel.
    const QImage shown = second->grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), screenRgb(1024, 200));
    EXPECT_EQ(shown.pixel(799, 599), screenRgb(1823, 799));

    clickOn(second, {1400, 600});
    EXPECT_EQ(form().geometry(), normal_);
    EXPECT_EQ(shownHtml(), screenHtml(1400, 600));
    flushPainting();
    EXPECT_TRUE(surfaces().empty());
}

// The magnifier's square reads each monitor where it crosses a seam, and white where it
// leaves every monitor.
TEST_F(Monitors, TheMagnifierCrossesTheSeamAndShowsWhiteOffEveryMonitor) {
    start();
    QWidget* second = surfaceOver(kSecond);
    ASSERT_NE(second, nullptr);
    constexpr int c = 25;  // zoom 2: a 50 x 50 square, image pixel i showing column i * 50 / 101
    const auto source = [](QPoint centre, int i, int j) {
        return centre - QPoint(c, c) + QPoint(i * 2 * c / 101, j * 2 * c / 101);
    };
    const QPoint centre(1030, 210);
    moveOn(second, centre);
    struct Case {
        int i, j;
        bool onAMonitor;
    };
    // Left of the seam the first monitor; right of it and above 200, nothing.
    const Case cases[] = {{0, 0, true},   {100, 0, false}, {100, 100, true},
                          {0, 100, true}, {60, 10, false}, {60, 60, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.i << "," << k.j);
        const QPoint from = source(centre, k.i, k.j);
        EXPECT_EQ(magnified(k.i, k.j),
                  k.onAMonitor ? screenRgb(from.x(), from.y()) : qRgb(255, 255, 255));
    }
}

// One copy of the desktop: once the windows have painted their monitors the grab goes, and
// the end gives back the rest.
TEST_F(Monitors, KeepsOneCopyAndGivesItBackAtTheEnd) {
    start();
    const picking::FrozenSurface& frozen = probe().picking().surface();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frozen.ownedBytes() == 0; }, 5000))
        << "still holding " << frozen.ownedBytes() << " bytes of the grab";
    EXPECT_TRUE(frozen.borrowedFrom(&form()));
    QWidget* second = surfaceOver(kSecond);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(frozen.borrowedFrom(second));
    moveOn(second, {1500, 500});
    EXPECT_EQ(shownHtml(), screenHtml(1500, 500)) << "read from the window's own pixels";
    moveTo(onScreen({100, 100}));
    EXPECT_EQ(shownHtml(), screenHtml(100, 100));

    key(Qt::Key_Escape);
    EXPECT_TRUE(frozen.isNull());
    EXPECT_EQ(frozen.ownedBytes(), 0);
}

// A monitor that changes while picking (here its size, as the toolkit reports it) ends
// picking as Escape does: the colour from before, the window back, no surface left.
TEST_F(Monitors, AMonitorChangingWhilePickingEndsItAsEscapeWould) {
    int n = 0;
    for (QScreen* changed : QGuiApplication::screens()) {
        SCOPED_TRACE(changed->name().toStdString());
        const QString before = shownHtml();
        start();
        QWidget* second = surfaceOver(kSecond);
        ASSERT_NE(second, nullptr);
        moveOn(second, {1500 + 10 * n++, 500});
        ASSERT_NE(shownHtml(), before);
        emit changed->geometryChanged(changed->geometry());
        EXPECT_EQ(form().geometry(), normal_);
        EXPECT_EQ(shownHtml(), before);
        EXPECT_TRUE(normalSettings());
        flushPainting();
        EXPECT_TRUE(surfaces().empty());
    }
}

// The About box stands in the middle of the main window's monitor, never on the seam.
TEST_F(Monitors, TheAboutBoxOpensInTheMiddleOfTheWindowsMonitor) {
    for (QPoint place : {QPoint(651, 35), QPoint(1300, 300)}) {
        placeAt(place);
        const QRect monitor = form().screen()->geometry();
        SCOPED_TRACE(form().screen()->name().toStdString());
        QRect boxAt;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<TAboutForm*>(w);
                if (box == nullptr) continue;
                boxAt = box->geometry();
                box->done(QDialog::Accepted);
            }
        });
        QWidget* about = control("bAbout");
        QTest::mouseClick(about, Qt::LeftButton, {}, about->rect().center());
        ASSERT_FALSE(boxAt.isNull());
        EXPECT_EQ(boxAt.topLeft(), QPoint(monitor.x() + (monitor.width() - boxAt.width()) / 2,
                                          monitor.y() + (monitor.height() - boxAt.height()) / 2));
    }
}
