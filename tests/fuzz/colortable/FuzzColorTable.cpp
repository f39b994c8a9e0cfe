// Feeds arbitrary bytes to the colour-file parser. Checks that it never crashes, that only the
// two documented errors come out, that reading in pieces of any size gives what reading the
// whole text gives, that nothing is read twice or past the end, and that the result equals a
// plain model that splits the complete text first.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "ColorTableOutcome.h"
#include "color/ColorTable.h"

using namespace huesnap;

namespace {

using huesnap::testsupport::Error;
using huesnap::testsupport::Outcome;
using huesnap::testsupport::outcomeOf;  // anything but the two documented errors is a crash

void require(bool condition) {
    if (!condition) std::abort();
}

// The straightforward way: cut at the zero byte, split everything into lines, then convert.
Outcome modelOf(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t stop = std::min(text.find_first_of("\r\n", i), text.size());
        lines.push_back(text.substr(i, stop - i));
        i = stop;
        if (i < text.size() && text[i] == '\r') ++i;
        if (i < text.size() && text[i] == '\n') ++i;
    }

    Outcome out;
    for (std::size_t n = 0; n < out.table.size(); ++n) {
        if (n >= lines.size()) {
            out.error = Error::ListIndex;
            out.message = "List index out of bounds (" + std::to_string(n) + ")";
            return out;
        }
        std::uint8_t* channels[] = {&out.table[n].r, &out.table[n].g, &out.table[n].b};
        for (std::size_t c = 0; c < 3; ++c) {
            const std::string_view line = lines[n];
            const std::string_view pair =
                2 * c < line.size() ? line.substr(2 * c, 2) : std::string_view{};
            unsigned value = 0;
            const auto [end, ec] =
                std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
            if (pair.empty() || ec != std::errc{} || end != pair.data() + pair.size()) {
                out.error = Error::Convert;
                // Each byte is one character of the Latin-1 range; the message is UTF-8.
                std::string shown;
                for (const unsigned char b : pair) {
                    if (b < 0x80) {
                        shown += static_cast<char>(b);
                    } else {
                        shown += {static_cast<char>(0xC0 | b >> 6),
                                  static_cast<char>(0x80 | (b & 0x3F))};
                    }
                }
                out.message = "'$" + shown + "' is not a valid integer value";
                return out;
            }
            *channels[c] = static_cast<std::uint8_t>(value);
        }
    }
    return out;
}

// Hands the text out in pieces whose sizes cycle through `sizes`, checking the reader's calls.
Outcome inPieces(std::string_view text, const std::vector<std::size_t>& sizes) {
    std::size_t at = 0;
    std::size_t call = 0;
    bool ended = false;
    Outcome out = outcomeOf([&](ColorTable& table) {
        fillColorTable(
            [&](char* buffer, std::size_t capacity) {
                require(!ended);  // no read after the end was reported
                require(capacity > 0);
                const std::size_t n =
                    std::min({sizes[call++ % sizes.size()], capacity, text.size() - at});
                std::memcpy(buffer, text.data() + at, n);
                at += n;
                ended = n == 0;
                return n;
            },
            table);
    });
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const Outcome whole = outcomeOf([&](ColorTable& t) { fillColorTable(text, t); });
    require(whole == modelOf(text));

    require(inPieces(text, {1}) == whole);
    // Piece sizes taken from the input itself, so that splits land everywhere.
    std::vector<std::size_t> sizes;
    for (std::size_t i = 0; i < std::min<std::size_t>(size, 8); ++i) sizes.push_back(data[i] % 9);
    if (sizes.empty() || std::all_of(sizes.begin(), sizes.end(), [](auto s) { return s == 0; })) {
        sizes.push_back(3);
    }
    std::erase(sizes, 0);
    require(inPieces(text, sizes) == whole);
    return 0;
}
