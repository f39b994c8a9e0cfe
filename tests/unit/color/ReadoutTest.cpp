#include <gtest/gtest.h>

#include "Readout.h"

using namespace huesnap;

TEST(ByteToHex, DigitsAreUpperCase) {
    EXPECT_EQ(ByteToHex(0), "00");
    EXPECT_EQ(ByteToHex(16), "10");
    EXPECT_EQ(ByteToHex(255), "FF");
    EXPECT_EQ(ByteToHex(0xAB), "AB");
}
