// The screen grab at the start of picking, on whatever display DISPLAY names (grab.sh
// runs it on Xvfb screens of two sizes).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScreen>

#include "platform/Platform.h"
#include "platform/QtServices.h"

namespace {

void grabLoop(benchmark::State& state, huesnap::platform::ScreenGrabber& grabber) {
    QScreen* screen = QGuiApplication::primaryScreen();
    for (auto _ : state) {
        huesnap::platform::ScreenImage shot = grabber.grab(screen);
        if (shot.image.isNull()) {
            state.SkipWithError("the grab failed");
            break;
        }
        benchmark::DoNotOptimize(shot.image.constBits());
    }
    const QSize size = screen->geometry().size() * screen->devicePixelRatio();
    state.SetLabel(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
}

// What the program uses.
void BM_GrabScreen(benchmark::State& state) {
    const huesnap::platform::Services services = huesnap::platform::createNativeServices();
    grabLoop(state, *services.screen);
}
BENCHMARK(BM_GrabScreen)->Unit(benchmark::kMillisecond);

// Qt's own grab, for comparison.
void BM_GrabScreenQt(benchmark::State& state) {
    huesnap::platform::QtScreenGrabber grabber;
    grabLoop(state, grabber);
}
BENCHMARK(BM_GrabScreenQt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
