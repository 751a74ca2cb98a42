#pragma once

#include "SessionError.h"
#include "SessionMeasurement.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/**
 * Writes a session's measurements on a thread of its own, through a connection of its own to
 * the session's database, so that a run's results are on screen while its measurement goes to
 * the disk: a write and its sync take milliseconds on a local disk and far longer on a school's
 * network home folder. Measurements are written in the order given, each in one transaction,
 * as SessionJournal::record() writes them; none is dropped, not even at destruction, which
 * waits for the last. Made and used from one thread, the owner's.
 */
class SessionWriter {
public:
    /** Called on the owner's thread once a measurement is written (or failed to be). */
    using Written = std::function<void(const SessionMeasurement&, const SessionError&)>;

    /** A writer for the session database at `path` (an existing session, in WAL mode). */
    explicit SessionWriter(const QString& path);
    ~SessionWriter();
    SessionWriter(const SessionWriter&) = delete;
    SessionWriter& operator=(const SessionWriter&) = delete;

    /** Queues `measurement`; `done` (may be empty) is called once it is written. */
    void record(SessionMeasurement measurement, Written done = {});
    /** Returns once every measurement queued before is written. */
    void waitForWrites() const;

private:
    struct Job {
        SessionMeasurement measurement;
        Written done;
    };
    void run();

    const QString path_;
    QObject owner_;  // lives on the owner's thread: where `done` is called
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Job> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
