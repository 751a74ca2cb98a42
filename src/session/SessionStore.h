#pragma once

#include "SessionError.h"
#include "SessionJournal.h"
#include "SessionSummary.h"

#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QString>

#include <memory>

/**
 * The folder of sessions and the one current session of this copy of the program.
 *
 * Each start makes a new database file named by its start time in UTC
 * (`2027-01-02_09-41-07.db`, `-2`, `-3`… if that name is taken), with a lock file beside it
 * (`….db.lock`) held while the session is current, so that two copies of the program never
 * write to the same session. A session that was never closed cleanly ("Fin") and whose lock
 * is not held by a live copy is an interrupted one, offered back at the next start. The store
 * only ever touches its own folder and files of its own naming.
 */
class SessionStore {
public:
    /** How many sessions the folder keeps: older ones are removed at start. */
    static constexpr int keptSessions = 30;

    /** `folder` is created when needed; by default the user's application data folder. */
    explicit SessionStore(QString folder = defaultFolder());
    /** Closes the current session and releases its lock, without marking it ended. */
    ~SessionStore();
    SessionStore(const SessionStore&) = delete;
    SessionStore& operator=(const SessionStore&) = delete;

    /** QStandardPaths::AppDataLocation + "/sessions". */
    static QString defaultFolder();
    QString folder() const { return folder_; }

    /**
     * Starts a new current session (ending the current one, if any) and removes the
     * sessions beyond the newest keptSessions, sparing any a live copy holds.
     */
    SessionError start(const QDateTime& now = QDateTime::currentDateTimeUtc());

    /** The current session; nullptr before start() or after finish(). */
    SessionJournal* current() { return journal_.get(); }
    const SessionJournal* current() const { return journal_.get(); }

    /**
     * The sessions of the folder that were left without a clean close and hold measurements,
     * newest first, except the current one and those a live copy holds.
     */
    QList<SessionSummary> interruptedSessions();

    /**
     * Makes the session at `path` (a file of this folder, from interruptedSessions()) current
     * again, taking its lock. The current session is ended first (and removed if it holds
     * nothing). On failure the current session stays as it was.
     */
    SessionError resume(const QString& path);

    /**
     * Opens a saved `.tavrel` file: checks it, copies it into the folder as a new session and
     * makes that current. The user's file is only read; later measurements go to the copy.
     */
    SessionError openFile(const QString& file,
                          const QDateTime& now = QDateTime::currentDateTimeUtc());

    /**
     * Ends the current session cleanly ("Fin"): marks it ended and releases its lock. A
     * session that holds no measurement is removed instead, so that sessions where nothing
     * was measured do not push real ones out of the folder.
     */
    SessionError finish();

    /** Whether another running copy of the program holds a session in this folder. */
    bool otherCopyRunning() const;

    /** Whether `fileName` is a session file name of the store's own pattern. */
    static bool isSessionFileName(const QString& fileName);

private:
    QStringList sessionFiles() const;  // newest first
    SessionError newSession(const QDateTime& now, std::unique_ptr<QLockFile>* lock,
                            QString* path) const;
    void makeCurrent(std::unique_ptr<QLockFile> lock, std::unique_ptr<SessionJournal> journal);
    void removeOldSessions();

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<SessionJournal> journal_;
};
