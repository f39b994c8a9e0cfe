#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "ColorTableOutcome.h"
#include "color/ColorTable.h"

using namespace huesnap;
using namespace std::string_literals;
using huesnap::testsupport::Error;
using huesnap::testsupport::Outcome;

namespace {

// The basic HTML colours in list order, so that each entry differs from its neighbours.
const std::vector<std::string> kLines = {
    "00FFFF", "000000", "0000FF", "FF00FF", "808080", "008000", "00FF00", "800000",
    "000080", "808000", "800080", "FF0000", "C0C0C0", "008080", "FFFFFF", "FFFF00",
};
const ColorTable kTable = {{
    {0, 255, 255},
    {0, 0, 0},
    {0, 0, 255},
    {255, 0, 255},
    {128, 128, 128},
    {0, 128, 0},
    {0, 255, 0},
    {128, 0, 0},
    {0, 0, 128},
    {128, 128, 0},
    {128, 0, 128},
    {255, 0, 0},
    {192, 192, 192},
    {0, 128, 128},
    {255, 255, 255},
    {255, 255, 0},
}};

// The first `count` lines of kLines, each followed by `end` (the last only if `endLast`).
std::string joined(std::size_t count, const std::string& end, bool endLast = true) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += kLines[i];
        if (endLast || i + 1 < count) text += end;
    }
    return text;
}

// All sixteen lines ended by CR LF, line `index` (from 0) replaced.
std::string withLine(std::size_t index, const std::string& line) {
    std::string text;
    for (std::size_t i = 0; i < kLines.size(); ++i)
        text += (i == index ? line : kLines[i]) + "\r\n";
    return text;
}

// The expected table: the first `count` entries of kTable, then `partial` if given, the rest 0.
ColorTable loadedUpTo(std::size_t count, std::optional<RGB> partial = std::nullopt) {
    ColorTable table{};
    std::copy_n(kTable.begin(), count, table.begin());
    if (partial) table[count] = *partial;
    return table;
}

// Filling starts from black whatever the table held, so start from something else.
template <typename Fill>
Outcome outcomeOf(Fill&& fill) {
    return huesnap::testsupport::outcomeOf(std::forward<Fill>(fill), RGB{1, 2, 3});
}

Outcome outcomeOfText(const std::string& text) {
    return outcomeOf([&](ColorTable& t) { fillColorTable(std::string_view(text), t); });
}

void expectSame(const Outcome& got, const Outcome& want) {
    EXPECT_EQ(got.error, want.error);
    EXPECT_EQ(got.message, want.message);
    for (std::size_t i = 0; i < want.table.size(); ++i) {
        EXPECT_EQ(got.table[i], want.table[i]) << "entry " << i;
    }
}

struct Case {
    const char* name;
    std::string text;
    Outcome want;
};

const std::string kBadPair = "'$' is not a valid integer value";

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"sixteen lines ended by CR LF", joined(16, "\r\n"), {kTable, Error::None, ""}},
        {"ended by CR", joined(16, "\r"), {kTable, Error::None, ""}},
        {"ended by LF", joined(16, "\n"), {kTable, Error::None, ""}},
        {"last line without an end", joined(16, "\r\n", false), {kTable, Error::None, ""}},
        {"mixed line ends",
         "00FFFF\r000000\n0000FF\r\nFF00FF\n" + joined(16, "\r").substr(28),
         {kTable, Error::None, ""}},
        {"LF CR is two line ends: the second gives an empty line",
         joined(16, "\n\r"),
         {loadedUpTo(1), Error::Convert, kBadPair}},
        {"seventeenth line ignored",
         joined(16, "\n") + "not a colour\n",
         {kTable, Error::None, ""}},
        {"text after the sixth character ignored",
         withLine(0, "00FFFF aqua"),
         {kTable, Error::None, ""}},
        {"text after the sixth character, no blank",
         withLine(11, "FF0000#red"),
         {kTable, Error::None, ""}},
        {"lower case digits", withLine(3, "ff00fF"), {kTable, Error::None, ""}},
        {"five characters: blue has one digit",
         withLine(0, "12345"),
         {[] {
              ColorTable t = kTable;
              t[0] = {0x12, 0x34, 0x5};
              return t;
          }(),
          Error::None, ""}},
        {"four characters fail at blue",
         withLine(7, "1074"),
         {loadedUpTo(7, RGB{16, 116, 0}), Error::Convert, kBadPair}},
        {"three characters fail at blue, green has one digit",
         withLine(2, "123"),
         {loadedUpTo(2, RGB{0x12, 3, 0}), Error::Convert, kBadPair}},
        {"one character fails at green",
         withLine(4, "7"),
         {loadedUpTo(4, RGB{7, 0, 0}), Error::Convert, kBadPair}},
        {"empty line fails at red", withLine(5, ""), {loadedUpTo(5), Error::Convert, kBadPair}},
        {"leading blank",
         withLine(1, " 1074C0"),
         {loadedUpTo(1), Error::Convert, "'$ 1' is not a valid integer value"}},
        {"leading #",
         withLine(0, "#1074C0"),
         {loadedUpTo(0), Error::Convert, "'$#1' is not a valid integer value"}},
        {"C-style prefix",
         withLine(9, "0x1074"),
         {loadedUpTo(9), Error::Convert, "'$0x' is not a valid integer value"}},
        {"letter beyond F",
         withLine(12, "10G4C0"),
         {loadedUpTo(12, RGB{16, 0, 0}), Error::Convert, "'$G4' is not a valid integer value"}},
        {"sign",
         withLine(15, "10-4C0"),
         {loadedUpTo(15, RGB{16, 0, 0}), Error::Convert, "'$-4' is not a valid integer value"}},
        {"byte-order mark is part of the first line",
         "\xEF\xBB\xBF" + joined(16, "\r\n"),
         // each byte is a character of its own: the message reads '$ï»'
         {loadedUpTo(0), Error::Convert, "'$\xC3\xAF\xC2\xBB' is not a valid integer value"}},
        {"a byte outside ASCII in a pair",
         withLine(3, "\xE9GFF00"),
         {loadedUpTo(3), Error::Convert, "'$\xC3\xA9G' is not a valid integer value"}},
        {"ten lines",
         joined(10, "\r\n"),
         {loadedUpTo(10), Error::ListIndex, "List index out of bounds (10)"}},
        {"ten lines, the last without an end",
         joined(10, "\n", false),
         {loadedUpTo(10), Error::ListIndex, "List index out of bounds (10)"}},
        {"ten lines and an empty eleventh",
         joined(10, "\n") + "\n",
         {loadedUpTo(10), Error::Convert, kBadPair}},
        {"empty file", "", {loadedUpTo(0), Error::ListIndex, "List index out of bounds (0)"}},
        {"a bad line comes before too few lines",
         joined(4, "\n") + "12 456\n",
         {loadedUpTo(4, RGB{0x12, 0, 0}), Error::Convert, "'$ 4' is not a valid integer value"}},
        {"zero byte ends the text",
         joined(10, "\r\n") + "\0"s + joined(16, "\r\n").substr(80),
         {loadedUpTo(10), Error::ListIndex, "List index out of bounds (10)"}},
        {"zero byte inside a line",
         joined(6, "\n") + "00\0FF00\n"s + joined(16, "\n").substr(49),
         {loadedUpTo(6, RGB{0, 0, 0}), Error::Convert, kBadPair}},
        {"zero byte right after CR",
         joined(3, "\r") + "\0\n"s + joined(16, "\r").substr(21),
         {loadedUpTo(3), Error::ListIndex, "List index out of bounds (3)"}},
    };
    return all;
}

}  // namespace

TEST(ColorTable, FileContents) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        expectSame(outcomeOfText(c.text), c.want);
    }
}

// The same bytes give the same result whatever size of pieces they arrive in, including a CR
// at the end of one piece and its LF at the start of the next.
TEST(ColorTable, PiecesOfAnySizeGiveTheSameResult) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Outcome whole = outcomeOfText(c.text);
        for (const std::size_t piece : {1u, 2u, 3u, 7u, 64u}) {
            SCOPED_TRACE(testing::Message() << "pieces of " << piece);
            std::size_t at = 0;
            expectSame(
                outcomeOf([&](ColorTable& t) {
                    fillColorTable(
                        [&](char* buffer, std::size_t capacity) {
                            const std::size_t n = std::min({piece, capacity, c.text.size() - at});
                            std::memcpy(buffer, c.text.data() + at, n);
                            at += n;
                            return n;
                        },
                        t);
                }),
                whole);
        }
        std::istringstream stream(c.text);
        SCOPED_TRACE("stream");
        expectSame(outcomeOf([&](ColorTable& t) { fillColorTable(stream, t); }), whole);
    }
}

namespace {

// An input of `size` bytes (endless for SIZE_MAX) whose bytes come from `at`, handed out at most
// `piece` bytes per call, counting what it hands out. Gives up past `limit`, so that a reader
// that would never stop fails instead of hanging.
struct Generator {
    std::function<char(std::uint64_t)> at;
    std::uint64_t size = UINT64_MAX;
    std::size_t piece = SIZE_MAX;
    std::uint64_t limit = UINT64_MAX;
    std::uint64_t pulled = 0;

    std::size_t operator()(char* buffer, std::size_t capacity) {
        const std::uint64_t left = size - pulled;
        const std::size_t n =
            static_cast<std::size_t>(std::min<std::uint64_t>(std::min(capacity, piece), left));
        if (pulled + n > limit) throw std::runtime_error("read far beyond what is needed");
        for (std::size_t i = 0; i < n; ++i) buffer[i] = at(pulled + i);
        pulled += n;
        return n;
    }
};

}  // namespace

TEST(ColorTable, StopsReadingOnceLineSixteenIsKnown) {
    // Six characters settle line 16; its end and the endless rest are never needed.
    const std::string lines = joined(16, "\r\n");
    Generator input{[&](std::uint64_t i) { return i < lines.size() ? lines[i] : 'A'; }};
    input.piece = 1;
    input.limit = 1 << 20;
    ColorTable table{};
    fillColorTable(std::ref(input), table);
    EXPECT_EQ(table, kTable);
    EXPECT_EQ(input.pulled, lines.size() - 2);
}

// A CR completes the last wanted line at once: whether an LF follows does not matter.
TEST(LineSplitter, TakesNoByteAfterTheLastWantedLineEnd) {
    const std::string text = "a\r\nbb\n\rccc\r\nmore";
    struct Row {
        std::size_t maxLines;
        std::size_t used;
    };
    for (const Row row : {Row{1, 2}, Row{2, 6}, Row{3, 7}, Row{4, 11}}) {
        LineSplitter splitter(row.maxLines);
        EXPECT_EQ(splitter.feed(text), row.used) << row.maxLines;
        EXPECT_TRUE(splitter.finished());
        EXPECT_EQ(splitter.completeLines(), row.maxLines);
    }
    LineSplitter splitter(5);
    EXPECT_EQ(splitter.feed(text), text.size());
    EXPECT_FALSE(splitter.finished());
    splitter.finish();
    ASSERT_EQ(splitter.completeLines(), 5u);
    EXPECT_EQ(*splitter.settledLine(2), "");
    EXPECT_EQ(*splitter.settledLine(4), "more");
}

TEST(ColorTable, StopsReadingAtABadFirstLine) {
    Generator input{[](std::uint64_t i) { return i < 2 ? 'z' : 'A'; }};
    input.piece = 1;
    input.limit = 1 << 20;
    const Outcome out = outcomeOf([&](ColorTable& t) { fillColorTable(std::ref(input), t); });
    EXPECT_EQ(out.error, Error::Convert);
    EXPECT_EQ(out.message, "'$zz' is not a valid integer value");
    EXPECT_LE(input.pulled, LineSplitter::kKeptChars);
}

// A line of a gigabyte is read to its end to find out that no second line follows, in small
// pieces and without keeping them.
TEST(ColorTable, HugeLineTakesNoMemoryOfItsSize) {
    constexpr std::uint64_t kSize = std::uint64_t{1} << 30;
    const std::string start = "1074C0";
    std::uint64_t pulled = 0;
    auto read = [&](char* buffer, std::size_t capacity) {
        const std::size_t n =
            static_cast<std::size_t>(std::min<std::uint64_t>(capacity, kSize - pulled));
        std::memset(buffer, 'A', n);
        for (std::size_t i = 0; i < n && pulled + i < start.size(); ++i)
            buffer[i] = start[pulled + i];
        pulled += n;
        return n;
    };
    const std::size_t before = allocatedBytes();
    const Outcome out = outcomeOf([&](ColorTable& t) { fillColorTable(read, t); });
    const std::size_t allocated = allocatedBytes() - before;

    EXPECT_EQ(out.error, Error::ListIndex);
    EXPECT_EQ(out.message, "List index out of bounds (1)");
    EXPECT_EQ(out.table[0], (RGB{16, 116, 192}));
    EXPECT_EQ(pulled, kSize);
    EXPECT_LT(allocated, 64u * 1024u);
}

TEST(ColorTable, CannotOpenMessageNamesThePath) {
    EXPECT_EQ(cannotOpenMessage("/opt/huesnap/color16.txt"),
              "Cannot open file /opt/huesnap/color16.txt");
}
