#include <gtest/gtest.h>

#include "widgets/ButtonSkin.h"

using namespace huesnap;

namespace {

QRgb rowBlue(int row) {
    switch (row) {
        case 2:
            return qRgb(15, 111, 175);
        case 3:
            return qRgb(15, 112, 176);
        case 4:
            return qRgb(15, 112, 191);
        case 5:
            return qRgb(15, 127, 191);
        case 6:
            return qRgb(15, 127, 192);
        case 7:
            return qRgb(15, 128, 207);
        case 14:
            return qRgb(16, 128, 207);
        case 15:
            return qRgb(16, 127, 192);
        case 16:
            return qRgb(15, 127, 192);
        case 17:
            return qRgb(15, 112, 191);
        case 18:
            return qRgb(15, 112, 176);
        case 19:
            return qRgb(15, 111, 175);
        case 20:
            return qRgb(15, 111, 160);
        default:
            return qRgb(16, 128, 208);  // rows 8 to 13
    }
}

}  // namespace

TEST(ButtonSkin, EveryPixel) {
    const QImage skin = buttonSkin();
    ASSERT_EQ(skin.size(), QSize(94, 23));
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 94; ++x) {
            QRgb expected;
            if (x == 0 || x == 93 || y == 0 || y == 22)
                expected = qRgb(255, 0, 255);
            else if (x == 1 || x == 92 || y == 1 || y == 21)
                expected = qRgb(0, 0, 0);
            else
                expected = rowBlue(y);
            ASSERT_EQ(skin.pixel(x, y) | 0xFF000000u, expected) << "at " << x << "," << y;
        }
    }
}
