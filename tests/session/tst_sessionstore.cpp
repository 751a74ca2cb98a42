// The session folder: a session per start with its lock, the interrupted session of a copy
// that ended without closing (a child process), resume, a .tavrel opened as a copy, two
// copies side by side, and the retention of the last sessions.
#include "session/SessionStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

using Kind = SessionError::Kind;

const QDateTime startTime = QDateTime(QDate(2027, 1, 2), QTime(9, 41, 7), Qt::UTC);

SessionMeasurement series(qint64 takenAt) {
    SessionMeasurement m;
    m.window = "TForm5";
    m.kind = "series";
    m.takenAtMs = takenAt;
    m.values = {{"epaisseur", 2.5}};
    m.intArrays.insert("counts", {812, 790, 805});
    return m;
}

QStringList entries(const QString& folder) {
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

QByteArray digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

/**
 * In a child process: starts a session in `folder` at `minute`, records `measurements` and
 * then either closes it ("clean") or ends the process at once, as a crash or a kill does.
 */
int childSession(const QStringList& arguments) {
    if (arguments.size() < 6) return 2;
    SessionStore store(arguments[2]);
    const QDateTime at = startTime.addSecs(60 * arguments[3].toInt());
    if (!store.start(at).ok()) return 3;
    for (int i = 0; i < arguments[4].toInt(); ++i) {
        SessionMeasurement m = series(at.toMSecsSinceEpoch() + i);
        if (!store.current()->record(m).ok()) return 4;
    }
    if (arguments[5] == "clean") return store.finish().ok() ? 0 : 5;
    std::fflush(nullptr);
    std::_Exit(0);
}

int runChild(const QString& folder, int minute, int measurements, const char* ending) {
    QProcess child;
    child.start(
        QCoreApplication::applicationFilePath(),
        {"--child", folder, QString::number(minute), QString::number(measurements), ending});
    if (!child.waitForFinished(30'000)) return -1;
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2;
}

}  // namespace

class TestSessionStore : public QObject {
    Q_OBJECT

private slots:
    void eachStartHasItsOwnLockedSession() {
        QTemporaryDir folder;
        SessionStore first(folder.path());
        SessionStore second(folder.path());
        QVERIFY(!first.otherCopyRunning());
        QCOMPARE(first.start(startTime).kind, Kind::None);
        QCOMPARE(second.start(startTime).kind, Kind::None);
        QCOMPARE(QFileInfo(first.current()->path()).fileName(), "2027-01-02_09-41-07.db");
        QCOMPARE(QFileInfo(second.current()->path()).fileName(), "2027-01-02_09-41-07-2.db");
        QVERIFY(QFile::exists(first.current()->path() + ".lock"));
        QVERIFY(first.otherCopyRunning());
        QVERIFY(second.otherCopyRunning());
        // The other's session cannot be taken over while it runs.
        QCOMPARE(first.resume(second.current()->path()).kind, Kind::Locked);

        SessionMeasurement m = series(1);
        QVERIFY(second.current()->record(m).ok());
        const QString kept = second.current()->path();
        QVERIFY(second.finish().ok());
        QVERIFY(!second.current());
        QVERIFY(!first.otherCopyRunning());
        QVERIFY(!QFile::exists(kept + ".lock"));
        {
            SessionJournal ended;
            QVERIFY(ended.open(kept).ok());
            QVERIFY(!ended.meta(SessionJournal::metaEndedAt).isEmpty());
        }

        // A session where nothing was measured leaves nothing behind.
        const QString empty = first.current()->path();
        QVERIFY(first.finish().ok());
        QVERIFY(!QFile::exists(empty));
        QCOMPARE(entries(folder.path()), QStringList({"2027-01-02_09-41-07-2.db"}));
    }

    void aSessionLeftWithoutClosingIsOfferedBack() {
        QTemporaryDir folder;
        QCOMPARE(runChild(folder.path(), 1, 3, "killed"), 0);
        QCOMPARE(runChild(folder.path(), 2, 2, "clean"), 0);
        QCOMPARE(runChild(folder.path(), 3, 0, "killed"), 0);  // nothing measured
        // The killed child's lock is still there, naming a process that has ended.
        QVERIFY(QFile::exists(folder.filePath("2027-01-02_09-42-07.db.lock")));

        SessionStore store(folder.path());
        QVERIFY(store.start(startTime.addSecs(3600)).ok());
        QVERIFY(!store.otherCopyRunning());
        const QList<SessionSummary> interrupted = store.interruptedSessions();
        QCOMPARE(interrupted.size(), 1);
        QCOMPARE(QFileInfo(interrupted[0].path).fileName(), "2027-01-02_09-42-07.db");
        QCOMPARE(interrupted[0].measurementCount, 3);
        QCOMPARE(interrupted[0].firstTakenAtMs, startTime.addSecs(60).toMSecsSinceEpoch());
        QCOMPARE(interrupted[0].lastTakenAtMs, startTime.addSecs(60).toMSecsSinceEpoch() + 2);

        const QString fresh = store.current()->path();
        QCOMPARE(store.resume(interrupted[0].path).kind, Kind::None);
        QCOMPARE(store.current()->path(), interrupted[0].path);
        QVERIFY(!QFile::exists(fresh));  // the empty session of this start made way
        SessionMeasurement m = series(99);
        QVERIFY(store.current()->record(m).ok());
        QCOMPARE(store.current()->measurementCount(), 4);

        // Held again: another copy neither sees it as interrupted nor can take it.
        SessionStore other(folder.path());
        QVERIFY(other.otherCopyRunning());
        QVERIFY(other.interruptedSessions().isEmpty());
        QCOMPARE(other.resume(interrupted[0].path).kind, Kind::Locked);
    }

    void aLiveCopysSessionIsNotInterrupted() {
        QTemporaryDir folder;
        SessionStore running(folder.path());
        QVERIFY(running.start(startTime).ok());
        SessionMeasurement m = series(1);
        QVERIFY(running.current()->record(m).ok());
        // Hours into a practical: a lock is never stale by its age while its copy runs.
        QFile lock(running.current()->path() + ".lock");
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3 * 3600),
                                 QFileDevice::FileModificationTime));
        lock.close();
        SessionStore starting(folder.path());
        QVERIFY(starting.start(startTime.addSecs(60)).ok());
        QVERIFY(starting.interruptedSessions().isEmpty());
        QVERIFY(starting.otherCopyRunning());
    }

    void aSavedFileOpensAsACopy() {
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString saved = elsewhere.filePath("TP radioactivité.tavrel");
        {
            SessionStore store(folder.path());
            QVERIFY(store.start(startTime).ok());
            SessionMeasurement m = series(1);
            QVERIFY(store.current()->record(m).ok());
            QVERIFY(store.current()->setMeta(SessionJournal::metaNames, "Alice, Bruno").ok());
            QVERIFY(store.current()->saveCopy(saved).ok());
            QVERIFY(store.finish().ok());
        }
        const QByteArray before = digest(saved);
        SessionStore store(folder.path());
        QVERIFY(store.start(startTime.addSecs(3600)).ok());
        QCOMPARE(store.openFile(saved, startTime.addSecs(3601)).kind, Kind::None);
        SessionJournal* current = store.current();
        QCOMPARE(QFileInfo(current->path()).fileName(), "2027-01-02_10-41-08.db");
        QCOMPARE(current->meta(SessionJournal::metaNames), "Alice, Bruno");
        QCOMPARE(current->meta(SessionJournal::metaOpenedFrom), saved);
        QVERIFY(current->meta(SessionJournal::metaEndedAt).isEmpty());
        SessionMeasurement m = series(2);
        QVERIFY(current->record(m).ok());
        QCOMPARE(current->measurements("TForm5").size(), 2);
        // The user's file is only read.
        QCOMPARE(digest(saved), before);
        QCOMPARE(entries(elsewhere.path()), QStringList({"TP radioactivité.tavrel"}));
    }

    void theFolderKeepsTheLastSessions() {
        QTemporaryDir folder;
        // A session file to copy under many names: retention looks at names and locks.
        const QString model = folder.filePath("model.tmp");
        {
            SessionJournal journal;
            QVERIFY(journal.create(model).ok());
        }
        QStringList sessions;
        for (int i = 0; i < 40; ++i) {
            const QDateTime at = startTime.addDays(i);
            const QString name = at.toString("yyyy-MM-dd_HH-mm-ss") + (i == 3 ? "-2.db" : ".db");
            QVERIFY(QFile::copy(model, folder.filePath(name)));
            sessions.append(name);
        }
        QFile::remove(model);
        // Files of the folder that are not of the store's naming, and one old session that a
        // running copy holds.
        const QStringList foreign = {"notes.db", "2027-01-02_09-41-07.tavrel", "ma séance.db",
                                     "2027-1-2_9-41-7.db", "2027-01-02_09-41-07.db-backup"};
        for (const QString& name : foreign)
            QVERIFY(QFile::copy(folder.filePath(sessions[0]), folder.filePath(name)));
        QLockFile liveCopy(folder.filePath(sessions[5] + ".lock"));
        QVERIFY(liveCopy.tryLock(0));

        SessionStore store(folder.path());
        QVERIFY(store.start(startTime.addDays(100)).ok());
        QStringList expected = foreign;
        expected += sessions.mid(40 - (SessionStore::keptSessions - 1));  // and the new one
        const QString current = QFileInfo(store.current()->path()).fileName();
        expected += {sessions[5],       sessions[5] + ".lock", current,
                     current + ".lock", current + "-wal",      current + "-shm"};
        expected.sort();
        QCOMPARE(entries(folder.path()), expected);
    }
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) return childSession(application.arguments());
    TestSessionStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sessionstore.moc"
