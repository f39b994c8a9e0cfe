#include "Readout.h"

#include "HSL.h"

namespace huesnap {

std::string ByteToHex(std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string{kDigits[value >> 4], kDigits[value & 0x0F]};
}

ReadoutTexts readoutOf(TColor color) {
    const std::uint8_t r = redOf(color);
    const std::uint8_t g = greenOf(color);
    const std::uint8_t b = blueOf(color);
    const HSLTriple hsl = RGBToHSL(color);
    const std::string bgr = ByteToHex(b) + ByteToHex(g) + ByteToHex(r);

    ReadoutTexts t;
    t.r = std::to_string(r);
    t.g = std::to_string(g);
    t.b = std::to_string(b);
    t.h = std::to_string(percentOf(hsl.H));
    t.s = std::to_string(percentOf(hsl.S));
    t.l = std::to_string(percentOf(hsl.L));
    t.html = "#" + ByteToHex(r) + ByteToHex(g) + ByteToHex(b);
    t.delphi = "$00" + bgr;
    t.cpp = "0x" + bgr;
    t.vb = "&H00" + bgr + "&";
    return t;
}

}  // namespace huesnap
