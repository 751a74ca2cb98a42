#pragma once

#include <QString>

/**
 * What went wrong with a session file or the session folder, as a value: the session layer
 * never throws across its interface. `message` is the French text a user reads; every text
 * is made in SessionError.cpp, so that they can be translated in one place.
 */
struct SessionError {
    enum class Kind {
        None,          ///< no error
        NotASession,   ///< not SQLite at all, or a database of another program
        NewerVersion,  ///< written by a later version of the program, in a format this one lacks
        Corrupt,       ///< truncated, or the database's integrity check fails
        Unreadable,    ///< missing, a folder, or not readable
        Unwritable,    ///< the file or its folder cannot be written
        Locked,        ///< the session is held by another running copy of the program
        NoDriver,      ///< Qt's SQLite driver (package libqt6sql6-sqlite) is not installed
    };

    Kind kind = Kind::None;
    QString message;
    /** The French text before the file's name was put in ("%1"): what a translation looks up. */
    QString messageTemplate;
    /** The file the error is about, as the user reads its name. */
    QString path;
    /** The database driver's own text, if any: for the log, not for the user. */
    QString detail;

    bool ok() const { return kind == Kind::None; }
    /** True when something went wrong: `if (SessionError e = f()) return e;`. */
    explicit operator bool() const { return !ok(); }

    /** The error of `kind` about the file `path`, with its user text. */
    static SessionError make(Kind kind, const QString& path, const QString& detail = QString());
};
