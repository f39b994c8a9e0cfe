#pragma once

#include <string>

#include "color/TColor.h"

namespace huesnap {

// Two upper-case hex digits.
std::string ByteToHex(std::uint8_t value);

// The ten value-field texts for one colour, in field order.
struct ReadoutTexts {
    std::string r, g, b;
    std::string h, s, l;
    std::string html;    // "#RRGGBB"
    std::string delphi;  // "$00BBGGRR"
    std::string cpp;     // "0xBBGGRR"
    std::string vb;      // "&H00BBGGRR&"
};

ReadoutTexts readoutOf(TColor color);

}  // namespace huesnap
