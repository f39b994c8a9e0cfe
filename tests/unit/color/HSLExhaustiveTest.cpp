// Proves the portable RGBToHSL against the native 80-bit long double of x86-64, which performs
// the same steps in hardware, for every one of the 2^24 colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "NativeExtendedHSL.h"
#include "color/HSL.h"
#include "color/Readout.h"

using namespace huesnap;
using native::nativePercentOf;
using native::nativeRGBToHSL;

namespace {

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

struct Mismatch {
    TColor color = 0;
    std::string what;
};

// Checks the colours with the given red bytes; returns the first mismatch, if any.
std::vector<Mismatch> checkReds(unsigned firstRed, unsigned step) {
    std::array<std::string, 101> percentText;
    for (int i = 0; i <= 100; ++i) percentText[i] = std::to_string(i);
    auto textOf = [&](int percent) {
        return percent >= 0 && percent <= 100 ? percentText[percent] : std::string("?");
    };

    std::vector<Mismatch> found;
    for (unsigned r = firstRed; r < 256 && found.empty(); r += step) {
        for (unsigned gb = 0; gb < 0x10000; ++gb) {
            const TColor c =
                makeColor(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(gb & 0xFF),
                          static_cast<std::uint8_t>(gb >> 8));
            const HSLTriple got = RGBToHSL(c);
            const HSLTriple want = nativeRGBToHSL(c);
            if (!sameBits(got.H, want.H) || !sameBits(got.S, want.S) || !sameBits(got.L, want.L)) {
                found.push_back({c, "HSL bits"});
                break;
            }
            const ReadoutTexts texts = readoutOf(c);
            if (texts.h != textOf(nativePercentOf(want.H)) ||
                texts.s != textOf(nativePercentOf(want.S)) ||
                texts.l != textOf(nativePercentOf(want.L))) {
                found.push_back({c, "percentage texts"});
                break;
            }
        }
    }
    return found;
}

}  // namespace

TEST(RGBToHSLExhaustive, MatchesNativeExtendedPrecisionForEveryColour) {
    if (const char* skip = std::getenv("HUESNAP_SKIP_EXHAUSTIVE"); skip && *skip && *skip != '0') {
        GTEST_SKIP() << "HUESNAP_SKIP_EXHAUSTIVE is set";
    }
    if (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double has no 64-bit significand here";
    }

    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::vector<Mismatch>> results(workers);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&results, w, workers] { results[w] = checkReds(w, workers); });
    }
    for (std::thread& t : threads) t.join();

    for (const auto& result : results) {
        for (const Mismatch& m : result) {
            const HSLTriple got = RGBToHSL(m.color);
            const HSLTriple want = nativeRGBToHSL(m.color);
            ADD_FAILURE() << m.what << " differ for (" << int(redOf(m.color)) << ", "
                          << int(greenOf(m.color)) << ", " << int(blueOf(m.color)) << ")"
                          << std::hexfloat << ": got H " << got.H << " S " << got.S << " L "
                          << got.L << ", native H " << want.H << " S " << want.S << " L " << want.L;
        }
    }
}
