#pragma once

#include "SessionError.h"
#include "SessionMeasurement.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class SessionWriter;

/**
 * The database of one session: every measurement as it was taken, with its arrays, and a
 * small key/value table about the session. An SQLite file in WAL mode through Qt SQL; each
 * journal has a connection of its own, so that several can be open in one process (the
 * current session and one being checked). One transaction per measurement: once record()
 * has returned, the measurement survives the program being killed. Use from one thread (the
 * measurements recorded in the background are written on a thread the journal owns).
 * The format is described in docs/session-format.md.
 */
class SessionJournal {
public:
    /** `PRAGMA application_id` of a Tavrel session: the ASCII of "TAVR". */
    static constexpr qint32 applicationId = 0x54415652;
    /** `PRAGMA user_version`: the format version this program writes and the newest it reads. */
    static constexpr int formatVersion = 1;

    // Keys of the meta table written by the journal and the store.
    static constexpr const char* metaCreatedAt = "created_at";  ///< ISO 8601 UTC
    static constexpr const char* metaProgramVersion = "program_version";
    static constexpr const char* metaFormatVersion = "format_version";
    static constexpr const char* metaNames = "names";             ///< the students' names
    static constexpr const char* metaEndedAt = "ended_at";        ///< set by a clean close
    static constexpr const char* metaOpenedFrom = "opened_from";  ///< the .tavrel it came from

    SessionJournal();
    ~SessionJournal();
    SessionJournal(const SessionJournal&) = delete;
    SessionJournal& operator=(const SessionJournal&) = delete;

    /** Creates a new, empty session database at `path`, which must not exist yet. */
    SessionError create(const QString& path);
    /**
     * Opens an existing session database for reading and recording, after checking that it
     * is one (see validate()). Recovers what a killed program left in the WAL file.
     */
    SessionError open(const QString& path);
    /**
     * Opens, for recording only and without any check, a session database that another journal
     * has opened and checked: the connection of a thread that writes for it.
     */
    SessionError attach(const QString& path);
    /** Closes the database, after writing what was recorded in the background. */
    void close();
    bool isOpen() const;
    QString path() const { return path_; }

    /** Records `measurement` in one transaction; its id (and `measurement.id`) on success. */
    SessionError record(SessionMeasurement& measurement);
    /** Called on the journal's thread once a measurement recorded in the background is written. */
    using Written = std::function<void(const SessionMeasurement&, const SessionError&)>;
    /**
     * Records `measurement` as record() does, on a thread of the journal's own, and returns at
     * once: a run's results are on screen while its measurement goes to the disk. Written in
     * the order given; every other call of the journal first waits for the writes given before
     * it, so what is read back always includes them. `done` (may be empty) follows each write.
     */
    void recordInBackground(SessionMeasurement measurement, Written done = {});
    /** Returns once every measurement recorded in the background is written. */
    void waitForWrites() const;
    /** Every measurement of `window`, in the order recorded, with its arrays. */
    QList<SessionMeasurement> measurements(const QString& window,
                                           SessionError* error = nullptr) const;
    /** The number of measurements, of `window` only when it is given. */
    qint64 measurementCount(const QString& window = QString()) const;
    /** The windows that hold measurements, in the order of their first one. */
    QStringList windows() const;
    /** When the first and the last measurement were taken (ms since 1970 UTC); none if empty. */
    std::optional<qint64> firstTakenAtMs() const;
    std::optional<qint64> lastTakenAtMs() const;

    /** A value of the meta table; empty when the key is absent. */
    QString meta(const QString& key) const;
    SessionError setMeta(const QString& key, const QString& value);
    SessionError removeMeta(const QString& key);

    /**
     * Writes a consistent, self-contained copy of the session to `target` (a `.tavrel` file):
     * the database as of its last recorded measurement, in one file without a WAL beside it.
     * Written under a temporary name in the target's folder, then renamed over `target`, so
     * that a failed save leaves whatever was there. Asking before replacing a file is the
     * caller's part.
     */
    SessionError saveCopy(const QString& target) const;

    /**
     * Checks, without writing anything, whether `path` is a session this program can open:
     * an SQLite database with Tavrel's application_id, a format version not newer than this
     * program's, and an integrity check that passes. Never fails on any content. The file is
     * read alone: a live session's WAL file beside it is not looked at.
     */
    static SessionError validate(const QString& path);

private:
    SessionError openConnection(const QString& path, const QString& options, bool create);
    SessionError configureForWriting();
    SessionError createSchema();
    SessionError driverError(SessionError::Kind kind, const QString& what) const;
    static SessionError checkFileHeader(const QString& path);
    static SessionError checkDatabase(QSqlDatabase& db, const QString& path);

    QString path_;
    QSqlDatabase db_;
    std::unique_ptr<SessionWriter> writer_;  // made at the first recording in the background
};
