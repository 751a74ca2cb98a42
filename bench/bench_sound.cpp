// Cost of the sound illustration, offscreen: one pass of the active wait on the real tick
// counter (its resolution against the 1 ms intervals), the draw of a batch of intervals,
// a whole run of the model on a fake clock, a whole curve run of the window on a fake
// clock, and the event pass a window makes after a batch (which must fit inside the margin
// the window keeps before a click); and what a click costs the run that issues it (with a
// sound server running, the click is handed to the output thread; without one it is dropped).

#include "BenchSession.h"
#include "BenchSupport.h"
#include "experiments/sound/ClickSound.h"
#include "experiments/sound/DecayClickModel.h"
#include "experiments/sound/UnitSon.h"
#include "sim/TickClock.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <thread>

namespace {

class SilentObserver : public tavrel::DecayClickObserver {
public:
    void onStart(std::int32_t, std::int32_t) override {}
    void onDraw(std::int64_t) override {}
    void onActivity(std::int32_t) override {}
    void onClick(std::int32_t) override {}
    void onBatchEnd(std::int32_t, std::int64_t) override {}
    void whileWaiting(std::int64_t) override { ++passes; }
    void onEnd(std::int64_t) override {}
    long long passes = 0;
};

class SilentClick : public tavrel::DecayClick {
public:
    void click() override {}
};

/** A tick counter that moves on by 1 ms at each reading. */
class FakeTicks {
public:
    FakeTicks() {
        tavrel::TickClock::setSource([this] { return ++now_; });
    }
    ~FakeTicks() { tavrel::TickClock::setSource({}); }

private:
    std::int64_t now_ = 0;
};

// A 1 ms wait on the real counter: the number of passes per millisecond tells how finely
// the loop follows the tick.
void BM_WaitOneMillisecond(benchmark::State& state) {
    SilentObserver observer;
    for (auto _ : state) benchmark::DoNotOptimize(tavrel::DecayClickModel::waitPast(1, observer));
    state.counters["passes_per_wait"] = benchmark::Counter(static_cast<double>(observer.passes),
                                                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WaitOneMillisecond)->Unit(benchmark::kMillisecond);

// One click as the run issues it, in bursts of 4 as the run's batches are: the stamp handed
// to the output thread, which must cost the run nothing next to its 1 ms intervals.
void BM_Click(benchmark::State& state) {
    ClickSound sound;
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) sound.click();
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_Click)->Iterations(2000);

void BM_DrawBatch(benchmark::State& state) {
    std::array<std::int32_t, tavrel::DecayClickModel::kBatchSize> intervals{};
    const auto activity = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrel::DecayClickModel::DrawDecayIntervals(activity, intervals));
}
BENCHMARK(BM_DrawBatch)->Arg(3)->Arg(832);

// The model's own cost for a run of 3600 nuclei, waits excluded (1 ms per clock reading).
void BM_ModelRunFakeClock(benchmark::State& state) {
    FakeTicks ticks;
    SilentObserver observer;
    SilentClick click;
    tavrel::DecayClickModel model;
    for (auto _ : state) benchmark::DoNotOptimize(model.run(60, 3, observer, click));
}
BENCHMARK(BM_ModelRunFakeClock)->Unit(benchmark::kMillisecond);

// A whole curve run of the window with the design values on the fake clock: the fields,
// the curve and the event passes, everything but the waiting itself.
void BM_WindowCurveRunFakeClock(benchmark::State& state) {
    BenchSession session(state, state.range(0) != 0);
    FakeTicks ticks;
    Tform9 window;
    window.setClick(std::make_unique<SilentClick>());
    window.resize(1280, 800);
    window.show();
    window.Init();
    for (auto _ : state) {
        window.Button1->click();
        benchmark::DoNotOptimize(window.lastRun().batches);
    }
}
BENCHMARK(BM_WindowCurveRunFakeClock)
    ->ArgName("session")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The event pass after a batch: new read-outs and one more curve point, repainted.
void BM_PassAfterBatch(benchmark::State& state) {
    Tform9 window;
    window.setClick(std::make_unique<SilentClick>());
    window.resize(1280, 800);
    window.show();
    window.Init();
    window.Chart2->setAxisRange(ChartPanel::Axis::Left, 0, 1600);
    int n = 1600;
    double t = 0;
    for (auto _ : state) {
        window.Edit13->setText(QString::number(static_cast<int>(t)));
        window.Edit3->setText(QString::number(n));
        window.Series3->addXY(t, n);
        QApplication::processEvents();
        t += 18;
        n = n > 4 ? n - 4 : 1600;
        if (n == 1600) window.Series3->clear();
    }
}
BENCHMARK(BM_PassAfterBatch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pinSeedClock();  // the figures are the work, not the re-seeding waits
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
