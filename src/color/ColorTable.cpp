#include "color/ColorTable.h"

#include <algorithm>
#include <cstring>
#include <istream>

namespace huesnap {

namespace {

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The file is single-byte text, each byte one character; messages are UTF-8.
std::string utf8OfSingleBytes(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

// Converts "$" + the up to two characters of `line` from `at` as a hexadecimal number: every
// character after the "$" must be a digit, and there must be at least one.
std::uint8_t convertPair(std::string_view line, std::size_t at) {
    const std::string_view pair = at < line.size() ? line.substr(at, 2) : std::string_view{};
    bool valid = !pair.empty();
    unsigned value = 0;
    for (const char c : pair) {
        const int digit = hexDigitValue(c);
        if (digit < 0) {
            valid = false;
            break;
        }
        value = value * 16 + static_cast<unsigned>(digit);
    }
    if (!valid) {
        throw EConvertError("'$" + utf8OfSingleBytes(pair) + "' is not a valid integer value");
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace

void fillColorTable(ColorFileLines& lines, ColorTable& table) {
    table = {};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::optional<std::string_view> text = lines.line(i);
        if (!text) throw EStringListError("List index out of bounds (" + std::to_string(i) + ")");
        RGB& entry = table[i];
        entry.r = convertPair(*text, 0);
        entry.g = convertPair(*text, 2);
        entry.b = convertPair(*text, 4);
    }
}

void fillColorTable(const ReadChunk& read, ColorTable& table) {
    ColorFileLines lines(read);
    fillColorTable(lines, table);
}

void fillColorTable(std::istream& in, ColorTable& table) {
    fillColorTable(
        [&in](char* buffer, std::size_t capacity) {
            in.read(buffer, static_cast<std::streamsize>(capacity));
            return static_cast<std::size_t>(in.gcount());
        },
        table);
}

void fillColorTable(std::string_view text, ColorTable& table) {
    fillColorTable(
        [&text](char* buffer, std::size_t capacity) {
            const std::size_t n = std::min(capacity, text.size());
            std::memcpy(buffer, text.data(), n);
            text.remove_prefix(n);
            return n;
        },
        table);
}

std::string cannotOpenMessage(const std::string& path) { return "Cannot open file " + path; }

}  // namespace huesnap
