// Run with the toolkit scaling by 2 and by 1.5 (see CMakeLists.txt): every logical pixel
// then covers several device pixels, and only the platform's exact pointer position says
// which of them is under the hot spot.
#include <QApplication>
#include <QMouseEvent>
#include <cmath>

#include "PickingFixture.h"

using namespace huesnap;
using huesnap::testing::flushPainting;
using huesnap::testing::PickingFixture;
using huesnap::testing::screenHtml;
using huesnap::testing::screenRgb;

class HiDpiPicking : public PickingFixture {
protected:
    void SetUp() override {
        PickingFixture::SetUp();
        ASSERT_GT(form().devicePixelRatioF(), 1.0) << "run this test with QT_SCALE_FACTOR set";
    }
    qreal dpr() { return form().devicePixelRatioF(); }
    // The logical position the toolkit reports for a device position: rounded.
    QPoint reportedFor(QPoint device) {
        return {qRound(device.x() / dpr()), qRound(device.y() / dpr())};
    }
    void moveDevice(QPoint device) {
        pointer_->position = device;
        moveTo(onScreen(reportedFor(device)));
    }
    QString shownHtml() { return control<TEdit>("cHTML")->text(); }
};

TEST_F(HiDpiPicking, ReadsTheDevicePixelUnderTheHotSpot) {
    key(Qt::Key_F5);
    // Neighbours share a logical position; the test toolkit drops a move to the position it
    // had last, so they are not next to each other here.
    const QPoint devices[] = {{301, 201}, {303, 205}, {302, 202}, {1001, 777}, {1301, 1001}};
    for (QPoint d : devices) {
        SCOPED_TRACE(::testing::Message() << d.x() << "," << d.y());
        moveDevice(d);
        EXPECT_EQ(probe().pickPosition(), onScreen(reportedFor(d)));
        EXPECT_EQ(shownHtml(), screenHtml(d.x(), d.y()));
        EXPECT_EQ(control<TImage>("imgZoom")->canvas().pixel(51, 51), screenRgb(d.x(), d.y()));
    }
}

// The device column and row just outside the panel's left and top edges are reported at the
// panel's own first logical column and row, so the panel gets those moves; they are still
// surface, and read. Inside the panel nothing is read: the readout keeps what it showed.
TEST_F(HiDpiPicking, ReadsTheDevicePixelsJustOutsideThePanel) {
    key(Qt::Key_F5);
    const QPoint panel = control("OwnForm")->mapToGlobal(QPoint(0, 0));
    const QPoint edge(qRound(panel.x() * dpr()), qRound(panel.y() * dpr()));
    struct Case {
        const char* name;
        QPoint device;
        bool read;
    };
    const Case cases[] = {
        {"left of the panel", edge + QPoint(-1, 100), true},
        {"above it", edge + QPoint(60, -1), true},
        {"at its corner, outside", edge - QPoint(1, 1), true},
        {"its own first column", edge + QPoint(0, 120), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QString before = shownHtml();
        moveDevice(k.device);
        ASSERT_EQ(form().childAt(onScreen(reportedFor(k.device))), control("OwnForm"))
            << "the toolkit gives the move to the panel";
        EXPECT_EQ(shownHtml(), k.read ? screenHtml(k.device.x(), k.device.y()) : before);
        if (k.read) {
            EXPECT_EQ(control<TImage>("imgZoom")->canvas().pixel(51, 51),
                      screenRgb(k.device.x(), k.device.y()));
        }
    }
}

TEST_F(HiDpiPicking, RoundsWhenThePlatformCannotSayOrThePointerHasMovedOn) {
    key(Qt::Key_F5);
    struct Case {
        const char* name;
        std::optional<QPoint> platform;
    };
    const Case cases[] = {
        {"no exact position", std::nullopt},
        {"pointer far away", QPoint(900, 700)},
        {"pointer one logical pixel on", std::nullopt},  // filled in below
    };
    const QPoint logical(201, 151);
    const QPoint rounded(qRound(logical.x() * dpr()), qRound(logical.y() * dpr()));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        pointer_->position = k.platform;
        if (std::string(k.name) == "pointer one logical pixel on") {
            pointer_->position = QPoint(qRound((logical.x() + 1) * dpr()), rounded.y());
        }
        moveTo(onScreen(logical + QPoint(0, 5)));  // somewhere else first
        moveTo(onScreen(logical));
        EXPECT_EQ(shownHtml(), screenHtml(rounded.x(), rounded.y()));
    }
}

TEST_F(HiDpiPicking, TheMagnifierEnlargesDevicePixels) {
    for (int n = 0; n < 18; ++n) click(at(control("UpDown1"), QPoint(6, 2)));
    ASSERT_EQ(probe().zoom(), 20);  // c = 2: a 4 x 4 square of device pixels
    key(Qt::Key_F5);
    moveDevice({301, 201});
    const QImage& picture = control<TImage>("imgZoom")->canvas();
    EXPECT_EQ(picture.pixel(0, 0), screenRgb(299, 199));
    EXPECT_EQ(picture.pixel(50, 50), screenRgb(300, 200));
    EXPECT_EQ(picture.pixel(51, 51), screenRgb(301, 201));
    EXPECT_EQ(picture.pixel(100, 100), screenRgb(302, 202));
}

TEST_F(HiDpiPicking, TheWindowShowsTheFrozenScreenPixelForPixel) {
    key(Qt::Key_F5);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QImage shown = form().grab().toImage();
    ASSERT_EQ(shown.size(), screen_->next.image.size());
    for (QPoint d : {QPoint(0, 0), QPoint(301, 201), QPoint(302, 203), QPoint(1001, 1079),
                     QPoint(1919, 1079)}) {
        EXPECT_EQ(shown.pixel(d), screenRgb(d.x(), d.y())) << d.x() << "," << d.y();
    }
}

// The screen's last device pixels are reported as the logical position just past the
// window's edge; a release there is still inside it, and ends picking.
TEST_F(HiDpiPicking, AReleaseOnTheLastDevicePixelEndsPicking) {
    key(Qt::Key_F5);
    const QPoint surface = onScreen({300, 300});
    moveTo(surface);
    QTest::mousePress(window(), Qt::LeftButton, {}, surface);
    const QPoint last(qRound(form().width() * dpr()) - 1, qRound(form().height() * dpr()) - 1);
    pointer_->position = last;
    const QPointF reported = reportedFor(last);
    // At a ratio of 2 this is past the edge; at 1.5 it depends on the screen's size.
    if (dpr() == 2.0) {
        ASSERT_FALSE(form().rect().contains(reported.toPoint()));
    }
    QMouseEvent release(QEvent::MouseButtonRelease, reported, form().mapToGlobal(reported),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&form(), &release);
    EXPECT_TRUE(normalSettings());
}

// Scaled up, the magnifier's 101 pixels cover more device pixels than that, and the position
// a control gets is rounded to a logical pixel. A click takes the pixel the window shows
// under the pointer's device pixel: from the event's own position in the window, which the
// platform gives unrounded, or where the platform places the pointer and the window exactly
// (under wine the events' positions are a device pixel off at times). At factor 1 almost
// every picture pixel has a colour of its own.
TEST_F(HiDpiPicking, AMagnifierClickTakesThePixelShownUnderThePointer) {
    click(at(control("UpDown1"), QPoint(6, 10)));
    ASSERT_EQ(probe().zoom(), 1);
    key(Qt::Key_F5);
    moveDevice({601, 401});
    click(onScreen(reportedFor({601, 401})));  // picking ends; the picture stays
    ASSERT_TRUE(normalSettings());
    flushPainting();
    const QImage shown = form().grab().toImage();
    auto* zoom = control<TImage>("imgZoom");
    const QPoint corner = at(zoom, QPoint(0, 0)) * dpr();  // device pixels of the window
    // A square clear of the crosshair, where picture pixels meet at every ratio, and the
    // last device pixels of the picture.
    std::vector<QPoint> devices;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) devices.push_back(corner + QPoint(20 + x, 24 + y));
    }
    const int side = qFloor(101 * dpr());
    devices.push_back(corner + QPoint(side - 1, side - 1));
    devices.push_back(corner + QPoint(0, side - 1));
    const QPoint windowOrigin(1000, 50);  // of the fake platform's desktop
    struct Case {
        const char* name;
        QPoint eventOffset;  // how far off the event's own position is, in device pixels
        bool platformPlaces;
    };
    const Case cases[] = {
        {"the event's position", {0, 0}, false},
        {"the platform's, the event's a pixel off", {1, 1}, true},
        {"the platform's, the event's a pixel off the other way", {-1, 0}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        pointer_->windowOrigin =
            k.platformPlaces ? std::optional<QPoint>(windowOrigin) : std::nullopt;
        int picked = 0;
        for (QPoint d : devices) {
            SCOPED_TRACE(::testing::Message() << "device " << d.x() << "," << d.y());
            pointer_->position = windowOrigin + d;
            const QPointF inWindow = QPointF(d + k.eventOffset) / dpr();
            const QPoint rounded = inWindow.toPoint();
            if (form().childAt(rounded) != zoom) continue;  // the frame's, not the picture's
            const QPointF global = form().mapToGlobal(inWindow);
            const QPoint local = zoom->mapFrom(&form(), rounded);
            for (QEvent::Type type :
                 {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                const bool move = type == QEvent::MouseMove;
                QMouseEvent e(type, local, inWindow, global, move ? Qt::NoButton : Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
                QApplication::sendEvent(zoom, &e);
            }
            EXPECT_EQ(shownHtml(), QColor(shown.pixel(d)).name(QColor::HexRgb).toUpper());
            ++picked;
        }
        EXPECT_GT(picked, 70);
    }
}
