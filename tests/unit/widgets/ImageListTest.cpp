#include <gtest/gtest.h>

#include <QPainter>

#include "widgets/MaskedImageList.h"

using namespace huesnap;

namespace {

const QRgb kKey = qRgb(255, 0, 255);
const QRgb kInk = qRgb(10, 20, 30);
const QRgb kBackdrop = qRgb(1, 2, 3);
const QColor kFace(212, 208, 200);

// 3 x 2: key colour at the bottom-left and top-right, ink elsewhere.
QImage sample() {
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(kInk);
    img.setPixel(0, 1, kKey);
    img.setPixel(2, 0, kKey);
    return img;
}

QImage drawn(const TMaskedImageList& list, int index, bool transparent, bool* ok = nullptr) {
    QImage target(5, 4, QImage::Format_RGB32);
    target.fill(kBackdrop);
    QPainter p(&target);
    const bool result = list.Draw(p, index, QPoint(1, 1), transparent, kFace);
    if (ok) *ok = result;
    return target;
}

}  // namespace

TEST(MaskedImageList, KeyColourIsTheBottomLeftPixelOfEachImage) {
    TMaskedImageList list(3, 2);
    EXPECT_EQ(list.AddMasked(sample()), 0);
    QImage other = sample();
    other.setPixel(0, 1, kInk);  // bottom-left is ink now: ink is masked, magenta is drawn
    EXPECT_EQ(list.AddMasked(other), 1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.KeyColor(0), kKey);
    EXPECT_EQ(list.KeyColor(1), kInk);
    EXPECT_TRUE(list.IsMasked(0, 2, 0));
    EXPECT_FALSE(list.IsMasked(0, 1, 0));
    EXPECT_TRUE(list.IsMasked(1, 1, 0));
    EXPECT_FALSE(list.IsMasked(1, 2, 0));
}

TEST(MaskedImageList, DrawsThroughTheMaskOrWithTheBackgroundColour) {
    TMaskedImageList list(3, 2);
    list.AddMasked(sample());
    const QImage through = drawn(list, 0, true);
    const QImage filled = drawn(list, 0, false);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const bool inImage = x >= 1 && x <= 3 && y >= 1 && y <= 2;
            const bool key = (x == 1 && y == 2) || (x == 3 && y == 1);
            const QRgb t = through.pixel(x, y) | 0xFF000000u;
            const QRgb f = filled.pixel(x, y) | 0xFF000000u;
            if (!inImage) {
                EXPECT_EQ(t, kBackdrop);
                EXPECT_EQ(f, kBackdrop);
            } else if (key) {
                EXPECT_EQ(t, kBackdrop);
                EXPECT_EQ(f, kFace.rgb());
            } else {
                EXPECT_EQ(t, kInk);
                EXPECT_EQ(f, kInk);
            }
        }
    }
}

TEST(MaskedImageList, RejectsOtherSizesAndIndexesOutsideTheList) {
    TMaskedImageList list(3, 2);
    EXPECT_EQ(list.AddMasked(QImage(4, 2, QImage::Format_RGB32)), -1);
    EXPECT_EQ(list.AddMasked(QImage()), -1);
    EXPECT_EQ(list.Count(), 0);
    list.AddMasked(sample());
    for (int index : {-1, 1, 7}) {
        bool ok = true;
        const QImage img = drawn(list, index, false, &ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(img.pixel(2, 2) | 0xFF000000u, kBackdrop);
    }
}

TEST(MaskedImageList, ChangingTheSizeEmptiesIt) {
    TMaskedImageList list(3, 2);
    list.AddMasked(sample());
    list.SetSize(3, 2);
    EXPECT_EQ(list.Count(), 0);
    list.AddMasked(sample());
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    list.SetSize(6, 1);
    EXPECT_EQ(list.Width(), 6);
    EXPECT_EQ(list.Height(), 1);
}
