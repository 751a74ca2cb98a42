#pragma once

#include "session/SessionMeasurement.h"

#include <QList>
#include <QString>

class SessionJournal;

/**
 * The session's journal as the windows see it: where every completed measurement or run is
 * written as it is taken, and read back when a window brings its measurements back. The
 * program installs the current session's journal; without one (a test, a session that could
 * not be opened) nothing is written and nothing can be brought back.
 *
 * A window's measurements form chains: each visit of the window that measures starts a new
 * chain with an "opened" mark, unless it first brought the previous chain back, in which case
 * its measurements continue that chain. What a window brings back is its last chain: what it
 * showed when it was last left.
 */
namespace MeasurementJournal {

/** The kind of the mark that starts a chain. */
inline const QString& kOpened = kChainMark;

/** Installs the journal measurements go to (nullptr: none). Not owned. */
void install(SessionJournal* journal);
SessionJournal* current();

/**
 * Writes `measurement` for `window` (its class name), stamped with the time now; an empty
 * error text when it was written or when there is no journal, else what went wrong.
 */
QString record(const QString& window, SessionMeasurement measurement);

/** The last chain of `window`'s measurements, in the order taken (marks left out). */
QList<SessionMeasurement> lastChain(const QString& window);

}  // namespace MeasurementJournal
