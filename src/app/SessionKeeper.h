#pragma once

#include "session/SessionStore.h"
#include "session/SessionSummary.h"

#include <QString>

#include <memory>

class QWidget;

/**
 * What the class's session asks of the person at the keyboard: whether to resume a session
 * that was interrupted, which file to save to or open, and what to be told. The standard one
 * uses message boxes and file dialogs; tests answer in their place.
 */
class SessionDialogs {
public:
    virtual ~SessionDialogs() = default;
    /** "Séance interrompue": true for "Reprendre", false for "Nouvelle séance". */
    virtual bool resumeInterrupted(QWidget* parent, const QString& text);
    /** The file to save the session to (empty: cancelled). */
    virtual QString chooseSaveFile(QWidget* parent, const QString& proposed);
    /** The session file to open (empty: cancelled). */
    virtual QString chooseOpenFile(QWidget* parent, const QString& folder);
    /** Something the user must know: a file that could not be opened, another copy running. */
    virtual void inform(QWidget* parent, const QString& title, const QString& text);
};

/**
 * The program's session: started (or an interrupted one resumed) when the program starts,
 * its journal installed for the windows, saved to and opened from `.tavrel` files from the
 * menu, and closed cleanly by "Fin". Without a session that could be opened the program
 * still runs; the windows then keep nothing, which the user is told.
 */
class SessionKeeper {
public:
    explicit SessionKeeper(const QString& folder = SessionStore::defaultFolder(),
                           std::unique_ptr<SessionDialogs> dialogs = {});
    ~SessionKeeper();
    SessionKeeper(const SessionKeeper&) = delete;
    SessionKeeper& operator=(const SessionKeeper&) = delete;

    /**
     * At the program's start: says so when another copy of the program is running (each copy
     * keeps its own session), offers back the latest interrupted session that holds
     * measurements, else starts a new one; installs its journal.
     */
    void start(QWidget* parent);
    /** "Enregistrer la séance…": a copy of the session in a `.tavrel` file of the user's. */
    void save(QWidget* parent);
    /**
     * "Ouvrir une séance…": the file's session becomes the current one (the file itself is
     * only read); a file that is not a session leaves the current one as it is. True when a
     * session was opened.
     */
    bool open(QWidget* parent);
    /** "Fin": the session closed cleanly, so that it is not offered back at the next start. */
    void finish();
    /** The students' names, kept with the session's measurements. */
    void setNames(const QString& names);
    /** The names the current session holds. */
    QString names();

    /** The session the windows write to; nullptr when none could be opened. */
    SessionJournal* current();

    /** The text of the question about an interrupted session (its date and measurements). */
    static QString interruptedText(const SessionSummary& session);

private:
    void install();

    SessionStore store_;
    std::unique_ptr<SessionDialogs> dialogs_;
    QString lastFolder_;
};
