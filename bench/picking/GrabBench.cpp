// The screen grab at the start of picking, on whatever display DISPLAY names (grab.sh
// runs it on Xvfb screens of two sizes).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScreen>

#include "Platform.h"

namespace {

void BM_GrabScreen(benchmark::State& state) {
    const huesnap::platform::Services services = huesnap::platform::createNativeServices();
    QScreen* screen = QGuiApplication::primaryScreen();
    for (auto _ : state) {
        huesnap::platform::ScreenImage shot = services.screen->grab(screen);
        if (shot.image.isNull()) {
            state.SkipWithError("the grab failed");
            break;
        }
        benchmark::DoNotOptimize(shot.image.constBits());
    }
    const QSize size = screen->geometry().size() * screen->devicePixelRatio();
    state.SetLabel(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
}
BENCHMARK(BM_GrabScreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
