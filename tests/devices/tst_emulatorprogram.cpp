// The emulator program as a teacher runs it: started with its options, it prints the port to
// open; the counters read from it what its file of counts says, and it pulls the cable when told.

#include "devices/GmcCounter.h"
#include "devices/RadProCounter.h"
#include "sim/RealTimeCounting.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>

namespace {

const std::vector<std::int32_t> kFile = {3, 1, 4, 1, 5, 9, 2, 6};

/** The emulator started with `options` and a file of kFile; its port, once it printed it. */
QString startEmulator(QProcess& process, const QTemporaryDir& dir, QStringList options) {
    QFile file(dir.filePath(QStringLiteral("counts.txt")));
    if (!file.open(QIODevice::WriteOnly)) return {};
    for (const std::int32_t c : kFile) file.write(QByteArray::number(c) + ' ');
    file.close();
    options << QStringLiteral("--counts") << file.fileName();
    process.start(QStringLiteral(TAVREL_EMULATOR), options);
    if (!process.waitForReadyRead(10000)) return {};
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

/** Reads until `n` counts of 1 s came (or 10 s of the machine's time went by). */
std::vector<std::int32_t> countSeconds(tavrel::CountSource& source, std::size_t n) {
    tavrel::RealTimeCounting counting(1000, source.durationStepMs());
    source.start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (counting.counts().size() < n && std::chrono::steady_clock::now() < deadline)
        counting.add(source.read(20));
    source.stop();
    return counting.counts();
}

}  // namespace

class TestEmulatorProgram : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        process_.kill();
        process_.waitForFinished();
    }

    // GMC at 50 times real time: the heartbeat starts somewhere in the file, then follows it.
    void gmcSendsTheFile() {
        const QString port = startEmulator(process_, dir_, {"--dialect", "gmc", "--speed", "50"});
        QVERIFY(!port.isEmpty());
        GmcCounter counter(port);
        const std::vector<std::int32_t> got = countSeconds(counter, 12);
        QCOMPARE(got.size(), std::size_t{12});
        bool follows = false;
        for (std::size_t offset = 0; offset < kFile.size() && !follows; ++offset) {
            follows = true;
            for (std::size_t i = 0; i < got.size(); ++i)
                follows = follows && got[i] == kFile[(offset + i) % kFile.size()];
        }
        QVERIFY(follows);
    }

    // Rad Pro in lock-step: each reading ends one second, from the file's first.
    void radProSendsTheFile() {
        const QString port = startEmulator(process_, dir_, {"--dialect", "radpro", "--lock-step"});
        QVERIFY(!port.isEmpty());
        RadProCounter counter(port);
        counter.setReadingPeriodNs(0);
        QCOMPARE(countSeconds(counter, 10),
                 (std::vector<std::int32_t>{3, 1, 4, 1, 5, 9, 2, 6, 3, 1}));
    }

    void pulledCableIsSaid() {
        const QString port = startEmulator(
            process_, dir_, {"--dialect", "gmc", "--speed", "50", "--pull-after", "20"});
        QVERIFY(!port.isEmpty());
        GmcCounter counter(port);
        QString caught;
        try {
            countSeconds(counter, 1000);
        } catch (const tavrel::CountSourceError& e) {
            caught = QString::fromUtf8(e.what());
        }
        QVERIFY2(caught.contains(port) && caught.contains(QStringLiteral("débranché")),
                 qPrintable(caught));
    }

    void badOptionsExitWithStatus2() {
        process_.start(QStringLiteral(TAVREL_EMULATOR), {"--dialect", "geiger"});
        QVERIFY(process_.waitForFinished(10000));
        QCOMPARE(process_.exitCode(), 2);
    }

private:
    QProcess process_;
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(TestEmulatorProgram)
#include "tst_emulatorprogram.moc"
