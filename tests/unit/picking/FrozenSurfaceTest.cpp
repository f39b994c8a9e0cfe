#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "picking/FrozenSurface.h"

using namespace huesnap;
using picking::FrozenSurface;

namespace {

QRgb uniqueColor(int x, int y) { return qRgb(x & 0xFF, y & 0xFF, (x >> 8) + 16 * (y >> 8)); }

platform::ScreenImage shot(QSize size, QPoint deviceOrigin,
                           QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, uniqueColor(x, y));
    }
    return {image.convertToFormat(format), deviceOrigin};
}

}  // namespace

TEST(FrozenSurface, KeepsTheShotAsRgb32AndReadsItsPixels) {
    FrozenSurface surface;
    EXPECT_TRUE(surface.isNull());
    EXPECT_EQ(surface.colorAt({0, 0}), kFailedColor);

    surface.freeze(shot({64, 48}, {0, 0}, QImage::Format_RGB888), {0, 0}, 1.0);
    EXPECT_EQ(surface.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(surface.colorAt({10, 20}), makeColor(10, 20, 0));
    EXPECT_EQ(surface.colorAt({63, 47}), makeColor(63, 47, 0));
    for (QPoint outside : {QPoint(-1, 0), QPoint(0, -1), QPoint(64, 0), QPoint(0, 48)}) {
        EXPECT_EQ(surface.colorAt(outside), kFailedColor) << outside.x() << "," << outside.y();
    }
    surface.clear();
    EXPECT_TRUE(surface.isNull());
}

TEST(FrozenSurface, MapsLogicalDesktopPositionsToDevicePixels) {
    struct Case {
        const char* name;
        qreal dpr;
        QPoint screenOrigin;  // logical, which Qt keeps equal to the device origin
        QPoint global;        // logical desktop position
        QPoint pixel;         // the device pixel of the desktop expected for it
    };
    const Case cases[] = {
        {"ratio 1", 1.0, {0, 0}, {300, 200}, {300, 200}},
        {"ratio 1, second screen", 1.0, {1920, 100}, {2000, 150}, {2000, 150}},
        {"ratio 2", 2.0, {0, 0}, {151, 101}, {302, 202}},
        {"ratio 2, second screen", 2.0, {1920, 0}, {1930, 5}, {1940, 10}},
        {"ratio 1.5 rounds", 1.5, {0, 0}, {201, 133}, {302, 200}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FrozenSurface surface;
        surface.freeze(shot({400, 300}, k.screenOrigin), k.screenOrigin, k.dpr);
        EXPECT_EQ(surface.pixelOfLogical(k.global), k.pixel);
    }
}

TEST(FrozenSurface, ExactDevicePositionsAgreeOnlyWithTheirOwnLogicalPixel) {
    struct Case {
        const char* name;
        qreal dpr;
        QPoint origin;
        QPoint device;
        QPoint global;
        bool agrees;
    };
    const Case cases[] = {
        // Qt reports device 301 at ratio 2 as logical 151 (150.5 rounded up), 302 as 151.
        {"odd device pixel", 2.0, {0, 0}, {301, 201}, {151, 101}, true},
        {"even device pixel", 2.0, {0, 0}, {302, 202}, {151, 101}, true},
        {"pointer moved on", 2.0, {0, 0}, {310, 202}, {151, 101}, false},
        {"one logical pixel off", 2.0, {0, 0}, {304, 202}, {151, 101}, false},
        {"ratio 1.5", 1.5, {0, 0}, {301, 200}, {201, 133}, true},
        {"second screen", 2.0, {1920, 0}, {1941, 11}, {1931, 6}, true},
        {"second screen, off by the origin", 2.0, {1920, 0}, {1941, 11}, {970, 6}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FrozenSurface surface;
        surface.freeze(shot({400, 300}, k.origin), k.origin, k.dpr);
        EXPECT_EQ(surface.agrees(k.device, k.global), k.agrees);
    }
}

// The part of the window that is repainted gets the frozen pixels one for one, wherever
// the window stands on the screen.
TEST(FrozenSurface, PaintsTheExposedPartPixelForPixel) {
    struct Case {
        const char* name;
        qreal dpr;
        QPoint windowOrigin;
        QRect exposed;
    };
    const Case cases[] = {
        {"maximised, ratio 1", 1.0, {0, 0}, {0, 0, 200, 150}},
        {"restored window, ratio 1", 1.0, {40, 30}, {0, 0, 60, 20}},
        {"maximised, ratio 2", 2.0, {0, 0}, {10, 10, 50, 40}},
        {"restored window, ratio 2", 2.0, {40, 30}, {0, 0, 60, 20}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FrozenSurface surface;
        surface.freeze(shot({400, 300}, {0, 0}), {0, 0}, k.dpr);
        const QSize deviceSize(qRound(200 * k.dpr), qRound(150 * k.dpr));
        QImage target(deviceSize, QImage::Format_RGB32);
        target.setDevicePixelRatio(k.dpr);
        target.fill(Qt::magenta);
        {
            QPainter p(&target);
            surface.paint(p, k.exposed, k.windowOrigin);
        }
        const QPoint offset = surface.pixelOfLogical(k.windowOrigin);
        const QRect deviceExposed(k.exposed.topLeft() * k.dpr, k.exposed.size() * k.dpr);
        for (int y = 0; y < deviceSize.height(); y += 3) {
            for (int x = 0; x < deviceSize.width(); x += 3) {
                const QRgb want = deviceExposed.contains(x, y)
                                      ? uniqueColor(x + offset.x(), y + offset.y())
                                      : QColor(Qt::magenta).rgb();
                ASSERT_EQ(target.pixel(x, y), want) << x << "," << y;
            }
        }
    }
}

// --- Several monitors -------------------------------------------------------------------

namespace {

// A at scale 1, 1920 x 1080 at 0, 0; B at scale 2, 1280 x 1024 device pixels right of it
// (640 x 512 logical): the desktop's bounding box holds a strip below B that is on neither.
std::vector<picking::Monitor> twoMonitors() {
    return {{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1.0},
            {{1920, 0, 640, 512}, {1920, 0, 1280, 1024}, 2.0}};
}

FrozenSurface frozenDesktop() {
    FrozenSurface surface;
    surface.freeze(shot({3200, 1080}, {0, 0}), twoMonitors());
    return surface;
}

// A window's own pixels over `device`, all of one colour, so that a read shows whose it was.
QImage windowPixels(const QRect& device, QRgb color) {
    QImage image(device.size(), QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TColor colorOf(QRgb rgb) {
    return makeColor(static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
                     static_cast<std::uint8_t>(qBlue(rgb)));
}

}  // namespace

TEST(FrozenSurface, EachMonitorMapsAtItsOwnScale) {
    const FrozenSurface surface = frozenDesktop();
    EXPECT_TRUE(surface.scaled());
    struct Case {
        const char* name;
        QPoint global;
        QPoint pixel;
    };
    const Case cases[] = {
        {"A", {100, 200}, {100, 200}},
        {"A's last pixel", {1919, 1079}, {1919, 1079}},
        {"B's corner", {1920, 0}, {1920, 0}},
        {"B", {2000, 100}, {2080, 200}},
        {"B's last logical pixel", {2559, 511}, {3198, 1022}},
        {"just past B's edge, onto B's scale", {2560, 300}, {3200, 600}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(surface.pixelOfLogical(k.global), k.pixel);
    }
    // Qt reports B's last device pixel as the logical position just past its edge.
    EXPECT_TRUE(surface.agrees({3199, 1023}, {2560, 512}));
    EXPECT_TRUE(surface.agrees({1921, 1}, {1921, 1}));
    EXPECT_FALSE(surface.agrees({1924, 1}, {1921, 1}));
    EXPECT_TRUE(surface.agrees({1919, 500}, {1919, 500}));
}

TEST(FrozenSurface, ReadsFailOffEveryMonitor) {
    const FrozenSurface surface = frozenDesktop();
    struct Case {
        QPoint pixel;
        bool onAMonitor;
    };
    const Case cases[] = {{{1919, 1079}, true},  {{1920, 1023}, true},  {{3199, 0}, true},
                          {{1920, 1024}, false}, {{3000, 1079}, false}, {{3200, 0}, false},
                          {{-1, 0}, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.pixel.x() << "," << k.pixel.y());
        EXPECT_EQ(surface.onMonitor(k.pixel), k.onAMonitor);
        EXPECT_EQ(surface.colorAt(k.pixel),
                  k.onAMonitor ? colorOf(uniqueColor(k.pixel.x(), k.pixel.y())) : kFailedColor);
    }
}

// One copy: each window's pixels are read where they lie, and the grab goes once they hold
// every monitor; before a window lets them go they are copied.
TEST(FrozenSurface, TheGrabGoesOnceTheWindowsHoldEveryMonitor) {
    FrozenSurface surface = frozenDesktop();
    const qsizetype grab = 3200 * 1080 * 4;
    EXPECT_EQ(surface.ownedBytes(), grab);
    const QRect a(0, 0, 1920, 1080), b(1920, 0, 1280, 1024);
    const QImage onA = windowPixels(a, qRgb(1, 2, 3));
    const QImage onB = windowPixels(b, qRgb(4, 5, 6));
    const int lenderA = 0, lenderB = 0;

    EXPECT_FALSE(surface.borrow({0, 0, 3300, 1080}, windowPixels({0, 0, 3300, 1080}, 0), &lenderA))
        << "beyond the grab";
    EXPECT_FALSE(surface.borrow(a, windowPixels({0, 0, 10, 10}, 0), &lenderA)) << "wrong size";
    ASSERT_TRUE(surface.borrow(a, onA, &lenderA));
    EXPECT_EQ(surface.ownedBytes(), grab) << "B is still read from the grab";
    EXPECT_EQ(surface.colorAt({100, 100}), makeColor(1, 2, 3));
    EXPECT_EQ(surface.colorAt({2000, 100}), colorOf(uniqueColor(2000, 100)));
    EXPECT_FALSE(surface.borrow(a, onA, &lenderB)) << "A is lent already";

    ASSERT_TRUE(surface.borrow(b, onB, &lenderB));
    EXPECT_EQ(surface.ownedBytes(), 0);
    EXPECT_EQ(surface.colorAt({2000, 100}), makeColor(4, 5, 6));
    EXPECT_EQ(surface.colorAt({2000, 1050}), kFailedColor);
    EXPECT_TRUE(surface.borrowedFrom(&lenderA));
    EXPECT_TRUE(surface.stillLent(&lenderA, &onA));
    const QImage replaced = onA.copy();
    EXPECT_FALSE(surface.stillLent(&lenderA, &replaced));
    EXPECT_FALSE(surface.stillLent(&lenderB, nullptr));

    surface.ownPixels();
    EXPECT_FALSE(surface.borrowed());
    EXPECT_EQ(surface.ownedBytes(), onA.sizeInBytes() + onB.sizeInBytes());
    EXPECT_EQ(surface.colorAt({100, 100}), makeColor(1, 2, 3));
    EXPECT_EQ(surface.colorAt({2000, 100}), makeColor(4, 5, 6));
}

// The magnifier's square across the seam below B's lower edge: A and B where they are, white
// where neither is, black where a monitor is but the grab is not.
TEST(FrozenSurface, TheMagnifierReadsEveryMonitorAndWhiteOffThem) {
    const FrozenSurface surface = frozenDesktop();
    constexpr int c = 25;
    const QPoint centre(1921, 1030);
    QImage dest;
    surface.magnify(centre, c, dest);
    const auto source = [&](int i, int j) {
        return centre - QPoint(c, c) + QPoint(i * 2 * c / 101, j * 2 * c / 101);
    };
    struct Case {
        int i, j;
        bool onAMonitor;
    };
    const Case cases[] = {{0, 0, true}, {100, 0, true}, {0, 100, true}, {100, 100, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.i << "," << k.j);
        const QPoint from = source(k.i, k.j);
        EXPECT_EQ(dest.pixel(k.i, k.j),
                  k.onAMonitor ? uniqueColor(from.x(), from.y()) : qRgb(255, 255, 255));
    }

    FrozenSurface partial;
    partial.freeze(shot({1920, 1080}, {0, 0}), twoMonitors());
    partial.magnify(centre, c, dest);
    EXPECT_EQ(dest.pixel(100, 0), qRgb(0, 0, 0)) << "B, which the grab lacks";
    EXPECT_EQ(dest.pixel(100, 100), qRgb(255, 255, 255));
}
