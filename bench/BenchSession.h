#pragma once

#include "frame/MeasurementJournal.h"
#include "session/SessionJournal.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

/**
 * The session journal as the program installs it, when `on`: every run of the benchmark is
 * then also recorded, as in class, so that a pair of runs (off, on) gives what keeping the
 * measurements costs. The database goes to TAVREL_BENCH_DIR (else the working folder): a
 * folder on the disk the program would write to, not a memory file system.
 */
class BenchSession {
public:
    BenchSession(benchmark::State& state, bool on) : state_(state) {
        if (!on) return;
        const QByteArray folder = qgetenv("TAVREL_BENCH_DIR");
        dir_.emplace((folder.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(folder)) +
                     QStringLiteral("/bench-session-XXXXXX"));
        if (!journal_.create(dir_->filePath(QStringLiteral("bench.db"))).ok()) {
            state.SkipWithError("cannot create the session");
            return;
        }
        MeasurementJournal::install(&journal_);
    }
    ~BenchSession() {
        if (!journal_.isOpen()) return;
        MeasurementJournal::install(nullptr);
        state_.counters["recorded"] = static_cast<double>(journal_.measurementCount());
        state_.counters["journal_MiB"] =
            static_cast<double>(QFileInfo(journal_.path()).size() +
                                QFileInfo(journal_.path() + QStringLiteral("-wal")).size()) /
            (1024.0 * 1024.0);
    }
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

private:
    benchmark::State& state_;
    std::optional<QTemporaryDir> dir_;
    SessionJournal journal_;
};
