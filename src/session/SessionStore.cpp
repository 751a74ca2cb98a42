/*
 * Runs a folder of session databases, of which at most one is current here. start(), resume() and
 * openFile() share one path: take the lock of the target file, open a journal on it, and only then
 * hand both to makeCurrent(), so an error return before that leaves the current session untouched.
 * finish() goes the other way, closing the journal before it releases the lock. The file names
 * carry the order of the sessions, and the end mark in a journal tells a finished session from an
 * interrupted one.
 */
#include "SessionStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace {

using Kind = SessionError::Kind;

const QString lockSuffix = QStringLiteral(".lock");

// yyyy-MM-dd_HH-mm-ss, then -2, -3… when two sessions start within the same second.
const QRegularExpression& sessionName() {
    // The suffix runs from 2 to 9999, the range newSession() tries. "-1" and "-02" do not match,
    // so each number has a single spelling.
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})(?:-([2-9]|[1-9]\\d{1,3}))?\\.db$"));
    return pattern;
}

/** Sort key of a session file name: its time, then its number within that second. */
std::pair<QString, int> orderOf(const QString& fileName) {
    // The time has a fixed width, so comparing it as text gives time order. The number is compared
    // as an int: "-10" comes after "-2", and a name without a suffix counts as 1.
    const QRegularExpressionMatch match = sessionName().match(fileName);
    return {match.captured(1), match.hasCaptured(2) ? match.captured(2).toInt() : 1};
}

/**
 * Takes the lock of a session file. A lock whose process has ended is stale: QLockFile
 * removes it and takes it. A lock is never stale by its age (staleLockTime 0): a session
 * stays current for hours, and where the file system offers no native lock (some network
 * folders) the age would be all QLockFile goes by.
 */
std::unique_ptr<QLockFile> takeLock(const QString& sessionPath, Kind* failure = nullptr) {
    auto lock = std::make_unique<QLockFile>(sessionPath + lockSuffix);
    lock->setStaleLockTime(0);
    // Tries once without waiting. The caller owns the returned lock, and destroying it releases
    // the file; `failure` is written only when null is returned.
    if (lock->tryLock(0)) return lock;
    if (failure)
        *failure = lock->error() == QLockFile::LockFailedError ? Kind::Locked : Kind::Unwritable;
    return nullptr;
}

// SQLite may leave the -wal and -shm files beside the database, and they must go with it. Call
// this with the journal closed and the session's lock held.
void removeSessionFiles(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
}

}  // namespace

SessionStore::SessionStore(QString folder) : folder_(std::move(folder)) {}

SessionStore::~SessionStore() {
    // The database closes while the lock is still held, so no other copy can take the session
    // before this one has let go of it.
    journal_.reset();
    lock_.reset();
}

QString SessionStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/sessions");
}

bool SessionStore::isSessionFileName(const QString& fileName) {
    return sessionName().match(fileName).hasMatch();
}

QStringList SessionStore::sessionFiles() const {
    QStringList names = QDir(folder_).entryList(QDir::Files | QDir::Hidden);
    names.removeIf([](const QString& name) { return !isSessionFileName(name); });
    // Sorted while these are still bare names, because orderOf() matches a whole file name and
    // would find nothing in a path.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return orderOf(a) > orderOf(b); });
    for (QString& name : names) name = QDir(folder_).absoluteFilePath(name);
    return names;
}

// On success the caller holds the lock of a name that has no file yet, and must keep it while
// creating that file.
SessionError SessionStore::newSession(const QDateTime& now, std::unique_ptr<QLockFile>* lock,
                                      QString* path) const {
    if (!QDir().mkpath(folder_)) return SessionError::make(Kind::Unwritable, folder_, "mkpath");
    const QString base = now.toUTC().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    Kind failure = Kind::None;
    for (int n = 1; n <= 9999; ++n) {
        const QString name =
            n == 1 ? base + QStringLiteral(".db") : base + QStringLiteral("-%1.db").arg(n);
        const QString candidate = QDir(folder_).absoluteFilePath(name);
        if (QFileInfo::exists(candidate)) continue;
        // The lock first, then the check: of two copies starting in the same second, the one
        // that does not get the lock moves on to the next name.
        *lock = takeLock(candidate, &failure);
        if (!*lock) {
            // A folder that refuses one lock file would refuse the next name too, so only a lock
            // held elsewhere leads to another try.
            if (failure == Kind::Unwritable) break;
            continue;
        }
        if (QFileInfo::exists(candidate)) {
            lock->reset();
            continue;
        }
        *path = candidate;
        return {};
    }
    return SessionError::make(Kind::Unwritable, folder_, "no session name");
}

void SessionStore::makeCurrent(std::unique_ptr<QLockFile> lock,
                               std::unique_ptr<SessionJournal> journal) {
    // finish() works on the members, so it must run before they are replaced. Assigning lock_
    // first would release the old lock with its journal still open.
    finish();
    lock_ = std::move(lock);
    journal_ = std::move(journal);
}

SessionError SessionStore::start(const QDateTime& now) {
    std::unique_ptr<QLockFile> lock;
    QString path;
    if (SessionError error = newSession(now, &lock, &path)) return error;
    auto journal = std::make_unique<SessionJournal>();
    if (SessionError error = journal->create(path)) return error;
    makeCurrent(std::move(lock), std::move(journal));
    // Runs once the new session is current, so that it counts among the kept ones and is
    // recognised by its path.
    removeOldSessions();
    return {};
}

void SessionStore::removeOldSessions() {
    const QStringList files = sessionFiles();
    const QString currentPath = journal_ ? journal_->path() : QString();
    // The list is newest first: with 32 files, indexes 0 to 29 stay and 30 and 31 are candidates.
    // A session held elsewhere still uses up its place.
    for (qsizetype i = keptSessions; i < files.size(); ++i) {
        if (files[i] == currentPath) continue;
        const auto lock = takeLock(files[i]);
        if (!lock) continue;  // held by a live copy of the program
        removeSessionFiles(files[i]);
    }
}

QList<SessionSummary> SessionStore::interruptedSessions() {
    QList<SessionSummary> found;
    const QString currentPath = journal_ ? journal_->path() : QString();
    for (const QString& path : sessionFiles()) {
        if (path == currentPath) continue;
        // Held until the end of this pass. The journal is declared after it and so closes first,
        // before the lock is released.
        const auto lock = takeLock(path);
        if (!lock) continue;
        SessionJournal journal;
        if (!journal.open(path).ok()) continue;
        if (!journal.meta(QLatin1String(SessionJournal::metaEndedAt)).isEmpty()) continue;
        const qint64 count = journal.measurementCount();
        if (count == 0) continue;
        SessionSummary summary;
        summary.path = path;
        summary.createdAt = journal.meta(QLatin1String(SessionJournal::metaCreatedAt));
        summary.names = journal.meta(QLatin1String(SessionJournal::metaNames));
        summary.measurementCount = count;
        summary.firstTakenAtMs = journal.firstTakenAtMs().value_or(0);
        summary.lastTakenAtMs = journal.lastTakenAtMs().value_or(0);
        found.append(summary);
    }
    return found;
}

SessionError SessionStore::resume(const QString& path) {
    const QFileInfo info(path);
    if (info.absolutePath() != QDir(folder_).absolutePath() || !isSessionFileName(info.fileName()))
        return SessionError::make(Kind::Unreadable, path, "not a file of the session folder");
    const QString absolute = info.absoluteFilePath();
    // Must come before takeLock(): this store already holds that lock, and a second attempt would
    // fail.
    if (journal_ && journal_->path() == absolute) return {};
    Kind failure = Kind::None;
    auto lock = takeLock(absolute, &failure);
    if (!lock) return SessionError::make(failure, path);
    auto journal = std::make_unique<SessionJournal>();
    if (SessionError error = journal->open(absolute)) return error;
    // Without its end mark the session counts as interrupted again if the program stops before
    // finish().
    journal->removeMeta(QLatin1String(SessionJournal::metaEndedAt));
    makeCurrent(std::move(lock), std::move(journal));
    return {};
}

SessionError SessionStore::openFile(const QString& file, const QDateTime& now) {
    if (SessionError error = SessionJournal::validate(file)) return error;
    std::unique_ptr<QLockFile> lock;
    QString path;
    if (SessionError error = newSession(now, &lock, &path)) return error;
    // Copied under a name outside the session pattern, then renamed: no half-copied file is
    // ever taken for a session.
    const QString temporary = QDir(folder_).absoluteFilePath(
        QStringLiteral(".import-%1.tmp")
            .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
    if (!QFile::copy(file, temporary) || !QFile::rename(temporary, path)) {
        QFile::remove(temporary);
        return SessionError::make(Kind::Unwritable, path, "copy");
    }
    auto journal = std::make_unique<SessionJournal>();
    SessionError error = journal->open(path);
    // The copy may bring along the end mark of the saved session. Each step runs only if the one
    // before succeeded, so `error` keeps the first failure.
    if (error.ok()) error = journal->removeMeta(QLatin1String(SessionJournal::metaEndedAt));
    if (error.ok())
        error = journal->setMeta(QLatin1String(SessionJournal::metaOpenedFrom),
                                 QFileInfo(file).absoluteFilePath());
    if (!error.ok()) {
        // Closed before the files are removed, as Windows does not delete a file that is open.
        journal.reset();
        removeSessionFiles(path);
        return error;
    }
    makeCurrent(std::move(lock), std::move(journal));
    return {};
}

SessionError SessionStore::finish() {
    if (!journal_) return {};
    SessionError error;
    // Copied now because the journal is gone by the time the files are removed.
    const QString path = journal_->path();
    if (journal_->measurementCount() == 0) {
        journal_.reset();
        removeSessionFiles(path);
    } else {
        error = journal_->setMeta(QLatin1String(SessionJournal::metaEndedAt),
                                  QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        journal_.reset();
    }
    lock_.reset();
    return error;
}

bool SessionStore::otherCopyRunning() const {
    const QString currentPath = journal_ ? journal_->path() : QString();
    const QStringList locks =
        QDir(folder_).entryList({QStringLiteral("*.db") + lockSuffix}, QDir::Files | QDir::Hidden);
    for (const QString& name : locks) {
        const QString session = name.chopped(lockSuffix.size());
        if (!isSessionFileName(session)) continue;
        const QString path = QDir(folder_).absoluteFilePath(session);
        if (path == currentPath) continue;
        Kind failure = Kind::None;
        // The attempt is itself the test. A lock obtained here is released at once, and a folder
        // that cannot be written does not count as another copy.
        if (!takeLock(path, &failure) && failure == Kind::Locked) return true;
    }
    return false;
}
