// Cost of the population experiment, offscreen: whole runs from the click to the last point
// drawn, with both charts redrawn as they grow during the run, and one redraw of the grid
// chart after a step's decays, which must cost what the decays cost and not what the
// ten thousand points of the grid cost.

#include "BenchSession.h"
#include "experiments/population/PopulationModel.h"
#include "experiments/population/UnitReseau.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/GrowingPointsPlot.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <qcustomplot.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

class SilentObserver : public tavrel::PopulationObserver {
public:
    void onStart(std::int32_t, double) override {}
    void onPresent(std::int32_t, std::int32_t) override {}
    void onInitialPoint(std::int32_t, std::int32_t) override {}
    void onDecay(std::int32_t, std::int32_t) override { ++decays; }
    void onStepEnd(std::int32_t, std::int32_t) override {}
    void onElapsed(std::int64_t) override {}
    long long decays = 0;
};

/**
 * One run from the click on "Départ " to its last point drawn (the queued replots of both
 * charts painted), at the window size of a laptop. The counters tell how often each chart
 * was redrawn during a run (the charts must grow visibly, not only at the end) and the
 * longest time between two passes of events during a run, when the interface did not answer
 * (measured by a 1 ms timer, which each pass serves).
 */
void BM_RunClickToLastPoint(benchmark::State& state) {
    BenchSession session(state, state.range(4) != 0);
    TForm8 window;
    window.resize(1280, 800);
    window.show();
    window.Init();
    window.SpinEdit3->setValue(static_cast<int>(state.range(0)));
    window.SpinEdit1->setValue(static_cast<int>(state.range(1)));
    window.SpinEdit2->setValue(static_cast<int>(state.range(2)));
    window.RadioGroup1->setItemIndex(static_cast<int>(state.range(3)));
    QCoreApplication::processEvents();
    int gridReplots = 0, curveReplots = 0;
    QObject::connect(window.Chart1->plot(), &QCustomPlot::afterReplot, [&] { ++gridReplots; });
    QObject::connect(window.Chart2->plot(), &QCustomPlot::afterReplot, [&] { ++curveReplots; });
    QElapsedTimer clock;
    qint64 lastPass = 0, longestGap = 0;
    QTimer passes;
    passes.setTimerType(Qt::PreciseTimer);
    passes.setInterval(1);
    QObject::connect(&passes, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastPass);
        lastPass = now;
    });
    for (auto _ : state) {
        clock.start();
        lastPass = 0;
        passes.start();
        window.Button1->click();
        passes.stop();
        QCoreApplication::processEvents();  // the queued replots of the last point
    }
    state.counters["longest_gap_ms"] = static_cast<double>(longestGap) * 1e-6;
    state.counters["grid_replots_per_run"] =
        benchmark::Counter(gridReplots, benchmark::Counter::kAvgIterations);
    state.counters["curve_replots_per_run"] =
        benchmark::Counter(curveReplots, benchmark::Counter::kAvgIterations);
    state.counters["decays"] = window.Series2->count();
    state.counters["curve_points"] = window.Series3->count();
}
BENCHMARK(BM_RunClickToLastPoint)
    ->Args({100, 1, 1000, 0, 0})
    ->Args({100, 1, 1000, 1, 0})
    ->Args({40, 23, 100, 0, 0})
    ->ArgsProduct({{100}, {23}, {1000}, {0}, {0, 1}})
    ->ArgNames({"n", "k", "D", "semilog", "session"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/** The model alone: the sweeps of the largest run (ten million tests) and their draws. */
void BM_ModelLargestRun(benchmark::State& state) {
    tavrel::PopulationModel model;
    SilentObserver observer;
    for (auto _ : state)
        model.run({100, static_cast<std::int32_t>(state.range(0)), 1000}, observer);
    state.counters["decays_per_run"] = benchmark::Counter(static_cast<double>(observer.decays),
                                                          benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ModelLargestRun)->Arg(1)->Arg(23)->Unit(benchmark::kMillisecond);

/**
 * One redraw of the grid chart of a 100 × 100 grid after `decays` more green points, as a
 * step of a run brings it: the kept drawing gets the new points only. With `whole`, the
 * green series is instead emptied and given all its points again, so that every point is
 * drawn: the cost that a redraw of the whole grid at every step would have.
 */
void BM_GridRedrawAfterStep(benchmark::State& state) {
    TForm8 window;
    window.resize(1280, 800);
    window.show();
    window.Init();
    window.SpinEdit3->setValue(100);
    window.SpinEdit1->setValue(1);
    window.SpinEdit2->setValue(10);
    window.Button1->click();
    window.Chart1->replotNow();
    const int decays = static_cast<int>(state.range(0));
    const bool whole = state.range(1) != 0;
    QVector<QPointF> all;
    for (int a = 1; a <= 100; ++a)
        for (int b = 1; b <= 100; ++b) all.append(QPointF(a, b));
    window.Series2->clear();
    window.Series2->addPoints(all.mid(0, 5000));
    window.Chart1->replotNow();
    int next = 0;
    for (auto _ : state) {
        QVector<QPointF> step;
        for (int i = 0; i < decays; ++i) step.append(all[(next++) % all.size()]);
        if (whole) {
            const QVector<QPointF> kept = window.Series2->points();
            window.Series2->clear();
            window.Series2->addPoints(kept);
        }
        window.Series2->addPoints(step);
        window.Chart1->replotNow();
    }
    const auto* growing = static_cast<const GrowingPointsPlot*>(window.Series2->plottable());
    state.counters["green_points"] = window.Series2->count();
    state.counters["full_redraws"] = growing->fullRedraws();
}
BENCHMARK(BM_GridRedrawAfterStep)
    ->ArgsProduct({{10, 230}, {0, 1}})
    ->ArgNames({"decays", "whole"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
