#pragma once

// Binary floating point with a 64-bit significand and rounding to nearest, ties to even: the
// arithmetic of the x87 extended format, done in 64-bit integers so that it gives the same bits
// with every compiler and on every CPU (MSVC and ARM have no such long double).
//
// Only finite values are handled; division by zero is not. Exponents are plain ints, so
// intermediate results never overflow or underflow; toDouble() rounds into the double range,
// subnormals included.

#include <bit>
#include <cstdint>

namespace huesnap::extended {

struct Extended {
    std::uint64_t significand = 0;  // bit 63 set, or 0 for zero
    int exponent = 0;               // value = significand * 2^(exponent - 63)
    bool negative = false;

    friend constexpr bool operator==(const Extended&, const Extended&) = default;
};

namespace detail {

inline constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// A 128-bit magnitude as two halves.
struct Wide {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
};

// (hi:0) shifted right by `distance` bits; bits that fall off are or-ed into bit 0 ("sticky"),
// which keeps rounding at bit 64 correct since more than two guard bits remain.
constexpr Wide shiftRightSticky(std::uint64_t hi, int distance) {
    if (distance == 0) return {hi, 0};
    if (distance < 64) return {hi >> distance, hi << (64 - distance)};
    if (distance == 64) return {0, hi};
    if (distance < 128) {
        const int s = distance - 64;
        return {0, (hi >> s) | ((hi << (64 - s)) != 0 ? 1u : 0u)};
    }
    return {0, hi != 0 ? 1u : 0u};
}

// Rounds hi + lo / 2^64 (hi normalised) to 64 bits, ties to even.
constexpr Extended roundWide(Wide w, int exponent, bool negative) {
    std::uint64_t sig = w.hi;
    if (w.lo > kTopBit || (w.lo == kTopBit && (sig & 1) != 0)) {
        ++sig;
        if (sig == 0) {
            sig = kTopBit;
            ++exponent;
        }
    }
    return {sig, exponent, negative};
}

struct QuotientRemainder {
    std::uint64_t q;
    std::uint64_t r;
};

// (u1:u0) / v for a normalised v (bit 63 set) and u1 < v, so the quotient fits 64 bits.
// Long division in 32-bit digits (Knuth's algorithm D, two steps).
constexpr QuotientRemainder divideWide(std::uint64_t u1, std::uint64_t u0, std::uint64_t v) {
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const std::uint64_t vn1 = v >> 32;
    const std::uint64_t vn0 = v & 0xFFFFFFFFu;
    const std::uint64_t un1 = u0 >> 32;
    const std::uint64_t un0 = u0 & 0xFFFFFFFFu;

    std::uint64_t q1 = u1 / vn1;
    std::uint64_t rhat = u1 - q1 * vn1;
    while (q1 >= kBase || q1 * vn0 > kBase * rhat + un1) {
        --q1;
        rhat += vn1;
        if (rhat >= kBase) break;
    }
    // Wraps modulo 2^64; the true value is below v.
    const std::uint64_t un21 = u1 * kBase + un1 - q1 * v;

    std::uint64_t q0 = un21 / vn1;
    rhat = un21 - q0 * vn1;
    while (q0 >= kBase || q0 * vn0 > kBase * rhat + un0) {
        --q0;
        rhat += vn1;
        if (rhat >= kBase) break;
    }
    return {q1 * kBase + q0, un21 * kBase + un0 - q0 * v};
}

// v / 2^shift rounded to an integer, ties to even; any shift >= 0.
constexpr std::uint64_t roundShiftRight(std::uint64_t v, int shift) {
    if (shift == 0) return v;
    if (shift > 64) return 0;  // below a quarter
    const std::uint64_t q = shift == 64 ? 0 : v >> shift;
    const std::uint64_t rem = shift == 64 ? v : v & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return (rem > half || (rem == half && (q & 1) != 0)) ? q + 1 : q;
}

}  // namespace detail

constexpr Extended fromUnsigned(std::uint64_t v) {
    if (v == 0) return {};
    const int lead = std::countl_zero(v);
    return {v << lead, 63 - lead, false};
}

constexpr Extended fromDouble(double d) {
    const auto bits = std::bit_cast<std::uint64_t>(d);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (field == 0) {
        if (fraction == 0) return {0, 0, negative};
        const int lead = std::countl_zero(fraction);
        return {fraction << lead, (63 - lead) - 1074, negative};
    }
    return {(fraction | (std::uint64_t{1} << 52)) << 11, field - 1023, negative};
}

// Rounds to double precision (53-bit significand, ties to even), as a store to a double does.
constexpr double toDouble(Extended x) {
    const std::uint64_t sign = x.negative ? detail::kTopBit : 0;
    if (x.significand == 0) return std::bit_cast<double>(sign);
    int biased = x.exponent + 1023;
    int shift = 11;
    if (biased < 1) {  // subnormal: the last bit is worth 2^-1074
        shift += 1 - biased;
        biased = 0;
    }
    std::uint64_t m = detail::roundShiftRight(x.significand, shift);
    if (biased == 0) {
        // A carry into bit 52 is the smallest normal number, which this layout already encodes.
        return std::bit_cast<double>(sign | m);
    }
    if (m == (std::uint64_t{1} << 53)) {
        m >>= 1;
        ++biased;
    }
    if (biased >= 0x7FF) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    const std::uint64_t fraction = m & ((std::uint64_t{1} << 52) - 1);
    return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) | fraction);
}

constexpr Extended operator-(Extended x) {
    x.negative = !x.negative;
    return x;
}

constexpr Extended operator+(Extended a, Extended b) {
    if (a.significand == 0) {
        return b.significand != 0 ? b : Extended{0, 0, a.negative && b.negative};
    }
    if (b.significand == 0) return a;
    if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
        const Extended t = a;
        a = b;
        b = t;
    }
    // |a| >= |b| from here on.
    const long long gap = static_cast<long long>(a.exponent) - b.exponent;
    const detail::Wide bw = detail::shiftRightSticky(b.significand, gap > 128 ? 128 : int(gap));
    int exponent = a.exponent;

    if (a.negative == b.negative) {
        detail::Wide sum{a.significand + bw.hi, bw.lo};
        if (sum.hi < a.significand) {  // carried out of bit 127
            sum = {(sum.hi >> 1) | detail::kTopBit, (sum.lo >> 1) | (sum.hi << 63) | (sum.lo & 1)};
            ++exponent;
        }
        return detail::roundWide(sum, exponent, a.negative);
    }

    const std::uint64_t borrow = bw.lo != 0 ? 1 : 0;
    detail::Wide diff{a.significand - bw.hi - borrow, std::uint64_t{0} - bw.lo};
    if (diff.hi == 0 && diff.lo == 0) return {};  // x - x is +0 when rounding to nearest
    const int lead = diff.hi != 0 ? std::countl_zero(diff.hi) : 64 + std::countl_zero(diff.lo);
    if (lead >= 64) {
        diff = {diff.lo << (lead - 64), 0};
    } else if (lead > 0) {
        diff = {(diff.hi << lead) | (diff.lo >> (64 - lead)), diff.lo << lead};
    }
    return detail::roundWide(diff, exponent - lead, a.negative);
}

constexpr Extended operator-(Extended a, Extended b) { return a + (-b); }

// x / 2, which is exact: the exponent has no lower limit here.
constexpr Extended half(Extended x) {
    if (x.significand != 0) --x.exponent;
    return x;
}

// b must not be zero.
constexpr Extended operator/(Extended a, Extended b) {
    const bool negative = a.negative != b.negative;
    if (a.significand == 0) return {0, 0, negative};
    // Scale the dividend below the divisor so that the quotient has exactly 64 bits.
    std::uint64_t u1 = a.significand;
    std::uint64_t u0 = 0;
    int exponent = a.exponent - b.exponent - 1;
    if (a.significand >= b.significand) {
        u1 = a.significand >> 1;
        u0 = a.significand << 63;
        ++exponent;
    }
    auto [q, r] = detail::divideWide(u1, u0, b.significand);
    // The exact quotient is q + r / divisor: compare r with divisor / 2 without overflow.
    const std::uint64_t rest = b.significand - r;
    if (r > rest || (r == rest && (q & 1) != 0)) {
        ++q;
        if (q == 0) {
            q = detail::kTopBit;
            ++exponent;
        }
    }
    return {q, exponent, negative};
}

}  // namespace huesnap::extended
