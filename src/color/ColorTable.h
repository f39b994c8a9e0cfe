#pragma once

// The sixteen named colours, read from a text file whose lines 1 to 16 start with RRGGBB.
//
// The caller opens the file itself (reporting EFOpenError with cannotOpenMessage() when that
// fails) and passes its bytes in one of the forms below. Each fillColorTable() first sets the
// whole table to black, then converts red, green and blue of lines 1 to 16 in that order,
// storing every byte as soon as it is converted, and throws at the first problem:
//   - EStringListError "List index out of bounds (N)" when the text has only N < 16 lines;
//   - EConvertError "'$xx' is not a valid integer value" when a pair xx (the pair's characters,
//     none for a line too short to reach it) is empty or holds a non-hexadecimal character.
// Entries and channels stored before the problem keep their values; the rest stay black.
// Input is read only as far as lines 1 to 16 need, so a huge file costs neither memory nor time.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "color/ColorFileLines.h"
#include "color/Exceptions.h"

namespace huesnap {

struct RGB {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const RGB&, const RGB&) = default;
};

using ColorTable = std::array<RGB, ColorFileLines::kLines>;

void fillColorTable(ColorFileLines& lines, ColorTable& table);
// `read` is called until lines 1 to 16 are known or it returns 0.
void fillColorTable(const ReadChunk& read, ColorTable& table);
// Reads from the stream's current position; open file streams in binary mode so that line ends
// reach the splitter unchanged.
void fillColorTable(std::istream& in, ColorTable& table);
// The whole file content.
void fillColorTable(std::string_view text, ColorTable& table);

// The EFOpenError message for a file that cannot be opened for reading: "Cannot open file <path>".
std::string cannotOpenMessage(const std::string& path);

}  // namespace huesnap
