// Costs of the shell's shared mechanisms: the event pump called at every step of a long
// run, and building and showing the menu.

#include "frame/EventPump.h"
#include "app/UnitMenu.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSteps = 1'000'000;

/** The loop of a run without any pump: the baseline. */
void BM_LoopAlone(benchmark::State& state) {
    for (auto _ : state) {
        long long sum = 0;
        for (int i = 0; i < kSteps; ++i) {
            sum += i;
            benchmark::DoNotOptimize(sum);
        }
    }
}
BENCHMARK(BM_LoopAlone)->Unit(benchmark::kMillisecond);

/** The same loop handing control to the interface at every step. */
void BM_LoopWithPump(benchmark::State& state) {
    for (auto _ : state) {
        long long sum = 0;
        for (int i = 0; i < kSteps; ++i) {
            sum += i;
            benchmark::DoNotOptimize(sum);
            EventPump::pump();
        }
    }
}
BENCHMARK(BM_LoopWithPump)->Unit(benchmark::kMillisecond);

/** Building the menu window and showing it until its first paint is done. */
void BM_MenuShown(benchmark::State& state) {
    for (auto _ : state) {
        TForm3 menu;
        menu.showMaximized();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(menu.isVisible());
    }
}
BENCHMARK(BM_MenuShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
