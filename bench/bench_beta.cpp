// Cost of the beta absorption experiment, offscreen: one long series from the click on a
// thickness button to its fields written, and the demonstration's thirteen measurements
// with the default inputs, pauses aside.

#include "BenchSession.h"
#include "BenchSupport.h"
#include "experiments/beta/BetaAbsorptionModel.h"
#include "experiments/beta/UnitAbsorption.h"
#include "frame/Pauses.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

/** n = 10000 counts of 1000 s at 0 mm (beta mean 302000, gamma 18000), click to fields. */
void BM_LongSeriesClickToFields(benchmark::State& state) {
    BenchSession session(state, state.range(0) != 0);
    TForm4 window;
    window.resize(1280, 800);
    window.show();
    window.Init();
    window.SpinEdit1->setValue(10000);
    window.SpinEdit2->setValue(1000000);
    for (auto _ : state) {
        window.Buttons[0]->click();
        benchmark::DoNotOptimize(window.MeanEdits[0]->text());
    }
    if (window.model().table().mean(0) < 300000) state.SkipWithError("series did not run");
}
BENCHMARK(BM_LongSeriesClickToFields)
    ->ArgName("session")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/** The thirteen thickness buttons with the defaults (5 counts of 10 s), as the script presses them.
 */
void BM_ThirteenMeasurements(benchmark::State& state) {
    TForm4 window;
    window.resize(1280, 800);
    window.show();
    window.Init();
    for (auto _ : state) {
        for (QPushButton* button : window.Buttons) button->click();
        benchmark::DoNotOptimize(window.MeanEdits[12]->text());
    }
    if (window.model().table().measured().size() != 13) state.SkipWithError("not all measured");
}
BENCHMARK(BM_ThirteenMeasurements)->Unit(benchmark::kMillisecond)->UseRealTime();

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
