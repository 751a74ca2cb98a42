// Cost of the Poisson count generator and of the Poisson reference curve.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "sim/CountingStatistics.h"
#include "sim/PoissonGenerator.h"
#include "sim/UniformSource.h"

namespace {

using namespace tavrel;

void means(benchmark::internal::Benchmark* b) {
    for (const int m : {1, 10, 100, 1000, 5000, 32000, 58310, 60000, 302000, 320000}) b->Arg(m);
}

void BM_TableBuild(benchmark::State& state) {
    const auto mean = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(buildPoissonSamplingTable(mean));
}
BENCHMARK(BM_TableBuild)->Apply(means)->Unit(benchmark::kMicrosecond);

// The reference table, every probability entry evaluated. Up to a mean of about 58300 the
// table covers k = 0..60000, all of them evaluated: the full table.
void BM_TableBuildFull(benchmark::State& state) {
    const auto mean = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(buildPoissonSamplingTableFull(mean));
}
BENCHMARK(BM_TableBuildFull)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(32000)
    ->Arg(58310)
    ->Unit(benchmark::kMicrosecond);

// Above that the table covers the acceptance window only (a few thousand values around the
// mean), so the reference evaluates that window: far less than a full table.
void BM_TableBuildFullWindowOnly(benchmark::State& state) {
    const auto mean = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(buildPoissonSamplingTableFull(mean));
}
BENCHMARK(BM_TableBuildFullWindowOnly)
    ->Arg(60000)
    ->Arg(302000)
    ->Arg(320000)
    ->Unit(benchmark::kMicrosecond);

// The draw loop of GeneratePoissonCounts on a prepared table: one generator step, one
// look-up, the window test (the unfilled positions hold -1).
void BM_DrawFromTable(benchmark::State& state) {
    const auto mean = static_cast<std::int32_t>(state.range(0));
    PoissonSamplingTable table = buildPoissonSamplingTable(mean);
    if (table.values.size() < 64000) table.values.resize(64000, -1);
    const std::int32_t* values = table.values.data();
    const auto lo = static_cast<std::uint32_t>(table.lo);
    const auto width = static_cast<std::uint32_t>(table.hi) - lo;
    std::uint32_t s = 12345;
    for (auto _ : state) {
        std::int32_t v;
        do {
            s = UniformSource::step(s);
            v = values[samplingPosition(s) - 1];
        } while (static_cast<std::uint32_t>(v) - lo > width);
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawFromTable)->Arg(1)->Arg(100)->Arg(32000)->Arg(320000);

void BM_StdPoissonDistribution(benchmark::State& state) {
    std::mt19937 engine(12345);
    std::poisson_distribution<int> poisson(static_cast<double>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(poisson(engine));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StdPoissonDistribution)->Arg(1)->Arg(100)->Arg(32000)->Arg(320000);

// A whole call: table, re-seeding and 65000 draws into the activity window's array. The clock
// moves on by one millisecond at every reading, as it does between two runs of a window, so
// that the figure is the call's own work: back to back on the real clock, a call re-seeding in
// the millisecond of the previous one waits for the next (BM_GeneratePoissonCountsBackToBack).
void BM_GeneratePoissonCounts(benchmark::State& state) {
    const auto mean = static_cast<std::int32_t>(state.range(0));
    std::vector<std::int32_t> out(65001);
    std::int64_t ms = 0;
    UniformSource::instance().setClock([&ms] { return timeOfDayFromMs(ms++ % kMsPerDay); });
    for (auto _ : state) {
        GeneratePoissonCounts(mean, 65000, out);
        benchmark::DoNotOptimize(out.data());
    }
    UniformSource::instance().setClock({});
    state.SetItemsProcessed(state.iterations() * 65000);
}
BENCHMARK(BM_GeneratePoissonCounts)
    ->Arg(1)
    ->Arg(100)
    ->Arg(32000)
    ->Arg(320000)
    ->Unit(benchmark::kMicrosecond);

// Calls of 2000 counts in a row on the real clock (a beta then a gamma series, again and
// again): each call finds the clock in the millisecond of the previous re-seed and waits for
// the next one, so a pair costs about 2 ms however short the draws.
void BM_GeneratePoissonCountsBackToBack(benchmark::State& state) {
    std::vector<std::int32_t> beta(2001), gamma(2001);
    for (auto _ : state) {
        GeneratePoissonCounts(3020, 2000, beta);
        GeneratePoissonCounts(180, 2000, gamma);
        benchmark::DoNotOptimize(gamma.data());
    }
}
BENCHMARK(BM_GeneratePoissonCountsBackToBack)->Unit(benchmark::kMicrosecond);

// The activity window's Poisson curve: all 60001 classes, for a measured mean.
void BM_PoissonReference(benchmark::State& state) {
    const Real mean = static_cast<Real>(state.range(0)) + 0.25L;
    for (auto _ : state) benchmark::DoNotOptimize(poissonReference(mean, 65000));
}
BENCHMARK(BM_PoissonReference)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(32000)
    ->Unit(benchmark::kMicrosecond);

// The same curve over the classes a chart draws: about m ± 3.5√m, as 60000 counts reach.
void BM_PoissonReferenceOverRange(benchmark::State& state) {
    const Real mean = static_cast<Real>(state.range(0)) + 0.25L;
    const auto spread = static_cast<std::int32_t>(3.5L * std::sqrt(mean)) + 2;
    const auto lo = std::max<std::int32_t>(0, static_cast<std::int32_t>(mean) - spread);
    const auto hi = static_cast<std::int32_t>(mean) + spread;
    for (auto _ : state) benchmark::DoNotOptimize(poissonReference(mean, 65000, lo, hi));
    state.counters["classes"] = hi - lo + 1;
}
BENCHMARK(BM_PoissonReferenceOverRange)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(32000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
