#include "frame/MeasurementJournal.h"

#include "session/SessionJournal.h"

#include <QDateTime>

namespace {

SessionJournal* installed = nullptr;

}  // namespace

namespace MeasurementJournal {

void install(SessionJournal* journal) { installed = journal; }

SessionJournal* current() { return installed && installed->isOpen() ? installed : nullptr; }

QString record(const QString& window, SessionMeasurement measurement) {
    SessionJournal* journal = current();
    if (!journal) return {};
    measurement.window = window;
    measurement.takenAtMs = QDateTime::currentMSecsSinceEpoch();
    const SessionError error = journal->record(measurement);
    return error ? error.message : QString();
}

QList<SessionMeasurement> lastChain(const QString& window) {
    SessionJournal* journal = current();
    if (!journal) return {};
    const QList<SessionMeasurement> all = journal->measurements(window);
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all[i].kind == kOpened) start = i + 1;
    return all.mid(start);
}

}  // namespace MeasurementJournal
