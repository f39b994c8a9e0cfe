#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "widgets/Frame3D.h"

using namespace huesnap;

namespace {

const QColor kTop(255, 0, 0);
const QColor kBottom(0, 0, 255);
const QColor kFill(0, 255, 0);

// '.' untouched, 'T' top colour, 'B' bottom colour, 'f' fill.
std::vector<std::string> rows(const QImage& img) {
    std::vector<std::string> out;
    for (int y = 0; y < img.height(); ++y) {
        std::string row;
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y) | 0xFF000000u;
            row += p == kTop.rgb() ? 'T' : p == kBottom.rgb() ? 'B' : p == kFill.rgb() ? 'f' : '.';
        }
        out.push_back(row);
    }
    return out;
}

QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

}  // namespace

TEST(Frame3D, RingsFromTheOuterEdgeInward) {
    struct Case {
        FrameRect rect;
        long long rings;
        std::vector<std::string> expected;
        FrameRect after;
    };
    const Case cases[] = {
        {{0, 0, 6, 5}, 1, {"TTTTTB", "T....B", "T....B", "T....B", "BBBBBB"}, {1, 1, 5, 4}},
        {{0, 0, 6, 5}, 2, {"TTTTTB", "TTTTBB", "TT..BB", "TBBBBB", "BBBBBB"}, {2, 2, 4, 3}},
        {{1, 1, 6, 5}, 1, {"......", ".TTTTB", ".T...B", ".T...B", ".BBBBB"}, {2, 2, 5, 4}},
        // Rings that meet in the middle: the later bottom colour wins there.
        {{0, 0, 4, 3}, 2, {"TTTB", "TBBB", "BBBB"}, {2, 2, 2, 1}},
        // One pixel: the bottom colour, drawn last, covers it.
        {{0, 0, 1, 1}, 1, {"B"}, {1, 1, 0, 0}},
        {{0, 0, 3, 3}, 0, {"...", "...", "..."}, {0, 0, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rect.left << "," << c.rect.top << " rings " << c.rings);
        QImage img =
            blank(static_cast<int>(c.expected[0].size()), static_cast<int>(c.expected.size()));
        FrameRect r = c.rect;
        {
            QPainter p(&img);
            Frame3D(p, r, kTop, kBottom, c.rings);
        }
        EXPECT_EQ(rows(img), c.expected);
        EXPECT_EQ(r, c.after);
    }
}

TEST(Frame3D, SecondCallDrawsJustInsideTheFirst) {
    QImage img = blank(6, 5);
    FrameRect r{0, 0, 6, 5};
    {
        QPainter p(&img);
        Frame3D(p, r, kTop, kBottom, 1);
        Frame3D(p, r, kBottom, kTop, 1);
    }
    const std::vector<std::string> expected = {"TTTTTB", "TBBBTB", "TB..TB", "TTTTTB", "BBBBBB"};
    EXPECT_EQ(rows(img), expected);
}

TEST(Frame3D, RingsPastTheMiddleTurnInsideOut) {
    // Rings 2 and 3 of a 4 x 3 rectangle run backwards across it; from ring 4 on nothing
    // falls inside the image, so a huge count draws the same and still returns.
    const std::vector<std::string> expected = {"BTTT", "BBTT", "BBTT"};
    for (long long rings : {4LL, 5LL, 4'000'000'000LL}) {
        SCOPED_TRACE(rings);
        QImage img = blank(4, 3);
        FrameRect r{0, 0, 4, 3};
        {
            QPainter p(&img);
            Frame3D(p, r, kTop, kBottom, rings);
        }
        EXPECT_EQ(rows(img), expected);
        if (rings < 100) {
            const int n = static_cast<int>(rings);
            EXPECT_EQ(r, (FrameRect{n, n, 4 - n, 3 - n}));
        }
    }
}

TEST(OutlinedRectangle, OutlineOnTheOuterPixelsAndFilledInside) {
    struct Case {
        FrameRect rect;
        long long pen;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{1, 1, 6, 5}, 1, {"......", ".TTTTT", ".TfffT", ".TfffT", ".TTTTT"}},
        {{0, 0, 3, 2}, 1, {"TTT", "TTT"}},
        // A zero-width pen draws one pixel wide, like the thinnest pen.
        {{0, 0, 4, 3}, 0, {"TTTT", "TffT", "TTTT"}},
        // Two wide: the extra pixel inside.
        {{0, 0, 6, 6}, 2, {"TTTTTT", "TTTTTT", "TTffTT", "TTffTT", "TTTTTT", "TTTTTT"}},
        // Three wide: centred on the outline, one pixel outside (cut off here).
        {{1, 1, 8, 8},
         3,
         {"TTTTTTTTT", "TTTTTTTTT", "TTTTTTTTT", "TTTfffTTT", "TTTfffTTT", "TTTfffTTT", "TTTTTTTTT",
          "TTTTTTTTT", "TTTTTTTTT"}},
        {{2, 2, 2, 4}, 1, {"....", "....", "....", "...."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pen " << c.pen);
        QImage img =
            blank(static_cast<int>(c.expected[0].size()), static_cast<int>(c.expected.size()));
        {
            QPainter p(&img);
            OutlinedRectangle(p, c.rect, kTop, c.pen, kFill);
        }
        EXPECT_EQ(rows(img), c.expected);
    }
}
