#pragma once

#include "session/SessionMeasurement.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class QLineEdit;
class QWidget;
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
 * Writes `measurement` for `window` (its class name), stamped with the time now. It returns
 * at once: the measurement is written in the background, in the order recorded, and a failure
 * to write it is reported over `reportTo` while that exists (else over no window). Nothing
 * without a journal.
 */
void record(const QString& window, SessionMeasurement measurement, QWidget* reportTo = nullptr);

/** The last chain of `window`'s measurements, in the order taken (marks left out). */
QList<SessionMeasurement> lastChain(const QString& window);

/**
 * Values per piece of a long array. A piece stays below the size from which the journal
 * compresses an array (4 KiB), so a run of 60000 counts is written as it is, which costs a
 * third of compressing it; each piece also fits one database page.
 */
inline constexpr qsizetype kPieceLength = 1000;

/** The name of piece `k` of the array `name`: "counts.000", "counts.001", … */
QString pieceName(const QString& name, qint64 k);
/** Puts `values` in `m` as the pieces of `name`, in order. */
void putPieces(SessionMeasurement& m, const QString& name, std::span<const std::int32_t> values);
/**
 * The pieces of `name` put end to end, `length` values; a piece missing or a length that
 * does not add up throws FloatError(RangeCheck), as a stored run that cannot be shown.
 */
std::vector<std::int32_t> takePieces(const SessionMeasurement& m, const QString& name,
                                     qint64 length);

/** What the fields show, by their object names: for whoever reads the session. */
QJsonObject shownTexts(std::initializer_list<const QLineEdit*> fields);
QJsonObject shownTexts(const QList<QLineEdit*>& fields);

}  // namespace MeasurementJournal
