#include "HSL.h"

#include <array>
#include <bit>
#include <climits>
#include <cstdint>

#include "Extended.h"

namespace huesnap {

namespace {

using extended::Extended;
using extended::fromDouble;
using extended::fromUnsigned;
using extended::toDouble;

// channel / 255 for every byte, each rounded to 64 bits and then stored as a double.
constexpr std::array<double, 256> makeChannelFractions() {
    std::array<double, 256> fractions{};
    for (unsigned v = 0; v < 256; ++v) {
        fractions[v] = toDouble(fromUnsigned(v) / fromUnsigned(255));
    }
    return fractions;
}

constexpr std::array<double, 256> kChannelFraction = makeChannelFractions();

constexpr Extended kOne = fromUnsigned(1);
constexpr Extended kTwo = fromUnsigned(2);
constexpr Extended kFour = fromUnsigned(4);
constexpr Extended kSix = fromUnsigned(6);

}  // namespace

// Every "toDouble" below is a store to a double; everything else stays in 64-bit precision.
HSLTriple RGBToHSL(TColor color) {
    const double R = kChannelFraction[redOf(color)];
    const double G = kChannelFraction[greenOf(color)];
    const double B = kChannelFraction[blueOf(color)];
    const double gbMax = G > B ? G : B;
    const double gbMin = G < B ? G : B;
    const double mx = R > gbMax ? R : gbMax;
    const double mn = R < gbMin ? R : gbMin;

    HSLTriple out;
    const Extended sum = fromDouble(mx) + fromDouble(mn);
    out.L = toDouble(sum / kTwo);
    if (mx == mn) return out;

    const double delta = toDouble(fromDouble(mx) - fromDouble(mn));
    if (out.L < 0.5) {
        out.S = toDouble(fromDouble(delta) / sum);
    } else {
        out.S = toDouble(fromDouble(delta) / ((kTwo - fromDouble(mx)) - fromDouble(mn)));
    }

    const Extended d = fromDouble(delta);
    double h;
    if (R == mx) {
        h = toDouble((fromDouble(G) - fromDouble(B)) / d);
    } else if (G == mx) {
        h = toDouble((fromDouble(B) - fromDouble(R)) / d + kTwo);
    } else {
        h = toDouble((fromDouble(R) - fromDouble(G)) / d + kFour);
    }
    out.H = toDouble(fromDouble(h) / kSix);
    if (out.H < 0) out.H = toDouble(fromDouble(out.H) + kOne);
    return out;
}

int percentOf(double v) {
    // v = m * 2^e exactly, so v * 100 = (100 m) * 2^e with 100 m below 2^60: integers suffice.
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    if (field == 0x7FF) return 0;  // not a number or infinite; RGBToHSL never gives these
    if (field >= 1075) return negative ? INT_MIN : INT_MAX;  // |v| >= 2^52, far out of range
    int shift = 1074;
    if (field != 0) {
        m |= std::uint64_t{1} << 52;
        shift = 1075 - field;
    }
    const std::uint64_t p = m * 100;
    if (shift >= 64) return 0;  // |v * 100| < 1/16
    const std::uint64_t whole = p >> shift;
    if (whole >= static_cast<std::uint64_t>(INT_MAX)) return negative ? INT_MIN : INT_MAX;
    const std::uint64_t rest = p & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    // Halves go up, towards plus infinity, for either sign.
    if (!negative) return static_cast<int>(whole + (rest >= half ? 1 : 0));
    return -static_cast<int>(whole + (rest > half ? 1 : 0));
}

}  // namespace huesnap
