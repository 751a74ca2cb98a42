// Cost of the gamma absorption experiment, offscreen: one long series from the click on a
// thickness button to its fields written (every count shown in the count field), and the
// model's series alone for comparison.

#include "BenchSession.h"
#include "BenchSupport.h"
#include "experiments/lead/LeadAbsorptionModel.h"
#include "experiments/lead/UnitPLomb.h"
#include "frame/Pauses.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

/** N = 10000 counts of 10 s at 0 mm, click to fields. */
void BM_LongSeriesClickToFields(benchmark::State& state) {
    BenchSession session(state, state.range(0) != 0);
    TForm5 window;
    window.resize(1280, 800);
    window.show();
    window.Init();
    window.SpinEdit1->setValue(10000);
    for (auto _ : state) {
        window.Buttons[0]->click();
        benchmark::DoNotOptimize(window.MeanEdits[0]->text());
    }
    if (window.Edit1C->text().isEmpty() || window.model().table().mean(0) < 150)
        state.SkipWithError("series did not run");
}
BENCHMARK(BM_LongSeriesClickToFields)
    ->ArgName("session")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

struct Silent : tavrel::CountingObserver {
    void yield() override {}
};

/** The same series without a window: drawing and summing only. */
void BM_ModelSeries(benchmark::State& state) {
    tavrel::LeadAbsorptionModel model;
    Silent observer;
    for (auto _ : state) benchmark::DoNotOptimize(model.measure(0, {10000, 10000}, observer).mean);
}
BENCHMARK(BM_ModelSeries)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pinSeedClock();  // the figures are the work, not the re-seeding waits
    Pauses::setStepDuration(std::chrono::nanoseconds(0));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
