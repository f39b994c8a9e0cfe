#pragma once

#include <cstdint>

namespace huesnap {

// 0x00BBGGRR: red in the low byte. A failed pixel read yields kFailedColor.
using TColor = std::uint32_t;

inline constexpr TColor kFailedColor = 0xFFFFFFFFu;

constexpr std::uint8_t redOf(TColor c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t greenOf(TColor c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t blueOf(TColor c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }
constexpr bool hasHighByte(TColor c) { return (c >> 24) != 0; }

constexpr TColor makeColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

}  // namespace huesnap
