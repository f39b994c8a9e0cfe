#include "color/HSL.h"

#include <array>
#include <bit>
#include <climits>
#include <cstdint>

#include "color/Extended.h"

namespace huesnap {

namespace {

using extended::Extended;
using extended::fromDouble;
using extended::fromUnsigned;
using extended::half;
using extended::toDouble;

// channel / 255, rounded to 64 bits and then stored as a double.
constexpr double channelFraction(unsigned channel) {
    return toDouble(fromUnsigned(channel) / fromUnsigned(255));
}

// Each fraction is 0 or at least 1/255 > 2^-8, so the last bit of its significand is worth at
// least 2^-60: every fraction is a whole number of units of 2^-60, at most 2^60 of them. Sums and
// differences of two or three fractions, and 2 minus them, are then exact in 64-bit integers and
// have fewer than 64 significant bits, so 64-bit floating point computes them without rounding.
constexpr int kFixedShift = 60;
using Fixed = std::int64_t;

constexpr Fixed toFixed(double fraction) {
    const Extended e = fromDouble(fraction);
    if (e.significand == 0) return 0;
    const int drop = 63 - (e.exponent + kFixedShift);
    if (drop < 0 || drop > 63 || (e.significand & ((std::uint64_t{1} << drop) - 1)) != 0) {
        throw "not a whole number of units";  // stops compilation: the reasoning above is wrong
    }
    return static_cast<Fixed>(e.significand >> drop);
}

constexpr Extended fromFixed(Fixed f) {
    const bool negative = f < 0;
    const Extended magnitude = fromUnsigned(static_cast<std::uint64_t>(negative ? -f : f));
    return {magnitude.significand, magnitude.exponent - kFixedShift, negative};
}

constexpr std::array<Fixed, 256> makeChannels() {
    std::array<Fixed, 256> channels{};
    for (unsigned v = 0; v < 256; ++v) channels[v] = toFixed(channelFraction(v));
    return channels;
}

constexpr std::array<Fixed, 256> kChannel = makeChannels();

constexpr Fixed kFixedTwo = Fixed{2} << kFixedShift;
constexpr Extended kOne = fromUnsigned(1);
constexpr Extended kTwo = fromUnsigned(2);
constexpr Extended kFour = fromUnsigned(4);
constexpr Extended kSix = fromUnsigned(6);

}  // namespace

// Every toDouble() is a store to a double; everything else keeps 64-bit precision.
HSLTriple RGBToHSL(TColor color) {
    // Fixed point orders like the doubles it stands for, and is equal exactly when they are.
    const Fixed R = kChannel[redOf(color)];
    const Fixed G = kChannel[greenOf(color)];
    const Fixed B = kChannel[blueOf(color)];
    const Fixed gbMax = G > B ? G : B;
    const Fixed gbMin = G < B ? G : B;
    const Fixed mx = R > gbMax ? R : gbMax;
    const Fixed mn = R < gbMin ? R : gbMin;

    HSLTriple out;
    const Extended sum = fromFixed(mx + mn);
    out.L = toDouble(half(sum));
    if (mx == mn) return out;

    const double delta = toDouble(fromFixed(mx - mn));
    const Extended d = fromDouble(delta);
    if (out.L < 0.5) {
        out.S = toDouble(d / sum);
    } else {
        out.S = toDouble(d / fromFixed((kFixedTwo - mx) - mn));
    }

    double h;
    if (R == mx) {
        h = toDouble(fromFixed(G - B) / d);
    } else if (G == mx) {
        h = toDouble(fromFixed(B - R) / d + kTwo);
    } else {
        h = toDouble(fromFixed(R - G) / d + kFour);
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
