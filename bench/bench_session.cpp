// Cost of recording one measurement in the session journal, commit included: a gamma series
// (about ten counts) and an activity run (about 10^5 counts), on a database in the user's
// session folder's file system (TAVREL_BENCH_DIR, by default a temporary folder of the
// current directory, so that the figures are those of a disk and not of a memory file
// system). Also reading a run back and saving a .tavrel copy.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "session/SessionJournal.h"

namespace {

QString benchFolder() {
    const QByteArray dir = qgetenv("TAVREL_BENCH_DIR");
    return dir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(dir);
}

/** Counts as a run draws them: Poisson-like values around `mean`. */
SessionMeasurement measurement(int counts, int mean) {
    QRandomGenerator random(42);
    SessionMeasurement m;
    m.window = counts > 100 ? "TForm1" : "TForm5";
    m.kind = counts > 100 ? "run" : "series";
    m.takenAtMs = 1'798'883'000'000;
    m.values = {{"duree", 1},
                {"mesures", counts},
                {"moyenne", double(mean)},
                {"texte", "Activité mesurée"}};
    QList<qint32> values(counts);
    for (qint32& v : values)
        v = mean + qint32(random.bounded(2 * int(std::sqrt(mean)) + 1)) - int(std::sqrt(mean));
    m.intArrays.insert("counts", values);
    return m;
}

void BM_Record(benchmark::State& state) {
    QTemporaryDir dir(benchFolder() + "/bench-session-XXXXXX");
    SessionJournal journal;
    if (!journal.create(dir.filePath("bench.db")).ok()) {
        state.SkipWithError("cannot create the database");
        return;
    }
    const SessionMeasurement model = measurement(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        SessionMeasurement m = model;
        if (!journal.record(m).ok()) state.SkipWithError("record failed");
    }
    state.SetItemsProcessed(state.iterations());
}
// A gamma series: 10 counts of about 800. An activity run: 10^5 counts of about 50 and of
// about 5000 (wider values compress less).
BENCHMARK(BM_Record)
    ->Args({10, 800})
    ->Args({100'000, 50})
    ->Args({100'000, 5000})
    ->Args({1'000'000, 50})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ReadBack(benchmark::State& state) {
    QTemporaryDir dir(benchFolder() + "/bench-session-XXXXXX");
    SessionJournal journal;
    journal.create(dir.filePath("bench.db"));
    for (int i = 0; i < 10; ++i) {
        SessionMeasurement m = measurement(int(state.range(0)), 50);
        journal.record(m);
    }
    for (auto _ : state) benchmark::DoNotOptimize(journal.measurements("TForm1"));
}
BENCHMARK(BM_ReadBack)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveCopy(benchmark::State& state) {
    QTemporaryDir dir(benchFolder() + "/bench-session-XXXXXX");
    SessionJournal journal;
    journal.create(dir.filePath("bench.db"));
    for (int i = 0; i < 20; ++i) {
        SessionMeasurement m = measurement(i % 2 ? 100'000 : 10, 50);
        journal.record(m);
    }
    for (auto _ : state)
        if (!journal.saveCopy(dir.filePath("copie.tavrel")).ok())
            state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
