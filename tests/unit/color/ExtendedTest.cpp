// The integer-only extended arithmetic against the x86-64 hardware that defines it, on random
// operands chosen to reach every path: wide and narrow exponent gaps, cancellation, exact ties,
// zeros, and results that round into the subnormal or infinite doubles.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "color/Extended.h"

using namespace huesnap::extended;

namespace {

using X = long double;

constexpr bool kNativeExtended = std::numeric_limits<long double>::digits == 64;

X toNative(const Extended& e) {
    const X magnitude = std::ldexp(static_cast<X>(e.significand), e.exponent - 63);
    return e.negative ? -magnitude : magnitude;
}

bool sameNative(X a, X b) { return a == b && std::signbit(a) == std::signbit(b); }

class Operands {
public:
    // A significand with a random number of trailing zeros, so that ties come up often.
    Extended near(int exponent) {
        std::uint64_t sig = bits_(rng_) | (std::uint64_t{1} << 63);
        const int zeros = static_cast<int>(rng_() % 64);
        sig &= ~((std::uint64_t{1} << zeros) - 1);
        sig |= std::uint64_t{1} << 63;
        const int spread = spreads_[rng_() % std::size(spreads_)];
        const int offset = static_cast<int>(rng_() % (2 * spread + 1)) - spread;
        return {sig, exponent + offset, (rng_() & 1) != 0};
    }
    Extended any(int lowest, int highest) {
        const int exponent = lowest + static_cast<int>(rng_() % (highest - lowest + 1));
        return near(exponent);
    }
    std::uint64_t raw() { return bits_(rng_); }
    unsigned small(unsigned n) { return static_cast<unsigned>(rng_() % n); }

private:
    static constexpr int spreads_[] = {0, 1, 2, 70, 140};
    std::mt19937_64 rng_{20240611};
    std::uniform_int_distribution<std::uint64_t> bits_;
};

}  // namespace

TEST(Extended, ArithmeticMatchesNativeLongDouble) {
    if (!kNativeExtended) GTEST_SKIP() << "long double has no 64-bit significand here";
    Operands gen;
    for (int i = 0; i < 2'000'000; ++i) {
        Extended a = gen.any(-40, 40);
        Extended b = gen.near(a.exponent);
        switch (gen.small(8)) {
            case 0:  // zero divisor or addend
                b = {};
                break;
            case 1:  // zero dividend or addend
                a = {0, 0, gen.small(2) != 0};
                break;
            case 2:  // x - x
                b = {a.significand, a.exponent, !a.negative};
                break;
            case 3:  // deep cancellation
                b = {(a.significand ^ (gen.raw() & 0xFF)) | (std::uint64_t{1} << 63), a.exponent,
                     a.negative};
                break;
            default:
                break;
        }
        const X na = toNative(a);
        const X nb = toNative(b);
        ASSERT_TRUE(sameNative(toNative(a + b), na + nb)) << i;
        ASSERT_TRUE(sameNative(toNative(a - b), na - nb)) << i;
        if (b.significand != 0) {
            ASSERT_TRUE(sameNative(toNative(a / b), na / nb)) << i;
        }
    }
}

TEST(Extended, ConvertsDoublesBothWaysLikeTheHardware) {
    if (!kNativeExtended) GTEST_SKIP() << "long double has no 64-bit significand here";
    Operands gen;
    for (int i = 0; i < 1'000'000; ++i) {
        // Whole double range including subnormals, and a little beyond it at both ends.
        const Extended e = gen.any(-1140, 1030);
        const double want = static_cast<double>(toNative(e));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(toDouble(e)), std::bit_cast<std::uint64_t>(want))
            << i;

        const double d = std::bit_cast<double>(gen.raw());
        if (std::isfinite(d)) {
            ASSERT_TRUE(sameNative(toNative(fromDouble(d)), static_cast<X>(d))) << i;
        }
    }
    EXPECT_EQ(fromUnsigned(255), fromDouble(255.0));
    EXPECT_TRUE(std::signbit(toDouble(fromDouble(-0.0))));
}
