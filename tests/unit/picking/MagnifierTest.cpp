#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <vector>

#include "picking/Magnifier.h"

using namespace huesnap;
using magnifier::kImageSize;

namespace {

// A source in which every pixel has a colour of its own.
QRgb uniqueColor(int x, int y) { return qRgb(x & 0xFF, y & 0xFF, (x >> 8) + 16 * (y >> 8)); }

QImage uniqueImage(int width, int height, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, uniqueColor(x, y));
    }
    return image.convertToFormat(format);
}

// How many image pixels each source index of the 2c square takes.
std::vector<int> blockSizes(int c) {
    std::vector<int> sizes(static_cast<std::size_t>(2 * c), 0);
    for (int i = 0; i < kImageSize; ++i)
        ++sizes.at(static_cast<std::size_t>(magnifier::sourceIndex(i, c)));
    return sizes;
}

}  // namespace

TEST(MagnifierRadius, AllFactors) {
    // factor -> c: 50 / factor to the nearest integer, halves (4 and 20) to the even one.
    const int expected[21] = {0, 50, 25, 17, 12, 10, 8, 7, 6, 6, 5, 5, 4, 4, 4, 3, 3, 3, 3, 3, 2};
    for (int factor = magnifier::kMinFactor; factor <= magnifier::kMaxFactor; ++factor) {
        EXPECT_EQ(magnifier::radius(factor), expected[factor]) << "factor " << factor;
    }
}

TEST(MagnifierMapping, EverySourcePixelInOrderInBlocksOfNearlyEqualSize) {
    for (int factor = magnifier::kMinFactor; factor <= magnifier::kMaxFactor; ++factor) {
        const int c = magnifier::radius(factor);
        SCOPED_TRACE(testing::Message() << "factor " << factor << ", c " << c);
        EXPECT_EQ(magnifier::sourceIndex(0, c), 0);
        EXPECT_EQ(magnifier::sourceIndex(kImageSize - 1, c), 2 * c - 1);
        for (int i = 1; i < kImageSize; ++i) {
            const int step = magnifier::sourceIndex(i, c) - magnifier::sourceIndex(i - 1, c);
            ASSERT_TRUE(step == 0 || step == 1) << "image index " << i;
        }
        const int small = kImageSize / (2 * c);
        for (int size : blockSizes(c)) {
            EXPECT_TRUE(size == small || size == small + 1) << "block of " << size;
        }
        // The pointer's pixel, offset c of the square, lies under the crosshair's crossing.
        EXPECT_EQ(magnifier::sourceIndex(51, c), c);
    }
}

TEST(MagnifierMapping, FactorOneRepeatsExactlyOneRowAndColumn) {
    const std::vector<int> sizes = blockSizes(magnifier::radius(1));
    std::map<int, int> histogram;
    for (int size : sizes) ++histogram[size];
    EXPECT_EQ(histogram, (std::map<int, int>{{1, 99}, {2, 1}}));
}

TEST(MagnifierMapping, FactorTwentyShowsBlocksOf25Or26) {
    const std::vector<int> sizes = blockSizes(magnifier::radius(20));
    ASSERT_EQ(sizes.size(), 4u);
    int total = 0;
    for (int size : sizes) {
        EXPECT_TRUE(size == 25 || size == 26) << size;
        total += size;
    }
    EXPECT_EQ(total, kImageSize);
}

TEST(Magnify, CopiesTheSquareAroundTheCentre) {
    struct Case {
        const char* name;
        QImage::Format format;
        int factor;
        QPoint centre;
    };
    const Case cases[] = {
        {"factor 2", QImage::Format_RGB32, 2, {300, 200}},
        {"factor 1", QImage::Format_RGB32, 1, {300, 200}},
        {"factor 20", QImage::Format_RGB32, 20, {301, 199}},
        {"other pixel format", QImage::Format_RGB888, 3, {123, 77}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QImage source = uniqueImage(640, 480, k.format);
        const int c = magnifier::radius(k.factor);
        QImage dest;
        magnifier::magnify(source, k.centre, c, dest);
        ASSERT_EQ(dest.size(), QSize(kImageSize, kImageSize));
        ASSERT_EQ(dest.format(), QImage::Format_RGB32);
        EXPECT_EQ(dest.pixel(51, 51), uniqueColor(k.centre.x(), k.centre.y()));
        for (int j = 0; j < kImageSize; j += 7) {
            for (int i = 0; i < kImageSize; i += 5) {
                const int sx = k.centre.x() - c + magnifier::sourceIndex(i, c);
                const int sy = k.centre.y() - c + magnifier::sourceIndex(j, c);
                ASSERT_EQ(dest.pixel(i, j), uniqueColor(sx, sy)) << i << "," << j;
            }
        }
    }
}

TEST(Magnify, OutsideTheSourceIsBlack) {
    const QImage source = uniqueImage(100, 80);
    QImage dest;
    magnifier::magnify(source, {0, 79}, magnifier::radius(2), dest);  // c = 25
    EXPECT_EQ(dest.pixel(0, 0), qRgb(0, 0, 0));      // left of and above the source
    EXPECT_EQ(dest.pixel(100, 100), qRgb(0, 0, 0));  // below it
    EXPECT_EQ(dest.pixel(51, 51), uniqueColor(0, 79));
    EXPECT_EQ(dest.pixel(51, 0), uniqueColor(0, 54));

    magnifier::magnify(QImage(), {10, 10}, 25, dest);
    EXPECT_EQ(dest.pixel(51, 51), qRgb(0, 0, 0));
}

TEST(Magnify, ReplacesADestinationOfTheWrongKind) {
    QImage dest(10, 10, QImage::Format_ARGB32);
    magnifier::magnify(uniqueImage(200, 200), {100, 100}, 5, dest);
    EXPECT_EQ(dest.size(), QSize(kImageSize, kImageSize));
    EXPECT_EQ(dest.format(), QImage::Format_RGB32);
}
