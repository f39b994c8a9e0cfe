#include <gtest/gtest.h>

#include "platform/DevicePixels.h"

namespace huesnap::platform {
namespace {

// Every pixel its own colour: red and green count columns and rows.
QImage numbered(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x, y, 0));
    }
    return image;
}

struct Pixel {
    QPoint at;      // in the screen part
    QPoint source;  // in the picture
};

TEST(ScreenPart, TakesThePicturesPixelUnderEachDevicePixelsCentre) {
    struct Case {
        const char* what;
        QSize picture;
        QRect desktop, screen;
        QSize expectedSize;
        std::vector<Pixel> pixels;
    };
    const Case cases[] = {
        {"same size",
         {40, 30},
         {0, 0, 40, 30},
         {0, 0, 40, 30},
         {40, 30},
         {{{0, 0}, {0, 0}}, {{39, 29}, {39, 29}}, {{17, 3}, {17, 3}}}},
        {"scale 2",
         {80, 60},
         {0, 0, 40, 30},
         {0, 0, 40, 30},
         {40, 30},
         {{{0, 0}, {1, 1}}, {{39, 29}, {79, 59}}, {{10, 20}, {21, 41}}}},
        {"scale 1.5",
         {60, 45},
         {0, 0, 40, 30},
         {0, 0, 40, 30},
         {40, 30},
         {{{0, 0}, {0, 0}}, {{1, 1}, {2, 2}}, {{2, 3}, {3, 5}}, {{39, 29}, {59, 44}}}},
        {"right-hand screen of two",
         {80, 30},
         {0, 0, 80, 30},
         {40, 0, 40, 30},
         {40, 30},
         {{{0, 0}, {40, 0}}, {{39, 29}, {79, 29}}}},
        {"right-hand screen, scale 2",
         {160, 60},
         {0, 0, 80, 30},
         {40, 0, 40, 30},
         {40, 30},
         {{{0, 0}, {81, 1}}, {{39, 29}, {159, 59}}}},
        {"desktop not at the origin",
         {40, 30},
         {-40, 0, 80, 30},
         {0, 0, 40, 30},
         {40, 30},
         {{{0, 0}, {20, 0}}, {{39, 29}, {39, 29}}}},
        {"screen partly outside the picture",
         {40, 30},
         {0, 0, 40, 30},
         {20, 10, 40, 30},
         {20, 20},
         {{{0, 0}, {20, 10}}, {{19, 19}, {39, 29}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage picture = numbered(c.picture);
        const QImage part = screenPart(picture, c.desktop, c.screen);
        ASSERT_EQ(part.size(), c.expectedSize);
        EXPECT_EQ(part.format(), QImage::Format_RGB32);
        for (const Pixel& p : c.pixels) {
            EXPECT_EQ(part.pixel(p.at), picture.pixel(p.source))
                << p.at.x() << "," << p.at.y() << " from " << p.source.x() << "," << p.source.y();
        }
    }
}

TEST(ScreenPart, NothingWithoutAPictureOrAnOverlap) {
    EXPECT_TRUE(screenPart(QImage(), {0, 0, 4, 4}, {0, 0, 4, 4}).isNull());
    EXPECT_TRUE(screenPart(numbered({4, 4}), {0, 0, 4, 4}, {4, 0, 4, 4}).isNull());
}

TEST(ScreenPart, AnyPictureFormatComesOutAsRgb32) {
    QImage picture = numbered({8, 8}).convertToFormat(QImage::Format_RGB888);
    const QImage part = screenPart(picture, {0, 0, 8, 8}, {0, 0, 8, 8});
    EXPECT_EQ(part.format(), QImage::Format_RGB32);
    EXPECT_EQ(part.pixel(5, 6), qRgb(5, 6, 0));
}

TEST(IsAllBlack, OnlyAnImageWithNoColourAtAll) {
    QImage black(16, 9, QImage::Format_RGB32);
    black.fill(qRgb(0, 0, 0));
    EXPECT_TRUE(isAllBlack(black));
    QImage transparentBlack(16, 9, QImage::Format_ARGB32);
    transparentBlack.fill(0u);
    EXPECT_TRUE(isAllBlack(transparentBlack));
    EXPECT_FALSE(isAllBlack(QImage()));  // no image is a failure of its own, not a black one
    for (const QPoint p : {QPoint(0, 0), QPoint(15, 8)}) {
        for (const QRgb c : {qRgb(1, 0, 0), qRgb(0, 1, 0), qRgb(0, 0, 1)}) {
            QImage one = black;
            one.setPixel(p, c);
            EXPECT_FALSE(isAllBlack(one)) << p.x() << "," << p.y() << " " << std::hex << c;
        }
    }
}

}  // namespace
}  // namespace huesnap::platform
