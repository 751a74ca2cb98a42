// Cost of the aluminium series experiment, offscreen. The window announces its own computing
// time E and then measures it; these runs show by how much it beats the announcement:
// the demonstration's long practical and the largest class from the click on "Départ" to
// the last field written, the same runs in the model alone, the default run (where the
// generator calls' wait for a fresh clock millisecond is most of the cost), and how often
// the window gets control back during the largest run.

#include "BenchSession.h"
#include "BenchSupport.h"
#include "experiments/aluminium/AluminiumSeriesModel.h"
#include "experiments/aluminium/UnitAbsorption123.h"
#include "frame/Pauses.h"
#include "sim/PoissonGenerator.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

struct Shown {
    Shown() {
        window.resize(1280, 800);
        window.show();
        window.Init();
    }
    void set(int n, int duration, int students) {
        window.SpinEdit1->setValue(n);
        window.SpinEdit2->setValue(duration);
        window.SpinEdit3->setValue(students);
    }
    TForm7 window;
};

/** Click to last field: n, D, nS from the arguments. */
void BM_RunClickToLastField(benchmark::State& state) {
    BenchSession session(state, state.range(2) != 0);
    Shown shown;
    const int n = static_cast<int>(state.range(0));
    const int students = static_cast<int>(state.range(1));
    shown.set(n, 1000000, students);
    for (auto _ : state) {
        shown.set(n, 1000000, students);
        shown.window.Button15->click();
        benchmark::DoNotOptimize(shown.window.Edit39->text());
    }
    if (shown.window.Edit39->text().isEmpty()) state.SkipWithError("run did not end");
    state.counters["counts"] = 3.0 * n * students;
    state.counters["E_s"] =
        static_cast<double>(tavrel::AluminiumSeriesModel::estimatedSeconds(n, students));
}
// The demonstration's second run (240000 counts) and the largest class (3 million counts).
BENCHMARK(BM_RunClickToLastField)
    ->ArgsProduct({{100}, {800}, {0, 1}})
    ->ArgsProduct({{10}, {100000}, {0, 1}})
    ->ArgNames({"n", "students", "session"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/** The default run (5 counts for 10 students): six generator calls and their clock waits. */
void BM_DefaultRunClickToLastField(benchmark::State& state) {
    Shown shown;
    for (auto _ : state) {
        shown.window.Button15->click();
        benchmark::DoNotOptimize(shown.window.Edit39->text());
    }
}
BENCHMARK(BM_DefaultRunClickToLastField)->Unit(benchmark::kMillisecond)->UseRealTime();

/** The same runs in the model alone, with an interface that does nothing. */
void BM_ModelRun(benchmark::State& state) {
    struct Silent : tavrel::AluminiumObserver {
        void yield() override {}
    } silent;
    tavrel::AluminiumSeriesModel model;
    const tavrel::AluminiumInputs inputs{static_cast<std::int32_t>(state.range(0)), 1000000,
                                         static_cast<std::int32_t>(state.range(1))};
    for (auto _ : state) benchmark::DoNotOptimize(model.run(inputs, silent));
}
BENCHMARK(BM_ModelRun)
    ->Args({5, 10})
    ->Args({100, 800})
    ->Args({10, 100000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/**
 * Six generator calls in a row, as one run makes them: each waits for a clock millisecond
 * of its own, so a run costs at least about 5 ms whatever its size.
 */
void BM_SixGeneratorCalls(benchmark::State& state) {
    std::vector<std::int32_t> out(51);
    for (auto _ : state) {
        for (int call = 0; call < 6; ++call) tavrel::GeneratePoissonCounts(180, 50, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_SixGeneratorCalls)->Unit(benchmark::kMillisecond)->UseRealTime();

/**
 * The largest run with a zero-interval timer standing for the user: how many times the
 * window got control back, and the longest gap between two of them (what a click on the
 * stop picture waits at most).
 */
void BM_LargestRunResponsiveness(benchmark::State& state) {
    Shown shown;
    shown.set(10, 500, 100000);
    double longestGapMs = 0;
    double passes = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 last = -1;
        qint64 longest = 0;
        long long fired = 0;
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (last >= 0) longest = std::max(longest, now - last);
            last = now;
            ++fired;
        });
        probe.start();
        clock.start();
        shown.window.Button15->click();
        probe.stop();
        longestGapMs = std::max(longestGapMs, static_cast<double>(longest) / 1e6);
        passes = static_cast<double>(fired);
    }
    state.counters["passes"] = passes;
    state.counters["longest_gap_ms"] = longestGapMs;
}
BENCHMARK(BM_LargestRunResponsiveness)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
