#include "color/Readout.h"

#include <initializer_list>
#include <string_view>

#include "color/HSL.h"

namespace huesnap {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// prefix + two hex digits per byte + suffix, made in a small buffer: this runs on every mouse
// move. The texts here need at most 11 characters.
std::string hexText(std::string_view prefix, std::initializer_list<std::uint8_t> bytes,
                    std::string_view suffix = {}) {
    char buffer[16];
    std::size_t n = prefix.copy(buffer, sizeof buffer);
    for (const std::uint8_t byte : bytes) {
        buffer[n++] = kHexDigits[byte >> 4];
        buffer[n++] = kHexDigits[byte & 0x0F];
    }
    n += suffix.copy(buffer + n, sizeof buffer - n);
    return std::string(buffer, n);
}

}  // namespace

std::string ByteToHex(std::uint8_t value) { return hexText({}, {value}); }

ReadoutTexts readoutOf(TColor color) {
    const std::uint8_t r = redOf(color);
    const std::uint8_t g = greenOf(color);
    const std::uint8_t b = blueOf(color);
    const HSLTriple hsl = RGBToHSL(color);

    return {
        std::to_string(r),
        std::to_string(g),
        std::to_string(b),
        std::to_string(percentOf(hsl.H)),
        std::to_string(percentOf(hsl.S)),
        std::to_string(percentOf(hsl.L)),
        hexText("#", {r, g, b}),
        hexText("$00", {b, g, r}),
        hexText("0x", {b, g, r}),
        hexText("&H00", {b, g, r}, "&"),
    };
}

}  // namespace huesnap
