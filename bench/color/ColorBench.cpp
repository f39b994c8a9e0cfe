// Per-call cost of the colour readout, which runs on every mouse move while picking.
// Run with --benchmark_repetitions=10 --benchmark_report_aggregates_only=true for medians.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "color/HSL.h"
#include "color/Readout.h"

using namespace huesnap;

namespace {

// Walks through colours in an order that visits every hue branch and defeats branch prediction.
TColor nextColor(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

void BM_RGBToHSL(benchmark::State& state) {
    std::uint32_t seed = 1;
    for (auto _ : state) {
        HSLTriple hsl = RGBToHSL(nextColor(seed));
        benchmark::DoNotOptimize(hsl);
    }
}
BENCHMARK(BM_RGBToHSL);

void BM_PercentOf(benchmark::State& state) {
    std::uint32_t seed = 1;
    for (auto _ : state) {
        int p = percentOf(static_cast<double>(nextColor(seed)) / 16777216.0);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_PercentOf);

void BM_ReadoutOf(benchmark::State& state) {
    std::uint32_t seed = 1;
    for (auto _ : state) {
        ReadoutTexts texts = readoutOf(nextColor(seed));
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_ReadoutOf);

}  // namespace

BENCHMARK_MAIN();
