// The interface while a window counts from a real counter: the activity window counts 20
// counts of 100 ms from the emulator's pulse line (a Poisson stream of 2000 pulses a second, in
// real time, on a thread of its own), and a 1 ms timer notes each event pass. The counter
// reports the longest gap between two passes (ms) and the passes made; the goal is ≤ 30 ms.

#include "CounterEmulator.h"
#include "experiments/activity/UnitActivite.h"
#include "frame/CountSourceChoice.h"
#include "frame/ErrorReporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "widgets/SpinEdit.h"

namespace {

void BM_LongestGapDuringRealTimeRun(benchmark::State& state) {
    ErrorReporter::setReporter(
        [](QWidget*, const QString& text) { qWarning("%s", qPrintable(text)); });
    for (auto _ : state) {
        CounterEmulator emulator(CounterEmulator::Dialect::Pulses);
        std::atomic<bool> done{false};
        std::thread pulses([&] {
            std::mt19937_64 random(1);
            std::exponential_distribution<double> wait(2000);
            auto next = std::chrono::steady_clock::now();
            while (!done) {
                next += std::chrono::nanoseconds(static_cast<long long>(wait(random) * 1e9));
                std::this_thread::sleep_until(next);
                emulator.pulse();
            }
        });
        CountSourceChoice::set(*CounterAddress::parse(QStringLiteral("impulsions:") +
                                                      QString::fromStdString(emulator.slavePath())),
                               false);
        TForm1 window;
        window.show();
        window.SpinEdit1->setValue(20);
        window.SpinEdit2->setValue(100);
        QElapsedTimer clock;
        qint64 last = -1, longest = 0, passes = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (last >= 0) longest = std::max(longest, now - last);
            last = now;
            ++passes;
        });
        clock.start();
        tick.start();
        window.Activite->click();
        tick.stop();
        done = true;
        pulses.join();
        state.counters["longest_gap_ms"] = static_cast<double>(longest) / 1e6;
        state.counters["passes"] = static_cast<double>(passes);
        state.counters["counts"] = window.model().measurementCount();
    }
    CountSourceChoice::set(CounterAddress{}, false);
}
BENCHMARK(BM_LongestGapDuringRealTimeRun)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
