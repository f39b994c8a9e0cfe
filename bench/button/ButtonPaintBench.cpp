// Painting one program button: the skin and its caption, as each repaint draws them.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "widgets/ButtonSkin.h"
#include "widgets/TransBtn.h"

using namespace huesnap;

namespace {

struct ProgramButton {
    QWidget parent;
    TTransparentButton* button = new TTransparentButton(&parent);
    QImage target{96, 25, QImage::Format_ARGB32_Premultiplied};

    explicit ProgramButton(const char* caption) {
        applyProgramButtonLook(*button);
        button->setCaption(QString::fromLatin1(caption));
        target.fill(QColor(240, 240, 240));
    }
};

void BM_PaintProgramButton(benchmark::State& state) {
    ProgramButton b("Start - F5");
    for (auto _ : state) {
        b.button->render(&b.target, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(b.target.constBits());
    }
}
BENCHMARK(BM_PaintProgramButton)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PaintPressedProgramButton(benchmark::State& state) {
    ProgramButton b("Start - F5");
    b.button->setDown(true);
    for (auto _ : state) {
        b.button->render(&b.target, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(b.target.constBits());
    }
}
BENCHMARK(BM_PaintPressedProgramButton)->Repetitions(5)->ReportAggregatesOnly(true);

// The worst case: the caption changes before every paint, so its layer is drawn again.
void BM_PaintWithChangingCaption(benchmark::State& state) {
    ProgramButton b("Start - F5");
    const QString captions[] = {"Start - F5", "Copy - F6"};
    int i = 0;
    for (auto _ : state) {
        b.button->setCaption(captions[i ^= 1]);
        b.button->render(&b.target, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(b.target.constBits());
    }
}
BENCHMARK(BM_PaintWithChangingCaption)->Repetitions(5)->ReportAggregatesOnly(true);

// Once per glyph change: cutting the frames and making the grey and disabled images.
void BM_PrepareProgramGlyph(benchmark::State& state) {
    ProgramButton b("");
    const QImage skin = buttonSkin();
    for (auto _ : state) b.button->setGlyph(skin);
}
BENCHMARK(BM_PrepareProgramGlyph)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
