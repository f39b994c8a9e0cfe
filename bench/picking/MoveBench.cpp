// Cost of one mouse move in picking mode on a 3840 x 2160 screen: the magnifier copy, the
// pixel read and ShowColor with its widget updates; and the same move delivered through
// the window system with the repaint it causes (magnifier, swatch and fields).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "MainFormFixture.h"
#include "picking/Magnifier.h"

namespace {

constexpr QSize kScreen(3840, 2160);

QImage screenImage() {
    QImage image(kScreen, QImage::Format_RGB32);
    for (int y = 0; y < kScreen.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kScreen.width(); ++x)
            line[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
    return image;
}

// A walk over the surface left of the panel, a pixel or two per move as a mouse goes, so
// that every move shows a new colour and a new picture.
QPoint pointAt(std::size_t n) {
    return {static_cast<int>(40 + (n * 2) % 560), static_cast<int>(40 + (n / 280) % 2000)};
}

struct Picking {
    huesnap::testing::MainFormFixture fx;
    Picking() {
        fx.fakes.screen->next = {screenImage(), QPoint(0, 0)};
        fx.form->show();
        (void)QTest::qWaitForWindowExposed(fx.form.get());
        QWidget* start = fx.control("bStart");
        QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
};

void BM_PickingMove(benchmark::State& state) {
    Picking p;
    const huesnap::testing::MainFormProbe probe = p.fx.probe();
    std::size_t n = 0;
    for (auto _ : state) {
        const QPoint at = pointAt(n++);
        probe.surfaceMove(at);
    }
}
BENCHMARK(BM_PickingMove);

// The picking part of a move alone: the magnifier's copy into its picture.
void BM_ShowZoom(benchmark::State& state) {
    Picking p;
    const huesnap::testing::MainFormProbe probe = p.fx.probe();
    std::size_t n = 0;
    for (auto _ : state) {
        const QPoint at = pointAt(n++);
        probe.showZoom(at);
    }
}
BENCHMARK(BM_ShowZoom);

void BM_PickingMoveWithRepaint(benchmark::State& state) {
    Picking p;
    QWindow* window = p.fx.form->windowHandle();
    std::size_t n = 0;
    for (auto _ : state) {
        QTest::mouseMove(window, pointAt(n++));
        QApplication::processEvents();  // the repaint that follows the handler
    }
}
BENCHMARK(BM_PickingMoveWithRepaint);

void BM_Magnify(benchmark::State& state) {
    const QImage source = screenImage();
    QImage dest;
    const int c = huesnap::magnifier::radius(static_cast<int>(state.range(0)));
    std::size_t n = 0;
    for (auto _ : state) {
        huesnap::magnifier::magnify(source, pointAt(n++), c, dest);
        benchmark::DoNotOptimize(dest.constBits());
    }
}
BENCHMARK(BM_Magnify)->Arg(1)->Arg(2)->Arg(20);

}  // namespace

int main(int argc, char** argv) {
    // An offscreen screen of the benchmark's size, so the maximised window is as large.
    QTemporaryDir dir;
    const QString config = dir.filePath("screen.json");
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QStringLiteral(R"({"screens": [{"name": "uhd", "x": 0, "y": 0, "width": %1,
                   "height": %2}]})")
                       .arg(kScreen.width())
                       .arg(kScreen.height())
                       .toUtf8());
        file.close();
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
