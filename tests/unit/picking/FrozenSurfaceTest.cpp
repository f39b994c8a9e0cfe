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
