// Cost of the distance experiment, offscreen: the longest series the window allows at 3 cm
// (10000 counts of 1000 s, mean 320000), from the click to its fields written.

#include "BenchSession.h"
#include "experiments/distance/UnitDistance.h"
#include "frame/Pauses.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_LongSeriesAtThreeCentimetres(benchmark::State& state) {
    BenchSession session(state, state.range(0) != 0);
    TForm6 window;
    window.resize(1280, 800);
    window.show();
    window.Init();
    window.SpinEdit1->setValue(10000);
    window.SpinEdit2->setValue(1000000);
    for (auto _ : state) {
        window.Buttons[0]->click();
        benchmark::DoNotOptimize(window.MeanEdits[0]->text());
    }
    if (window.model().table().mean(0) < 310000) state.SkipWithError("series did not run");
}
BENCHMARK(BM_LongSeriesAtThreeCentimetres)
    ->ArgName("session")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Pauses::setStepDuration(std::chrono::nanoseconds(0));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
