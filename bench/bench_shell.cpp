// Costs of the shell's shared mechanisms: the event pump called at every step of a long
// run, the length of a demonstration pause while the window is kept painted, and building
// and showing the menu.

#include "app/UnitMenu.h"
#include "frame/EventPump.h"
#include "frame/Pauses.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>

#include <benchmark/benchmark.h>

namespace {

// Long enough for the pump to make many passes (one each 10 ms) while the loop runs.
constexpr long long kSteps = 50'000'000;

/** The loop of a run without any pump: the baseline. */
void BM_LoopAlone(benchmark::State& state) {
    for (auto _ : state) {
        long long sum = 0;
        for (long long i = 0; i < kSteps; ++i) {
            sum += i;
            benchmark::DoNotOptimize(sum);
        }
    }
}
BENCHMARK(BM_LoopAlone)->Unit(benchmark::kMillisecond);

/**
 * The same loop handing control to the interface at every step, with a window shown that
 * asks for a repaint every 16 ms, as a chart building up would: the passes the pump made per
 * loop (about one each 10 ms), the repaints served, and what the pump costs per step.
 */
void BM_LoopWithPump(benchmark::State& state) {
    QWidget window;
    window.resize(400, 300);
    window.show();
    QCoreApplication::processEvents();
    int passes = 0, repaints = 0;
    QTimer everyPass;  // a zero timer fires once in each pass of events
    QObject::connect(&everyPass, &QTimer::timeout, [&] { ++passes; });
    QTimer repaint;
    repaint.setInterval(16);
    QObject::connect(&repaint, &QTimer::timeout, &window, [&] {
        ++repaints;
        window.update();
    });
    everyPass.start(0);
    repaint.start();
    for (auto _ : state) {
        long long sum = 0;
        for (long long i = 0; i < kSteps; ++i) {
            sum += i;
            benchmark::DoNotOptimize(sum);
            EventPump::pump();
        }
    }
    everyPass.stop();
    repaint.stop();
    state.counters["passes"] = benchmark::Counter(passes, benchmark::Counter::kAvgIterations);
    state.counters["repaints"] = benchmark::Counter(repaints, benchmark::Counter::kAvgIterations);
    state.counters["steps"] = static_cast<double>(kSteps);
}
BENCHMARK(BM_LoopWithPump)->Unit(benchmark::kMillisecond);

/**
 * A 200 ms pause (TempoX with the program's own step) while a shown window asks for a
 * repaint every 16 ms, as a chart building up would. Reports the wall time over the nominal
 * length (1.00 = exact) and how many of those repaint requests were served during the pause
 * (0 when the pause blocks the interface).
 */
void BM_Pause200ms(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto step = Pauses::stepDuration();
    const long long steps = std::chrono::nanoseconds(std::chrono::milliseconds(200)) / step;
    const double nominal = std::chrono::duration<double>(step * steps).count();
    QWidget window;
    window.resize(400, 300);
    window.show();
    QCoreApplication::processEvents();
    int served = 0;
    QTimer repaint;
    repaint.setInterval(16);
    QObject::connect(&repaint, &QTimer::timeout, &window, [&] {
        ++served;
        window.update();
    });
    double wall = 0;
    for (auto _ : state) {
        served = 0;
        repaint.start();
        const auto start = Clock::now();
        TempoX(steps);
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        repaint.stop();
        state.SetIterationTime(elapsed);
        wall += elapsed;
    }
    state.counters["wall/nominal"] = wall / (nominal * static_cast<double>(state.iterations()));
    state.counters["repaints served"] = served;
}
BENCHMARK(BM_Pause200ms)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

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
