#include "SessionWriter.h"

#include "SessionJournal.h"

#include <QMetaObject>

SessionWriter::SessionWriter(const QString& path) : path_(path), thread_([this] { run(); }) {}

SessionWriter::~SessionWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();  // after the queue is written: a measurement given is never dropped
}

void SessionWriter::record(SessionMeasurement measurement, Written done) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back({std::move(measurement), std::move(done)});
    }
    changed_.notify_all();
}

void SessionWriter::waitForWrites() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void SessionWriter::run() {
    // The connection is made and closed on this thread, as Qt SQL requires. The database
    // was checked and put in WAL mode by the owner's journal: attaching only opens it.
    SessionJournal journal;
    const SessionError attached = journal.attach(path_);
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !queue_.empty() || stopping_; });
        if (queue_.empty()) break;  // stopping, and everything written
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        const SessionError error = attached ? attached : journal.record(job.measurement);
        if (job.done)
            QMetaObject::invokeMethod(
                &owner_,
                [done = std::move(job.done), measurement = std::move(job.measurement), error] {
                    done(measurement, error);
                },
                Qt::QueuedConnection);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}
