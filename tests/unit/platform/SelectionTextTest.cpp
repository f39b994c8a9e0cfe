// The STRING form of a kept text: Latin-1 where the text has it, "?" for the rest and for
// bytes that are no UTF-8.
#include <gtest/gtest.h>

#include "platform/x11/holder/SelectionText.h"

namespace {

struct Case {
    const char* what;
    std::string utf8;
    std::string latin1;
    bool isLatin1;
};

TEST(SelectionText, Latin1FromUtf8) {
    const Case cases[] = {
        {"empty", "", "", true},
        {"colour code", "&H00C07410&", "&H00C07410&", true},
        {"two-byte Latin-1", "Gr\xC3\xBCn \xC3\xBF", "Gr\xFCn \xFF", true},
        {"beyond Latin-1", "\xE2\x82\xAC 5", "? 5", false},
        {"four-byte", "a\xF0\x9F\x8E\xA8z", "a?z", false},
        {"stray continuation", "a\x80z", "a?z", false},
        {"cut short at the end", "ab\xC3", "ab?", false},
        {"cut short before ASCII", "\xE2\x82z",
         "?"
         "?z",
         false},
        {"overlong slash", "\xC0\xAF", "??", false},
        {"surrogate", "\xED\xA0\x80", "???", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "????", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(huesnap::holder::latin1FromUtf8(c.utf8), c.latin1) << c.what;
        EXPECT_EQ(huesnap::holder::isLatin1(c.utf8), c.isLatin1) << c.what;
    }
}

}  // namespace
