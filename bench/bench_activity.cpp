// Cost of the activity experiment: offscreen, a whole run from the click to the final chart
// drawn, without a session and with the run written to one (on the file system of
// TAVREL_BENCH_DIR, by default the current directory's, so that the figure is a disk's), the
// Poisson curve on its own, and one real-time redraw of the histogram (which must
// cost far less than the 10 × D pause that precedes it); on an X display, the real-time
// run's share beyond its pauses, at the real pace. The offscreen figures run by default; the
// on-screen one under X (QT_QPA_PLATFORM=xcb), for example with SCREEN_SIZE=1920x1080
// tests/frame/run_under_window_manager.sh build/bench/bench_activity --benchmark_filter=OnScreen

#include "BenchSession.h"
#include "experiments/activity/ActivityModel.h"
#include "experiments/activity/UnitActivite.h"
#include "frame/EventPump.h"
#include "frame/ExperimentWindow.h"
#include "frame/Pauses.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <qcustomplot.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

/** The program's own pause step, before any benchmark sets it to zero. */
const std::chrono::nanoseconds kProgramStep = Pauses::stepDuration();

bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

class SilentObserver : public tavrel::ActivityObserver {
public:
    void onMeasurement(std::int32_t, std::int32_t, tavrel::Real) override {}
    void onRealTimeTrace(std::int32_t) override {}
    void yield() override {}
};

/** Counts the paint events of a widget. */
class PaintCounter : public QObject {
public:
    explicit PaintCounter(int& paints) : paints_(paints) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints_;
        return QObject::eventFilter(watched, event);
    }

private:
    int& paints_;
};

void setUp(TForm1& window, int n, int duration, int distance) {
    window.SpinEdit1->setValue(n);
    window.SpinEdit2->setValue(duration);
    window.RadioGroup1->setItemIndex(distance);
    window.RadioGroup2->setItemIndex(1);  // no real-time trace
}

/**
 * N counts of 100 s at 3 cm (mean 32000, about 1200 classes), from the click to the final
 * chart drawn (the queued replot draws the chart's buffers). N = 60000 is the largest run;
 * N = 10000 gives a more jagged histogram, the harder case for the area's fill. With
 * `session`, each run is also written to a session journal, as in the program.
 */
void BM_RunClickToChart(benchmark::State& state) {
    BenchSession session(state, state.range(1) != 0);
    TForm1 window;
    window.resize(1280, 800);
    window.show();
    window.Init();
    setUp(window, static_cast<int>(state.range(0)), 100000, 0);
    QCoreApplication::processEvents();
    int replots = 0;
    QObject::connect(window.Chart1->plot(), &QCustomPlot::afterReplot, [&] { ++replots; });
    for (auto _ : state) {
        window.Activite->click();
        QCoreApplication::processEvents();  // the queued replot of the final chart
        // The next click comes as a student's does, long after the last event pass: the
        // event pump's first pass of the run is then always due. Back to back, whether it is
        // due would depend on how long the previous run took, and a run made slower by
        // anything (the journal's write, say) would also pay for an extra redraw.
        state.PauseTiming();
        std::this_thread::sleep_for(2 * EventPump::kDefaultInterval);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["replots_per_run"] =
        benchmark::Counter(replots, benchmark::Counter::kAvgIterations);
    state.counters["classes"] = window.Series5->count();
}
BENCHMARK(BM_RunClickToChart)
    ->ArgsProduct({{60000, 10000}, {0, 1}})
    ->ArgNames({"N", "session"})
    ->Unit(benchmark::kMillisecond);

/**
 * The Poisson curve of the final chart for a run of 60000 counts of the given mean, over the
 * classes the chart draws (about 1200 at a mean of 32000), computed once a run.
 */
void BM_PoissonCurve(benchmark::State& state) {
    tavrel::ActivityModel model;
    SilentObserver observer;
    model.generate(static_cast<std::int32_t>(state.range(0)), 60000);
    model.resetAccumulation();
    model.count(false, observer);
    const tavrel::HistogramRange range = *model.range();
    for (auto _ : state) {
        model.computePoissonCurve(range);
        benchmark::DoNotOptimize(model.poissonCurve().data());
    }
    state.counters["classes"] = range.hi - range.lo + 1;
}
BENCHMARK(BM_PoissonCurve)->Arg(2)->Arg(80)->Arg(32000)->Unit(benchmark::kMillisecond);

/**
 * One real-time redraw (pause set to zero) of the histogram of a run of the given duration
 * at 3 cm: 250 ms gives a mean of 80 (about 70 classes), 100 s a mean of 32000 (about 1200).
 * The other series are empty, as they are during a real-time run. With `replot` the chart
 * is also redrawn and painted at once, which the next pass of the event pump does.
 */
void BM_RealTimeRedraw(benchmark::State& state) {
    Pauses::setStepDuration(std::chrono::nanoseconds(0));
    TForm1 window;
    window.resize(1280, 800);
    window.show();
    window.Init();
    setUp(window, 10000, static_cast<int>(state.range(0)), 0);
    window.Activite->click();
    for (ChartSeries* series : {window.Series5, window.Series3, window.Series2}) series->clear();
    QCoreApplication::processEvents();
    const bool replot = state.range(1) != 0;
    for (auto _ : state) {
        window.TraceTempsReel();
        if (replot) window.Chart1->replotNow();
    }
    state.counters["classes"] = window.Series1->count();
    state.counters["pause_ms_at_D"] =
        static_cast<double>(10LL * state.range(0)) *
        std::chrono::duration<double, std::milli>(std::chrono::microseconds(67)).count();
}
BENCHMARK(BM_RealTimeRedraw)
    ->ArgsProduct({{250, 100000}, {0, 1}})
    ->ArgNames({"D", "replot"})
    ->Unit(benchmark::kMicrosecond);

/**
 * A real-time redraw as the run does it, at D = 50 ms and 3 cm (mean 16, about 30 classes),
 * offscreen: the histogram re-added, then the queued replot and the paint of the plot, at
 * the window sizes of a laptop and of the smallest screen, with the pause itself left out
 * and nothing sent to a display. `share` is the redraw's part of the 10 × D pause at the
 * program's step. The figure on a display is BM_RealTimeRunShareOnScreen.
 */
void BM_RealTimeRedrawShareOffscreen(benchmark::State& state) {
    if (!offscreen()) {
        state.SkipWithError("offscreen figure: run without QT_QPA_PLATFORM");
        return;
    }
    Pauses::setStepDuration(std::chrono::nanoseconds(0));
    constexpr int kDurationMs = 50;
    TForm1 window;
    window.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    window.show();
    window.Init();
    setUp(window, 2000, kDurationMs, 0);
    window.Activite->click();
    for (ChartSeries* series : {window.Series5, window.Series3, window.Series2}) series->clear();
    QCoreApplication::processEvents();
    QCustomPlot* plot = window.Chart1->plot();
    int paints = 0;
    PaintCounter counter(paints);
    plot->installEventFilter(&counter);
    const auto redraw = [&] {
        const int before = paints;
        window.TraceTempsReel();
        // The replot is queued and the paint follows it; a pass or two of events brings both.
        for (int pass = 0; pass < 10 && paints == before; ++pass) QCoreApplication::processEvents();
    };
    redraw();
    if (paints == 0) state.SkipWithError("the plot was never painted");
    std::chrono::nanoseconds spent{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        redraw();
        spent += std::chrono::steady_clock::now() - start;
    }
    const double redrawMs = std::chrono::duration<double, std::milli>(spent).count() /
                            static_cast<double>(state.iterations());
    const double pauseMs =
        10.0 * kDurationMs * std::chrono::duration<double, std::milli>(kProgramStep).count();
    state.counters["classes"] = window.Series1->count();
    state.counters["plot_w"] = plot->width();
    state.counters["plot_h"] = plot->height();
    state.counters["redraw_ms"] = redrawMs;
    state.counters["pause_ms"] = pauseMs;
    state.counters["share"] = redrawMs / pauseMs;
}
BENCHMARK(BM_RealTimeRedrawShareOffscreen)
    ->Args({1280, 800})
    ->Args({1024, 768})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMillisecond);

/**
 * A real-time run as the user sees it: N = 100 counts of D = 50 ms at 3 cm, the window
 * maximised on an X display, the program's own pause step. Each measurement from the sixth
 * on pauses 10 × D steps, then the histogram is redrawn; the run also writes three fields per
 * measurement. `share` is what the run costs beyond those pauses (the run with the trace,
 * less the same run without it, less the pauses) over the pauses: the trace's own cost.
 */
void BM_RealTimeRunShareOnScreen(benchmark::State& state) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X display: run with QT_QPA_PLATFORM=xcb");
        return;
    }
    constexpr int kCounts = 100, kDurationMs = 50;
    Pauses::setStepDuration(kProgramStep);
    TForm1 window;
    showMaximizedOnScreen(&window);  // as the program opens it
    // Until the window manager has maximised the window and it is on screen.
    QElapsedTimer settling;
    settling.start();
    const QSize screen = window.screen()->availableGeometry().size();
    while (settling.elapsed() < 5000 &&
           !(window.windowHandle() && window.windowHandle()->isExposed() &&
             window.width() >= screen.width() - 16 && window.height() >= screen.height() - 64))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    window.Init();
    setUp(window, kCounts, kDurationMs, 0);
    QCoreApplication::processEvents();
    int paints = 0;
    PaintCounter counter(paints);
    window.Chart1->plot()->installEventFilter(&counter);
    const auto run = [&](bool realTime) {
        window.RadioGroup2->setItemIndex(realTime ? 0 : 1);
        QElapsedTimer clock;
        clock.start();
        window.Activite->click();
        QCoreApplication::processEvents();  // what the run left queued
        return static_cast<double>(clock.nsecsElapsed()) * 1e-6;
    };
    const double pauseMs =
        10.0 * kDurationMs * std::chrono::duration<double, std::milli>(kProgramStep).count();
    double beyond = 0;
    int traces = 0, tracePaints = 0;
    for (auto _ : state) {
        const int paintsBefore = paints;
        const double with = run(true);
        tracePaints += paints - paintsBefore;
        traces += window.realTimeRedrawCount();
        const double without = run(false);
        beyond += with - without - static_cast<double>(kCounts - 5) * pauseMs;
        state.SetIterationTime(with * 1e-3);
    }
    state.counters["window_w"] = window.width();
    state.counters["window_h"] = window.height();
    state.counters["plot_w"] = window.Chart1->plot()->width();
    state.counters["plot_h"] = window.Chart1->plot()->height();
    state.counters["pause_ms"] = pauseMs;
    state.counters["redraws"] =
        static_cast<double>(traces) / static_cast<double>(state.iterations());
    // The chart painted during a run with the trace: about one paint per redraw.
    state.counters["paints"] =
        static_cast<double>(tracePaints) / static_cast<double>(state.iterations());
    state.counters["share"] =
        beyond / (static_cast<double>(state.iterations()) * (kCounts - 5) * pauseMs);
}
BENCHMARK(BM_RealTimeRunShareOnScreen)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
