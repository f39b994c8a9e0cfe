// Cost of one ShowColor: the swatch and all ten value fields set from one colour.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "MainFormFixture.h"

namespace {

void BM_ShowColor(benchmark::State& state) {
    huesnap::testing::MainFormFixture fx;
    fx.form->show();
    const huesnap::testing::MainFormProbe probe = fx.probe();
    std::uint32_t c = 0x123456;
    for (auto _ : state) {
        probe.showColor(c);
        c = (c * 1103515245u + 12345u) & 0xFFFFFFu;  // a new colour each call
    }
}
BENCHMARK(BM_ShowColor);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
