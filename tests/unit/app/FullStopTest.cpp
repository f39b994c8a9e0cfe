#include <gtest/gtest.h>

#include "color/Exceptions.h"

using huesnap::withFullStop;

TEST(FullStopRule, AddedOnlyAfterACharacterAboveTheFullStop) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Cannot open file /x/color16.txt", "Cannot open file /x/color16.txt."},
        {"'$ 1' is not a valid integer value", "'$ 1' is not a valid integer value."},
        {"List index out of bounds (10)", "List index out of bounds (10)"},  // ')' is below '.'
        {"Ends with a full stop.", "Ends with a full stop."},
        {"dash-", "dash-"},     // '-' is below '.'
        {"slash/", "slash/."},  // '/' is above '.'
        {"digit 7", "digit 7."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(withFullStop(c.message), c.shown) << c.message;
}
