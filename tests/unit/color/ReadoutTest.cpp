#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "color/HSL.h"
#include "color/Readout.h"

using namespace huesnap;

TEST(ByteToHex, DigitsAreUpperCase) {
    EXPECT_EQ(ByteToHex(0), "00");
    EXPECT_EQ(ByteToHex(16), "10");
    EXPECT_EQ(ByteToHex(255), "FF");
    EXPECT_EQ(ByteToHex(0xAB), "AB");
}

// Hue, saturation and lightness texts, several of which differ when the arithmetic is done in
// plain doubles or with a different halfway rule.
TEST(ColorReadout, WorkedValues) {
    struct Row {
        int r, g, b;
        const char* h;
        const char* s;
        const char* l;
    };
    const Row rows[] = {
        {16, 116, 192, "57", "85", "41"},  // shown at start
        {255, 0, 0, "0", "100", "50"},     // L exactly 0.5
        {0, 255, 0, "33", "100", "50"},    //
        {0, 0, 255, "67", "100", "50"},    //
        {255, 255, 0, "17", "100", "50"},  // red and green tie: red branch
        {0, 128, 128, "50", "100", "25"},  // green and blue tie: green branch
        {128, 0, 128, "83", "100", "25"},  // red branch, negative hue wrapped
        {200, 55, 100, "95", "57", "50"},  // L exactly 0.5 with a wrapped hue
        {255, 0, 1, "100", "100", "50"},   // hue 0.99935
        {128, 128, 128, "0", "0", "50"},   // grey, L 0.50196
        {255, 255, 255, "0", "0", "100"},  //
        {0, 0, 0, "0", "0", "0"},          //
        {4, 3, 0, "13", "100", "1"},       // H * 100 exactly 12.5
        {9, 7, 8, "92", "13", "3"},        // S * 100 exactly 12.5
        {0, 20, 11, "42", "100", "4"},     // H * 100 just below 42.5 in 64 bits
        {0, 31, 100, "61", "100", "20"},   // H * 100 just below 61.5 in 64 bits
        {248, 182, 182, "0", "82", "84"},  // S * 100 just below 82.5 in 64 bits
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "(" << row.r << ", " << row.g << ", " << row.b << ")");
        const ReadoutTexts t = readoutOf(makeColor(row.r, row.g, row.b));
        EXPECT_EQ(t.h, row.h);
        EXPECT_EQ(t.s, row.s);
        EXPECT_EQ(t.l, row.l);
    }
}

TEST(ColorReadout, AllTenTexts) {
    struct Row {
        TColor color;
        ReadoutTexts want;
    };
    const Row rows[] = {
        {makeColor(16, 116, 192),
         {"16", "116", "192", "57", "85", "41", "#1074C0", "$00C07410", "0xC07410", "&H00C07410&"}},
        {makeColor(255, 0, 0),
         {"255", "0", "0", "0", "100", "50", "#FF0000", "$000000FF", "0x0000FF", "&H000000FF&"}},
        {makeColor(0, 0, 0),
         {"0", "0", "0", "0", "0", "0", "#000000", "$00000000", "0x000000", "&H00000000&"}},
        // A failed pixel read: the high byte plays no part.
        {kFailedColor,
         {"255", "255", "255", "0", "0", "100", "#FFFFFF", "$00FFFFFF", "0xFFFFFF", "&H00FFFFFF&"}},
        {0x5A102030u,
         {"48", "32", "16", "8", "50", "13", "#302010", "$00102030", "0x102030", "&H00102030&"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.color);
        const ReadoutTexts t = readoutOf(row.color);
        EXPECT_EQ(t.r, row.want.r);
        EXPECT_EQ(t.g, row.want.g);
        EXPECT_EQ(t.b, row.want.b);
        EXPECT_EQ(t.h, row.want.h);
        EXPECT_EQ(t.s, row.want.s);
        EXPECT_EQ(t.l, row.want.l);
        EXPECT_EQ(t.html, row.want.html);
        EXPECT_EQ(t.delphi, row.want.delphi);
        EXPECT_EQ(t.cpp, row.want.cpp);
        EXPECT_EQ(t.vb, row.want.vb);
    }
}

// The exact product v * 100 decides; in doubles 0.015 * 100 rounds up to 1.5 and gives 2.
TEST(PercentOf, RoundsTheExactProductHalvesUp) {
    struct Row {
        double v;
        int want;
    };
    const Row rows[] = {
        {0.0, 0},
        {-0.0, 0},
        {1e-300, 0},
        {0x1.47ae147ae147ap-8, 0},  // 0.4999999999999999 after * 100
        {0.005, 1},                 // the double is a little above 0.005
        {0.015, 1},                 // a little below 1.5
        {0.075, 7},                 // a little below 7.5
        {0.125, 13},                // exactly 12.5
        {std::nextafter(0.125, 0.0), 12},
        {0.5, 50},
        {0.995, 99},  // a little below 99.5
        {1.0, 100},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(percentOf(row.v), row.want) << std::hexfloat << row.v;
    }
}
