// A measurement survives the program being killed once it is written: a child records in a
// loop and reports each committed id (when record() returns, or when a recording made in the
// background says it is written, as the program's windows record); it is killed (SIGKILL) at
// a moment drawn from a seed, often in the middle of a large write; the database must then
// pass its integrity check and hold every reported measurement whole.
#include "session/SessionJournal.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

/**
 * The measurement number `i` of the child of `seed`: every third one a large run (some
 * 300 000 counts and 30 000 intervals), the others a short series. Rebuilt by the parent to
 * check what it finds.
 */
SessionMeasurement measurementOf(int seed, int i) {
    const bool large = (i + seed) % 3 == 0;
    const int ints = large ? 300'000 + i : 10 + i;
    const int doubles = large ? 30'000 : 3;
    SessionMeasurement m;
    m.window = large ? "TForm1" : "TForm5";
    m.kind = large ? "run" : "series";
    m.takenAtMs = 1'798'883'000'000 + i;
    m.values = {{"seed", seed}, {"i", i}};
    QList<qint32> counts(ints);
    for (int k = 0; k < ints; ++k)
        counts[k] = qint32((qint64(k) * 7919 + qint64(i) * 104729 + seed) % 1000);
    QList<double> intervals(doubles);
    for (int k = 0; k < doubles; ++k) intervals[k] = (k + 1) * 1e-4 + i;
    m.intArrays.insert("counts", counts);
    m.doubleArrays.insert("intervals", intervals);
    return m;
}

void report(const SessionMeasurement& m) {
    std::printf("%lld %d\n", static_cast<long long>(m.id), m.values["i"].toInt());
    std::fflush(stdout);
}

/** The child: records measurement after measurement, printing "id i" once each is committed. */
int recordUntilKilled(const QString& path, int seed) {
    SessionJournal journal;
    if (!journal.open(path).ok()) return 3;
    for (int i = 0; i < 10'000; ++i) {
        SessionMeasurement m = measurementOf(seed, i);
        if (!journal.record(m).ok()) return 4;
        report(m);
    }
    return 0;
}

/**
 * The child recording in the background: two measurements always waiting to be written, each
 * reported when the journal says it is written; the next is given then.
 */
int recordInBackgroundUntilKilled(const QString& path, int seed) {
    SessionJournal journal;
    if (!journal.open(path).ok()) return 3;
    int next = 0;
    std::function<void(const SessionMeasurement&, const SessionError&)> written =
        [&](const SessionMeasurement& m, const SessionError& error) {
            if (error) QCoreApplication::exit(4);
            report(m);
            journal.recordInBackground(measurementOf(seed, next++), written);
        };
    journal.recordInBackground(measurementOf(seed, next++), written);
    journal.recordInBackground(measurementOf(seed, next++), written);
    return QCoreApplication::exec();
}

struct Child {
    int seed;
    QString path;
    std::unique_ptr<QProcess> process;
    QByteArray output;
    int idsBeforeKill;  // how many committed ids are read before the kill
    int microseconds;   // and how long after them the kill comes
};

}  // namespace

class TestSessionCrash : public QObject {
    Q_OBJECT

private slots:
    void everyReportedMeasurementSurvivesAKill_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("recorded in the foreground") << QStringLiteral("--child");
        QTest::newRow("recorded in the background") << QStringLiteral("--child-background");
    }
    void everyReportedMeasurementSurvivesAKill() {
        QFETCH(QString, mode);
        QTemporaryDir dir;
        constexpr int seeds = 50;
        constexpr int together = 5;  // children running at once
        int killedInLargeWrite = 0;
        for (int first = 0; first < seeds; first += together) {
            std::vector<Child> children;
            for (int seed = first; seed < first + together; ++seed) {
                QRandomGenerator random(quint32(seed) * 2654435761u);
                Child child{seed,
                            dir.filePath(QStringLiteral("crash-%1.db").arg(seed)),
                            std::make_unique<QProcess>(),
                            {},
                            int(random.bounded(7)),
                            int(random.bounded(3000))};
                {
                    SessionJournal journal;
                    QVERIFY(journal.create(child.path).ok());
                }
                // What the child says on its error output (a sanitizer's report) is shown.
                child.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
                child.process->start(QCoreApplication::applicationFilePath(),
                                     {mode, child.path, QString::number(seed)});
                QVERIFY(child.process->waitForStarted());
                children.push_back(std::move(child));
            }
            for (Child& child : children) {
                while (child.output.count('\n') < child.idsBeforeKill) {
                    QVERIFY2(child.process->state() == QProcess::Running,
                             "the child ended before it was killed");
                    child.process->waitForReadyRead(30'000);
                    child.output += child.process->readAllStandardOutput();
                }
                // A moment drawn from the seed after the last id read: the kill falls
                // anywhere in the next recording, or in the one after.
                QThread::usleep(child.microseconds);
                child.process->kill();
                QVERIFY(child.process->waitForFinished(30'000));
                QCOMPARE(child.process->exitStatus(), QProcess::CrashExit);
                child.output += child.process->readAllStandardOutput();
            }
            for (const Child& child : children) {
                // Ids the child printed before it died: committed, whatever came after.
                QList<QPair<qint64, int>> reported;
                for (const QByteArray& line : child.output.split('\n')) {
                    const QList<QByteArray> fields = line.split(' ');
                    if (fields.size() == 2)
                        reported.append({fields[0].toLongLong(), fields[1].toInt()});
                }
                QVERIFY(reported.size() >= child.idsBeforeKill);
                if ((reported.size() + child.seed) % 3 == 0) ++killedInLargeWrite;

                SessionJournal journal;
                const SessionError opened = journal.open(child.path);
                QVERIFY2(opened.ok(), qPrintable(opened.detail));  // integrity_check is "ok"
                QList<SessionMeasurement> found = journal.measurements("TForm1");
                found += journal.measurements("TForm5");
                // Present and whole: every reported one; and nothing but whole ones at all.
                QVERIFY(found.size() >= reported.size());
                QCOMPARE(journal.measurementCount(), found.size());
                for (const SessionMeasurement& m : found) {
                    SessionMeasurement expected = measurementOf(child.seed, m.values["i"].toInt());
                    expected.id = m.id;
                    QCOMPARE(m, expected);
                }
                for (const auto& [id, i] : reported) {
                    const bool present = std::any_of(
                        found.cbegin(), found.cend(),
                        [&](const auto& m) { return m.id == id && m.values["i"].toInt() == i; });
                    QVERIFY2(present,
                             qPrintable(QStringLiteral("seed %1, id %2").arg(child.seed).arg(id)));
                }
            }
        }
        qInfo("%d of %d children were killed with a large measurement next", killedInLargeWrite,
              seeds);
    }
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc > 3 && qstrcmp(argv[1], "--child") == 0)
        return recordUntilKilled(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    if (argc > 3 && qstrcmp(argv[1], "--child-background") == 0)
        return recordInBackgroundUntilKilled(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    TestSessionCrash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sessioncrash.moc"
