// Cost of the time-interval experiment, offscreen: a whole run of 64000 intervals at 12 cm
// with 25 µs classes (about 2000 classes up to the mean), from the click to the four charts
// drawn, with the share of each chart, without a session and with the run written to one (on
// the file system of TAVREL_BENCH_DIR, by default the current directory's, so that the
// figure is a disk's); and the analysis alone, without any window.

#include "BenchSession.h"
#include "experiments/interval/IntervalModel.h"
#include "experiments/interval/UnitInterval.h"
#include "widgets/ChartPanel.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/**
 * The click runs the handler (draw, analysis, fields, series filled, replots queued, and
 * with `session` the run written to the session); each chart is then drawn at once, as the
 * next pass of the event loop would, and timed on its own. The counters are milliseconds per
 * run.
 */
void BM_RunClickToCharts(benchmark::State& state) {
    BenchSession session(state, state.range(2) != 0);
    TForm2 window;
    window.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    window.show();
    window.Init();
    window.SpinEdit1->setValue(64000);
    window.SpinEdit3->setValue(25);
    window.RadioGroup1->setItemIndex(4);
    QCoreApplication::processEvents();
    double handler = 0, list = 0, histogram = 0, logHistogram = 0, logSurvival = 0;
    for (auto _ : state) {
        auto t = Clock::now();
        window.Button1intervalles->click();
        handler += msSince(t);
        t = Clock::now();
        window.Chart2->replotNow();
        list += msSince(t);
        t = Clock::now();
        window.Chart1->replotNow();
        histogram += msSince(t);
        t = Clock::now();
        window.Chart4->replotNow();
        logHistogram += msSince(t);
        t = Clock::now();
        window.Chart3->replotNow();
        logSurvival += msSince(t);
        QCoreApplication::processEvents();
    }
    const auto perRun = benchmark::Counter::kAvgIterations;
    state.counters["handler_ms"] = benchmark::Counter(handler, perRun);
    state.counters["Chart2_list_ms"] = benchmark::Counter(list, perRun);
    state.counters["Chart1_histogram_ms"] = benchmark::Counter(histogram, perRun);
    state.counters["Chart4_lnH_ms"] = benchmark::Counter(logHistogram, perRun);
    state.counters["Chart3_lnS_ms"] = benchmark::Counter(logSurvival, perRun);
    state.counters["nfit"] = window.model().fitClassCount();
}
BENCHMARK(BM_RunClickToCharts)
    ->ArgNames({"w", "h", "session"})
    ->Args({1024, 768, 0})
    ->Args({1024, 768, 1})
    ->Args({1280, 800, 0})
    ->Args({1920, 1080, 0})
    ->Unit(benchmark::kMillisecond);

/** The model's part of the same run: the draw, the analysis and both fits. */
void BM_DrawAndAnalyse(benchmark::State& state) {
    tavrel::IntervalModel model;
    tavrel::IntervalInputs inputs;
    inputs.intervalCount = 64000;
    inputs.classWidthUs = 25;
    inputs.distanceIndex = 4;
    model.setReuse(state.range(0) != 0);
    if (model.reuse()) {
        model.setReuse(false);
        model.start(inputs);
        model.setReuse(true);
    }
    for (auto _ : state) {
        model.start(inputs);
        model.fitHistogram();
        model.fitSurvival();
        benchmark::DoNotOptimize(model.survivalFit().penteX);
    }
}
BENCHMARK(BM_DrawAndAnalyse)->ArgName("reuse")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
