// Prints a digest of the H, S and L texts of all 2^24 colours, so that builds for different
// CPUs can be compared by one line each. Where long double has a 64-bit significand it also
// prints the digest of the texts made with it natively, the arithmetic the texts must follow.
//   portable <16 hex digits>
//   native <16 hex digits>      (x86-64 only)

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "NativeExtendedHSL.h"
#include "color/HSL.h"
#include "color/Readout.h"

using namespace huesnap;

namespace {

// FNV-1a, 64 bits: enough to tell any changed text apart, in a few lines.
struct Fnv1a {
    std::uint64_t value = 0xCBF29CE484222325u;
    void add(const std::string& text) {
        for (const unsigned char c : text) {
            value ^= c;
            value *= 0x100000001B3u;
        }
    }
};

enum class Source { Portable, Native };

// The digest of "H S L\n" for the colours of one red byte, green and blue in order.
std::uint64_t digestOfRed(unsigned red, Source source) {
    std::array<std::string, 101> percentText;
    for (int i = 0; i <= 100; ++i) percentText[i] = std::to_string(i);
    Fnv1a digest;
    for (unsigned gb = 0; gb < 0x10000; ++gb) {
        const TColor c = makeColor(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(gb),
                                   static_cast<std::uint8_t>(gb >> 8));
        std::string line;
        if (source == Source::Portable) {
            const ReadoutTexts texts = readoutOf(c);
            line = texts.h + ' ' + texts.s + ' ' + texts.l + '\n';
        } else {
            const HSLTriple hsl = native::nativeRGBToHSL(c);
            const auto text = [&](double v) {
                const int p = native::nativePercentOf(v);
                return p >= 0 && p <= 100 ? percentText[p] : std::string("?");
            };
            line = text(hsl.H) + ' ' + text(hsl.S) + ' ' + text(hsl.L) + '\n';
        }
        digest.add(line);
    }
    return digest.value;
}

// The red bytes' digests are made in parallel and folded in order, so the result does not
// depend on the number of threads.
std::uint64_t digestOfAll(Source source) {
    std::vector<std::uint64_t> perRed(256);
    const unsigned workers = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&perRed, w, workers, source] {
            for (unsigned red = w; red < 256; red += workers)
                perRed[red] = digestOfRed(red, source);
        });
    }
    for (std::thread& t : threads) t.join();
    Fnv1a all;
    for (const std::uint64_t d : perRed) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(d));
        all.add(hex);
    }
    return all.value;
}

}  // namespace

int main() {
    std::printf("portable %016llx\n",
                static_cast<unsigned long long>(digestOfAll(Source::Portable)));
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        std::printf("native %016llx\n",
                    static_cast<unsigned long long>(digestOfAll(Source::Native)));
    }
    return 0;
}
