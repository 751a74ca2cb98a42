// The session journal on real SQLite files, reopened and read back: measurements with large
// arrays, the pragmas a fresh connection sees, the saved .tavrel copy, the version-1 file,
// and files that are not sessions, each with its error.
#include "session/SessionJournal.h"
#include "session/SessionStore.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>

namespace {

using Kind = SessionError::Kind;

/** A measurement with arrays of the given sizes; the contents depend on `seed`. */
SessionMeasurement sample(const QString& window, qint64 takenAt, int ints, int doubles,
                          quint32 seed) {
    // The same seed and sizes give the same contents. One generator serves both arrays, counts
    // first, so changing the number of counts also changes the intervals.
    QRandomGenerator random(seed);
    SessionMeasurement m;
    m.window = window;
    m.kind = QStringLiteral("run");
    m.takenAtMs = takenAt;
    m.values = {{"duree", 10},
                {"texte", QStringLiteral("Activité : %1 coups").arg(ints)},
                {"pente", -0.0123456789012345}};
    QList<qint32> counts(ints);
    // Counts of a few hundred, as a run gives, with an extreme value at each end.
    for (qint32& c : counts) c = qint32(random.bounded(1000));
    // With fewer than two counts there is no separate first and last to overwrite, and first() may
    // not be called on an empty list. With 10 counts, index 0 holds the minimum, index 9 the
    // maximum and the eight between stay in 0 to 999.
    if (ints > 1) {
        counts.first() = std::numeric_limits<qint32>::min();
        counts.last() = std::numeric_limits<qint32>::max();
    }
    // Inserted even when the size is 0, so the measurement then holds an empty array under this
    // name, which differs from having no such array.
    m.intArrays.insert(QStringLiteral("counts"), counts);
    QList<double> intervals(doubles);
    for (double& t : intervals) t = random.generateDouble() * 1e-3;
    m.doubleArrays.insert(QStringLiteral("intervals"), intervals);
    return m;
}

QVariant pragma(const QString& path, const QString& name) {
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "probe");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec("PRAGMA " + name) && query.next()) value = query.value(0);
        }
    }
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed; the inner
    // block has destroyed both by now, which is why `value` is declared outside it.
    QSqlDatabase::removeDatabase("probe");
    return value;
}

// Changes a database behind the journal's back, to damage it or to make a foreign one. Each
// statement commits by itself. The function has to return void, since a failing QVERIFY is a plain
// return: it leaves this helper and marks the test failed, but the caller goes on.
void runSql(const QString& path, const QStringList& statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "writer");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
    }
    QSqlDatabase::removeDatabase("writer");
}

// WriteOnly truncates, so an existing file of that name is replaced whole. The bytes are flushed
// when `file` is destroyed at the end of the function.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing file or a folder reads as an empty array, so a before-and-after comparison on such a
// path compares empty with empty.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The macro has to be defined by the build as a string literal, the one thing QStringLiteral
// accepts.
const QString fixtures = QStringLiteral(TAVREL_SESSION_FIXTURES);

}  // namespace

// Each test works on files it makes in one shared temporary folder, so file names are kept
// distinct between tests, and between the rows of a data-driven test by using the row's tag. What
// a test checks is mostly read back through a second connection or a second journal.
class TestSessionJournal : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object and is deleted with it. theSavedCopyIsOneWholeFile() lists
    // every *.tmp in it, so another test that left one here would make that test fail.
    QTemporaryDir dir_;

    /** A closed session of three measurements, one of them large, saved as a .tavrel. */
    QString realSession(const QString& name) {
        // A failure at any step gives an empty string, which filesThatAreNotSessions() checks for.
        // On success the path is that of the saved copy, not of the working database beside it.
        const QString db = dir_.filePath(name + ".db");
        SessionJournal journal;
        if (!journal.create(db).ok()) return {};
        for (int i = 0; i < 3; ++i) {
            SessionMeasurement m = sample("TForm1", 1000 + i, i == 1 ? 200'000 : 10, 50, i);
            if (!journal.record(m).ok()) return {};
        }
        const QString saved = dir_.filePath(name + ".tavrel");
        return journal.saveCopy(saved).ok() ? saved : QString();
    }

private slots:
    void measurementsComeBackAfterReopening_data() {
        QTest::addColumn<int>("ints");
        QTest::addColumn<int>("doubles");
        QTest::addRow("gamma series: 10 counts") << 10 << 0;
        QTest::addRow("activity run: 10^5 counts") << 100'000 << 0;
        QTest::addRow("a million counts and intervals") << 1'000'000 << 1'000'000;
        QTest::addRow("empty arrays") << 0 << 0;
    }
    void measurementsComeBackAfterReopening() {
        QFETCH(int, ints);
        QFETCH(int, doubles);
        // The row's tag names the database, so no row finds the file of another.
        const QString path = dir_.filePath(QTest::currentDataTag() + QStringLiteral(".db"));
        // Recorded out of time order on purpose: they come back in the order recorded.
        QList<SessionMeasurement> form1 = {sample("TForm1", 5000, ints, doubles, 1),
                                           sample("TForm1", 3000, ints / 2, doubles, 2)};
        SessionMeasurement form5 = sample("TForm5", 4000, 10, 3, 3);
        form5.kind = "series";
        {
            // The block closes this journal before the next one opens the file, so the comparisons
            // below rest on what was written and not on anything kept in memory.
            SessionJournal journal;
            QVERIFY(journal.create(path).ok());
            // record() fills in the id of the measurement it is given. The lists compared after
            // reopening therefore hold the ids, and the recordings must be made on these very
            // objects, not on copies.
            QVERIFY(journal.record(form1[0]).ok());
            QVERIFY(journal.record(form5).ok());
            QVERIFY(journal.record(form1[1]).ok());
            QVERIFY(form1[0].id < form5.id && form5.id < form1[1].id);
            QVERIFY(journal.setMeta(SessionJournal::metaNames, "Élodie & Karim").ok());
        }
        SessionJournal journal;
        QCOMPARE(journal.open(path).kind, Kind::None);
        SessionError error;
        QCOMPARE(journal.measurements("TForm1", &error), form1);
        QVERIFY(error.ok());
        QCOMPARE(journal.measurements("TForm5"), QList<SessionMeasurement>{form5});
        QVERIFY(journal.measurements("TForm2").isEmpty());
        QCOMPARE(journal.measurementCount(), 3);
        QCOMPARE(journal.measurementCount("TForm1"), 2);
        QCOMPARE(journal.windows(), QStringList({"TForm1", "TForm5"}));
        // First and last go by the order of recording, not by the smallest and largest time: the
        // times were recorded as 5000, 4000, 3000, so the first is the largest.
        QCOMPARE(journal.firstTakenAtMs(), std::optional<qint64>(5000));
        QCOMPARE(journal.lastTakenAtMs(), std::optional<qint64>(3000));
        QCOMPARE(journal.meta(SessionJournal::metaNames), QStringLiteral("Élodie & Karim"));
        QVERIFY(!journal.meta(SessionJournal::metaCreatedAt).isEmpty());
    }

    void anArrayNameIsUsedOnceAndAFailedRecordLeavesNothing() {
        SessionJournal journal;
        QVERIFY(journal.create(dir_.filePath("twice.db")).ok());
        SessionMeasurement m = sample("TForm1", 1, 10, 10, 1);
        // sample() already put "counts" among the integer arrays. The two kinds of array share one
        // set of names within a measurement, so this one is refused.
        m.doubleArrays.insert("counts", {1.0});
        QCOMPARE(journal.record(m).kind, Kind::Unwritable);
        // The count of 0 shows that the refusal takes back the measurement itself, not just the
        // array whose name clashed.
        QCOMPARE(journal.measurementCount(), 0);
    }

    // As the windows record: in the background, in order, each reported on this thread once
    // written, a failure reported and the ones after it written; what is read or saved next
    // includes all of them.
    void recordingsInTheBackgroundAreWrittenInOrder() {
        const QString path = dir_.filePath("background.db");
        SessionJournal journal;
        QVERIFY(journal.create(path).ok());
        QList<SessionMeasurement> given = {sample("TForm1", 1, 60'000, 0, 1),
                                           sample("TForm5", 2, 10, 3, 2)};
        SessionMeasurement twice = sample("TForm5", 3, 10, 10, 3);
        twice.doubleArrays.insert("counts", {1.0});
        // Placed in the middle, so the order given is times 1, 3, 2 and a good recording follows
        // the one that fails.
        given.insert(1, twice);
        QList<QPair<QString, Kind>> reported;
        const QThread* const owner = QThread::currentThread();
        bool onOwnerThread = true;
        for (const SessionMeasurement& m : given)
            journal.recordInBackground(m, [&](const SessionMeasurement& w, const SessionError& e) {
                // Once false it stays false, so a single report on another thread is enough to
                // fail the check below.
                onOwnerThread = onOwnerThread && QThread::currentThread() == owner;
                reported.append({w.window + QString::number(w.takenAtMs), e.kind});
            });
        const QString saved = dir_.filePath("background.tavrel");
        QVERIFY(journal.saveCopy(saved).ok());  // waits for the writes
        SessionJournal copy;
        QVERIFY(copy.open(saved).ok());
        // Two and not three: the measurement with the repeated name was refused.
        QCOMPARE(copy.measurementCount(), 2);
        // Only the arrays are compared, because the journal received the measurements as const and
        // those in `given` have no id filled in. value(0) gives an empty measurement, and so a
        // plain failure, if the list is empty.
        QCOMPARE(copy.measurements("TForm1").value(0).intArrays, given[0].intArrays);
        // This runs the event loop until the three reports have arrived. They must all come before
        // the test returns, since the callbacks hold references to its local variables.
        QTRY_COMPARE(reported.size(), 3);
        QVERIFY(onOwnerThread);
        // Each key is the window followed by the time, so "TForm53" is TForm5 at time 3. The
        // reports keep the order given, the failed one in its place.
        QCOMPARE(reported, (QList<QPair<QString, Kind>>{{"TForm11", Kind::None},
                                                        {"TForm53", Kind::Unwritable},
                                                        {"TForm52", Kind::None}}));
    }

    void aDamagedMeasurementIsReportedAndTheOthersComeBack() {
        const QString path = dir_.filePath("damaged.db");
        QList<SessionMeasurement> recorded;
        {
            SessionJournal journal;
            QVERIFY(journal.create(path).ok());
            for (int i = 0; i < 4; ++i) {
                recorded.append(sample("TForm2", i, 10'000, 10, i));
                QVERIFY(journal.record(recorded.last()).ok());
            }
        }
        // Measurement 1 gets a six-byte blob for its counts, measurement 2 a JSON text without its
        // closing brace. The database stays well formed as SQLite sees it, so open() succeeds and
        // the damage shows only when the measurements are read.
        runSql(path, {QStringLiteral("UPDATE measurement_array SET data = X'00000001ffff' "
                                     "WHERE measurement = %1 AND name = 'counts'")
                          .arg(recorded[1].id),
                      QStringLiteral("UPDATE measurement SET fields = '{\"duree\": 1' "
                                     "WHERE id = %1")
                          .arg(recorded[2].id)});
        SessionJournal journal;
        QVERIFY(journal.open(path).ok());
        SessionError error;
        // The result and the error are both filled in: 0 and 3 come back whole while the error
        // says that something was left out. An error here does not mean an empty list.
        QCOMPARE(journal.measurements("TForm2", &error),
                 QList<SessionMeasurement>({recorded[0], recorded[3]}));
        QCOMPARE(error.kind, Kind::Corrupt);
    }

    void aFreshConnectionReadsThePragmas() {
        const QString path = dir_.filePath("pragmas.db");
        SessionJournal journal;
        QVERIFY(journal.create(path).ok());
        SessionMeasurement m = sample("TForm1", 1, 10, 0, 1);
        QVERIFY(journal.record(m).ok());
        // SQLite keeps WAL mode, the application id and the user version in the database file, so
        // another connection sees them while the journal is still open.
        QCOMPARE(pragma(path, "journal_mode").toString(), QStringLiteral("wal"));
        QCOMPARE(pragma(path, "application_id").toLongLong(), 0x54415652);
        QCOMPARE(pragma(path, "user_version").toInt(), 1);
    }

    void theSavedCopyIsOneWholeFile() {
        const QString path = dir_.filePath("live.db");
        SessionJournal journal;
        QVERIFY(journal.create(path).ok());
        QList<SessionMeasurement> recorded;
        for (int i = 0; i < 3; ++i) {
            recorded.append(sample("TForm1", i, 100'000, 1000, i));
            QVERIFY(journal.record(recorded.last()).ok());
        }
        // Taken while the session is open, its last measurements still in the WAL file.
        QVERIFY(QFileInfo(path + "-wal").size() > 0);
        const QString target = dir_.filePath("copie de séance.tavrel");
        writeFile(target, "an older file of that name, replaced");
        QCOMPARE(journal.saveCopy(target).kind, Kind::None);
        QVERIFY(!QFile::exists(target + "-wal"));
        // In this mode the copy needs no -wal file beside it, so it can be moved or sent as a
        // single file.
        QCOMPARE(pragma(target, "journal_mode").toString(), QStringLiteral("delete"));
        QCOMPARE(SessionJournal::validate(target).kind, Kind::None);
        QVERIFY(!QFile::exists(target + "-wal"));
        QVERIFY(!QFile::exists(target + "-shm"));
        // No temporary file left beside it.
        QCOMPARE(QDir(dir_.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden), QStringList());
        SessionJournal copy;
        QVERIFY(copy.open(target).ok());
        QCOMPARE(copy.measurements("TForm1"), recorded);
    }

    void theVersionOneFileOpens() {
        const QString fixture = fixtures + "/session-v1.tavrel";
        const QByteArray before = readFile(fixture);
        QCOMPARE(SessionJournal::validate(fixture).kind, Kind::None);
        QCOMPARE(readFile(fixture), before);  // checking wrote nothing
        // The rest works on a copy, since a measurement is recorded below and the fixture must
        // stay as it is.
        const QString path = dir_.filePath("v1.tavrel");
        QVERIFY(QFile::copy(fixture, path));
        SessionJournal journal;
        QCOMPARE(journal.open(path).kind, Kind::None);
        QCOMPARE(journal.meta(SessionJournal::metaNames),
                 QStringLiteral("Alice Martin, Bruno Petit"));
        const QList<SessionMeasurement> gamma = journal.measurements("TForm5");
        QCOMPARE(gamma.size(), 2);
        QCOMPARE(gamma[0].values.value("epaisseur").toDouble(), 2.5);
        QCOMPARE(gamma[0].intArrays.value("counts"),
                 QList<qint32>({812, 790, 805, 799, 821, 783, 810, 796, 802, 808}));
        QCOMPARE(gamma[0].doubleArrays.value("ln"), QList<double>({0.5, -1.25, 3.0}));
        // contains() comes first because value() also gives an empty list for a name that is
        // absent; together they show that an empty array was stored.
        QVERIFY(gamma[1].intArrays.contains("counts"));
        QVERIFY(gamma[1].intArrays.value("counts").isEmpty());
        const QList<SessionMeasurement> run = journal.measurements("TForm1");
        QCOMPARE(run.size(), 1);
        QCOMPARE(run[0].values.value("texte").toString(), QStringLiteral("Activité"));
        const QList<qint32> counts = run[0].intArrays.value("counts");
        QCOMPARE(counts.size(), 2000);
        for (int i = 0; i < counts.size(); ++i) QCOMPARE(counts[i], i % 17);
        QCOMPARE(journal.firstTakenAtMs(), std::optional<qint64>(1798883000000));
        // Measurements taken after opening go into it.
        SessionMeasurement m = sample("TForm1", 1798883180000, 5, 5, 9);
        QVERIFY(journal.record(m).ok());
        // The two TForm5 measurements and the one of TForm1 precede it, so numbering goes on from
        // 3 to 4.
        QCOMPARE(m.id, 4);
    }

    // Each row holds a function rather than a path: the file is made only when its row runs, and
    // the expected error kind stands beside it.
    void filesThatAreNotSessions_data() {
        QTest::addColumn<std::function<QString()>>("make");
        QTest::addColumn<Kind>("expected");
        const auto file = [this](const char* name, QByteArray bytes) {
            // `name` is captured as a bare pointer, so it has to be a string literal that outlives
            // this function; the bytes are copied.
            return std::function<QString()>([this, name, bytes] {
                const QString path = dir_.filePath(name);
                writeFile(path, bytes);
                return path;
            });
        };
        QByteArray random(64 * 1024, Qt::Uninitialized);
        // fillRange() counts in 32-bit words, hence the division: 65,536 bytes are 16,384 words.
        // The fixed seed gives the same bytes at every run.
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
        QTest::addRow("no such file")
            << std::function<QString()>([this] { return dir_.filePath("absent.tavrel"); })
            << Kind::Unreadable;
        QTest::addRow("a folder") << std::function<QString()>([this] {
            QDir(dir_.path()).mkdir("folder.tavrel");
            return dir_.filePath("folder.tavrel");
        }) << Kind::Unreadable;
        QTest::addRow("empty file") << file("empty.tavrel", {}) << Kind::NotASession;
        QTest::addRow("text file")
            << file("notes.tavrel", "Mesures du 2 janvier\n812 790 805\n") << Kind::NotASession;
        QTest::addRow("random bytes") << file("random.tavrel", random) << Kind::NotASession;
        // The length is explicit because the text holds zero bytes, at the first of which it would
        // otherwise stop: 16 bytes of SQLite signature, 2 of page size (0x1000, 4096) and the
        // literal's own final zero make 19. With the signature present the file counts as corrupt,
        // not as foreign.
        QTest::addRow("SQLite header alone")
            << file("header.tavrel", QByteArray("SQLite format 3\0\x10\0", 19)) << Kind::Corrupt;
        QTest::addRow("truncated session") << std::function<QString()>([this] {
            const QString path = realSession("truncated");
            // The first half stays, with the header that identifies a session, so the expected
            // error is Corrupt and not NotASession.
            QFile(path).resize(QFileInfo(path).size() / 2);
            return path;
        }) << Kind::Corrupt;
        QTest::addRow("overwritten pages") << std::function<QString()>([this] {
            const QString path = realSession("overwritten");
            // ReadWrite keeps the contents, where WriteOnly alone would empty the file. Starting a
            // third of the way in leaves the header intact.
            QFile f(path);
            if (f.open(QIODevice::ReadWrite) && f.seek(f.size() / 3))
                f.write(QByteArray(8192, '\x5a'));
            return path;
        }) << Kind::Corrupt;
        QTest::addRow("another program's database") << std::function<QString()>([this] {
            const QString path = dir_.filePath("other.sqlite");
            runSql(path, {"PRAGMA application_id=1234", "CREATE TABLE t (x)"});
            return path;
        }) << Kind::NotASession;
        QTest::addRow("a database without application id") << std::function<QString()>([this] {
            const QString path = dir_.filePath("plain.sqlite");
            // The application id is never set, so it has SQLite's default of 0.
            runSql(path, {"CREATE TABLE meta (key, value)"});
            return path;
        }) << Kind::NotASession;
        QTest::addRow("a newer format") << std::function<QString()>([this] {
            const QString path = realSession("newer");
            // The journal writes version 1, and the application id is left alone, so the file is
            // still recognised as a session, only a later one.
            runSql(path, {"PRAGMA user_version=2"});
            return path;
        }) << Kind::NewerVersion;
    }
    void filesThatAreNotSessions() {
        QFETCH(std::function<QString()>, make);
        QFETCH(Kind, expected);
        const QString path = make();
        QVERIFY(!path.isEmpty());
        const QByteArray before = readFile(path);

        const SessionError checked = SessionJournal::validate(path);
        QCOMPARE(checked.kind, expected);
        QVERIFY(checked.message.contains(QFileInfo(path).fileName()));
        QCOMPARE(readFile(path), before);

        // The missing file and the folder are left out, as there is nothing to copy. The others
        // are opened as copies, so the original reaches the store below unchanged.
        if (QFileInfo(path).isFile()) {
            const QString copy = path + ".copy";
            QVERIFY(QFile::copy(path, copy));
            SessionJournal journal;
            QCOMPARE(journal.open(copy).kind, expected);
            QVERIFY(!journal.isOpen());
        }

        // Opened from the menu: refused, nothing added to the session folder.
        QTemporaryDir folder;
        SessionStore store(folder.path());
        QCOMPARE(store.openFile(path).kind, expected);
        QVERIFY(!store.current());
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
    }

    void savingWhereNothingCanBeWritten_data() {
        QTest::addColumn<QString>("target");
        QTest::addRow("missing folder") << "missing/copie.tavrel";
        QTest::addRow("folder is a file") << "plain-file/copie.tavrel";
        QTest::addRow("target is a folder") << "a-folder";
    }
    void savingWhereNothingCanBeWritten() {
        QFETCH(QString, target);
        // Both obstacles are made before every row, whichever one it uses; repeating this is
        // harmless, as the file is rewritten and mkpath() accepts an existing folder.
        writeFile(dir_.filePath("plain-file"), "x");
        QDir(dir_.path()).mkpath("a-folder");
        SessionJournal journal;
        QVERIFY(
            journal.create(dir_.filePath(QTest::currentDataTag() + QStringLiteral(".db"))).ok());
        const SessionError error = journal.saveCopy(dir_.filePath(target));
        QCOMPARE(error.kind, Kind::Unwritable);
        QVERIFY(!error.message.isEmpty());
        // For the row whose target is this folder, the failed save must not have replaced or
        // removed it.
        QVERIFY(QFileInfo(dir_.filePath("a-folder")).isDir());
    }
};

// No window is needed, but a QCoreApplication is: the background reports are delivered through its
// event loop.
QTEST_GUILESS_MAIN(TestSessionJournal)
#include "tst_sessionjournal.moc"
