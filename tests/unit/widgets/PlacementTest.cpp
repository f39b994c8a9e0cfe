#include <gtest/gtest.h>

#include "widgets/ButtonLayout.h"

using namespace huesnap;
using A = TTextAlign;

namespace {

struct Case {
    A align;
    QSize button;
    QSize glyph;
    QSize text;
    int spacing;
    QPoint glyphAt;
    QPoint captionAt;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "align " << static_cast<int>(c.align) << " button " << c.button.width() << "x"
        << c.button.height() << " glyph " << c.glyph.width() << "x" << c.glyph.height() << " text "
        << c.text.width() << "x" << c.text.height() << " spacing " << c.spacing;
}

class Placement : public testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Placement, GlyphOppositeTheCaption) {
    const Case& c = GetParam();
    const ContentPlacement got = placeContent(c.align, c.button, c.glyph, c.text, c.spacing);
    EXPECT_EQ(got.glyph, c.glyphAt);
    EXPECT_EQ(got.caption, c.captionAt);
}

// The program's button: 96 x 25 with the 94 x 23 skin and a caption 61 x 13. Its centred
// caption starts at 48 - 30 = 18, not at (96 - 61) div 2 = 17.
INSTANTIATE_TEST_SUITE_P(
    ProgramButton, Placement,
    testing::Values(Case{A::ttaTopLeft, {96, 25}, {94, 23}, {61, 13}, 2, {1, 0}, {2, -15}},
                    Case{A::ttaTop, {96, 25}, {94, 23}, {61, 13}, 2, {1, 0}, {18, -15}},
                    Case{A::ttaTopRight, {96, 25}, {94, 23}, {61, 13}, 2, {1, 0}, {33, -15}},
                    Case{A::ttaRight, {96, 25}, {94, 23}, {61, 13}, 2, {2, 1}, {33, 6}},
                    Case{A::ttaBottomRight, {96, 25}, {94, 23}, {61, 13}, 2, {1, 2}, {33, 27}},
                    Case{A::ttaBottom, {96, 25}, {94, 23}, {61, 13}, 2, {1, 2}, {18, 27}},
                    Case{A::ttaBottomLeft, {96, 25}, {94, 23}, {61, 13}, 2, {1, 2}, {2, 27}},
                    Case{A::ttaLeft, {96, 25}, {94, 23}, {61, 13}, 2, {0, 1}, {2, 6}},
                    Case{A::ttaCenter, {96, 25}, {94, 23}, {61, 13}, 2, {1, 1}, {18, 6}}));

// A roomy button, so that every rule gives a different number.
INSTANTIATE_TEST_SUITE_P(
    RoomyButton, Placement,
    testing::Values(Case{A::ttaTopLeft, {100, 60}, {20, 16}, {30, 13}, 4, {40, 40}, {4, 23}},
                    Case{A::ttaTop, {100, 60}, {20, 16}, {30, 13}, 4, {40, 40}, {35, 23}},
                    Case{A::ttaTopRight, {100, 60}, {20, 16}, {30, 13}, 4, {40, 40}, {66, 23}},
                    Case{A::ttaRight, {100, 60}, {20, 16}, {30, 13}, 4, {4, 22}, {66, 24}},
                    Case{A::ttaBottomRight, {100, 60}, {20, 16}, {30, 13}, 4, {40, 4}, {66, 24}},
                    Case{A::ttaBottom, {100, 60}, {20, 16}, {30, 13}, 4, {40, 4}, {35, 24}},
                    Case{A::ttaBottomLeft, {100, 60}, {20, 16}, {30, 13}, 4, {40, 4}, {4, 24}},
                    Case{A::ttaLeft, {100, 60}, {20, 16}, {30, 13}, 4, {76, 22}, {4, 24}},
                    Case{A::ttaCenter, {100, 60}, {20, 16}, {30, 13}, 4, {40, 22}, {35, 24}}));

// Without a glyph the same rules place the caption; a content larger than the button gives
// negative places, halved toward zero.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Placement,
    testing::Values(Case{A::ttaCenter, {96, 25}, {0, 0}, {61, 13}, 2, {48, 12}, {18, 6}},
                    Case{A::ttaBottom, {96, 25}, {0, 0}, {61, 13}, 2, {48, 2}, {18, 4}},
                    Case{A::ttaTop, {96, 25}, {0, 0}, {61, 13}, 2, {48, 23}, {18, 8}},
                    Case{A::ttaCenter, {5, 3}, {94, 23}, {61, 13}, 2, {-44, -10}, {-28, -5}},
                    Case{A::ttaRight, {96, 25}, {94, 23}, {61, 13}, -3, {-3, 1}, {38, 6}}));
