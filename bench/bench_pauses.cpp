// How late a real pause of the demonstration ends. A pause waits in the event loop on a
// precise timer: an ordinary one may be moved by the loop to a round time up to 5 % of its
// wait away (33 ms for a pause of 670 ms), which would stretch every pause of the
// demonstration. Each pause of 670 ms is started so that it falls due 25 ms before a whole
// second of the monotonic clock, the round time such a timer would be moved to; the counter
// `late_ms` is the mean overrun (a few tenths of a millisecond on an idle machine).

#include "frame/Pauses.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

void BM_RealPauseOverrun(benchmark::State& state) {
    using namespace std::chrono;
    Pauses::setStepDuration(microseconds(67));
    double lateMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto now = steady_clock::now();
        auto start = now - now.time_since_epoch() % seconds(1) + milliseconds(305);
        if (start < now) start += seconds(1);
        std::this_thread::sleep_until(start);
        state.ResumeTiming();
        const auto started = steady_clock::now();
        TempoX(10'000);
        lateMs +=
            duration<double, std::milli>(steady_clock::now() - started - milliseconds(670)).count();
    }
    state.counters["late_ms"] = lateMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RealPauseOverrun)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
