// The serial counters read against the project's emulator on a pseudo-terminal: the counts and
// pulse times that come out are those the emulator sent, and each fault a real device has ends
// the reading with a message naming the port.

#include "EmulatorThread.h"
#include "devices/CounterAddress.h"
#include "devices/CounterClock.h"
#include "devices/GmcCounter.h"
#include "devices/PulseCounter.h"
#include "devices/RadProCounter.h"
#include "experiments/interval/IntervalModel.h"
#include "sim/RealTimeCounting.h"

#include <QtTest>

#include <chrono>
#include <cmath>
#include <numeric>
#include <random>

namespace {

using Dialect = CounterEmulator::Dialect;

/** The counter clock, pinned: pulse times and silences are the moments the test makes. */
std::int64_t pinnedNs = 0;

/** A source's readings fed to a run's counting, with the pulses seen so far. */
struct Reader {
    // Both members are references, so the source and the counting must outlive the Reader; the
    // tests declare them first.
    tavrel::CountSource& source;
    tavrel::RealTimeCounting& counting;
    // Raised by readOnce for each pulse time a reading brings; pulseAt compares it with its target
    // to know that its bytes have come through.
    std::size_t pulses = 0;

    // A wait of 0 suits a test that has just moved the pinned clock and wants one reading at that
    // moment, whether or not data is there.
    void readOnce(int maxWaitMs = 20) {
        const tavrel::CountReading reading = source.read(maxWaitMs);
        pulses += reading.pulseTimesNs.size();
        counting.add(reading);
    }
    /** Reads until `done` holds: for data the test sent, so at most 10 s of the machine's time. */
    template <class Done>
    void until(Done done) {
        // The deadline is taken from the machine's clock because the pinned one stands still while
        // this loop waits. Running out of time is not reported here: the loop just ends, and the
        // caller's next check has to notice what is missing.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) readOnce();
    }
    /** One pulse emitted at `timeNs` of the pinned clock, and read. */
    void pulseAt(EmulatorThread& emulator, std::int64_t timeNs, int bytes = 1) {
        // The clock is set before the bytes go out, since the source may read them as soon as they
        // are sent and stamps them with the pinned time.
        pinnedNs = timeNs;
        emulator.with([bytes](CounterEmulator& e) {
            for (int i = 0; i < bytes; ++i) e.pulse();
        });
        // The target is the count so far plus this call's bytes, e.g. 1 + 50 = 51. Waiting for it
        // keeps the clock still until these pulses are read; if the next call moved it earlier,
        // they would get the later time.
        const std::size_t wanted = pulses + static_cast<std::size_t>(bytes);
        until([&] { return pulses >= wanted; });
    }
};

// Opens the counter class that speaks `dialect`. The caller owns it and still has to call start(),
// so settings such as the reading period are in place before the first reading.
std::unique_ptr<tavrel::CountSource> openSource(Dialect dialect, const std::string& port) {
    const QString name = QString::fromStdString(port);
    switch (dialect) {
        case Dialect::Gmc:
            return std::make_unique<GmcCounter>(name);
        case Dialect::RadPro: {
            auto radPro = std::make_unique<RadProCounter>(name);
            // With a period of 0 no second has to pass between readings; the emulator decides how
            // many counts each one finds.
            radPro->setReadingPeriodNs(0);
            return radPro;
        }
        case Dialect::Pulses:
            return std::make_unique<PulseCounter>(name);
    }
    // Reached if `dialect` is none of the three cases. The caller dereferences the result without
    // a check, so a new dialect needs a case of its own above.
    return nullptr;
}

constexpr std::int64_t kSecond = 1'000'000'000;

}  // namespace

// Lets the enum travel in a QVariant, which addColumn and QFETCH rely on for the test tables. It
// has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(CounterEmulator::Dialect)

class TestSerialCounters : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every data row, so each row starts at 1 s on the pinned clock. The
    // lambda reads pinnedNs at each call, so a later assignment moves the counter's time at once.
    void init() {
        pinnedNs = kSecond;
        CounterClock::setSource([] { return pinnedNs; });
    }
    // Runs even when a failed check has left the test function early, so the pinned clock does not
    // stay installed after a row.
    void cleanup() { CounterClock::setSource({}); }

    // Qt Test pairs the slots by name: the one ending in _data fills the table, and its partner
    // runs once per row. Renaming one without the other breaks the pair.
    void countsAreWhatTheCounterSent_data();
    void countsAreWhatTheCounterSent();
    void intervalsAreTheEmittedSpacing();
    void pulsesFasterThanTheLineAreSaid();
    void fullGmcFrameIsSaid();
    void poissonStreamGivesItsRate();
    void faultsEndTheReadingNamingThePort_data();
    void faultsEndTheReadingNamingThePort();
    void commandLine_data();
    void commandLine();
};

// durationMs is what is asked for and durationUsedMs what the counting makes of it with the
// source's step. GMC and Rad Pro count whole seconds, so 1500 becomes 2000 and 50 becomes 1000;
// the pulse line has a time for each pulse and keeps 250 as it is.
void TestSerialCounters::countsAreWhatTheCounterSent_data() {
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<int>("durationMs");
    QTest::addColumn<int>("durationUsedMs");
    QTest::addColumn<QString>("identity");
    const QString gmc = QStringLiteral("GMC-300Re 4.20");
    const QString radPro = QStringLiteral("FNIRSI GC-01 (Rad Pro 2.0)");
    const QString pulses = QStringLiteral("Impulsions sur adaptateur série");
    QTest::addRow("gmc, 1 s") << Dialect::Gmc << 1000 << 1000 << gmc;
    QTest::addRow("gmc, 1.5 s counted as 2 s") << Dialect::Gmc << 1500 << 2000 << gmc;
    QTest::addRow("rad pro, 1 s") << Dialect::RadPro << 1000 << 1000 << radPro;
    QTest::addRow("rad pro, 50 ms counted as 1 s") << Dialect::RadPro << 50 << 1000 << radPro;
    QTest::addRow("rad pro, 3 s") << Dialect::RadPro << 3000 << 3000 << radPro;
    QTest::addRow("pulses, 1 s") << Dialect::Pulses << 1000 << 1000 << pulses;
    QTest::addRow("pulses, 250 ms") << Dialect::Pulses << 250 << 250 << pulses;
}

// The expected counts are worked out here from `seconds`, apart from the source: for pulses by
// sorting the emission times into slots, for the other two dialects by adding up groups of whole
// seconds.
void TestSerialCounters::countsAreWhatTheCounterSent() {
    QFETCH(Dialect, dialect);
    QFETCH(int, durationMs);
    QFETCH(int, durationUsedMs);
    QFETCH(QString, identity);
    // The counts of successive seconds; 16000 is near the most a GMC frame carries. The pulse
    // line gets at most 9 a second (each is written and read alone).
    const std::vector<std::int32_t> seconds = {3, 0, 7, 12, 1, 250, 16000, 4, 9, 0, 2, 5};

    EmulatorThread emulator(dialect);
    std::size_t next = 0;
    // Rad Pro: its lifetime count starts just before it wraps; each reading ends one second.
    if (dialect == Dialect::RadPro)
        emulator.with([&](CounterEmulator& e) {
            // The start value is 4294967275. The seconds 3, 0 and 7 bring it to 4294967285, and
            // the 12 of the fourth takes it past 32 bits, to 1. That second still reads 12 only if
            // the difference is taken modulo 2^32.
            e.setPulseCount(0xFFFFFFFFu - 20);
            e.setLockStep([&] { return seconds[next++ % seconds.size()]; });
        });
    auto source = openSource(dialect, emulator.port());
    // The description must be complete before start(), so the device has been identified by the
    // time it is opened.
    QCOMPARE(QString::fromStdString(source->description()),
             identity + QStringLiteral(" — ") + QString::fromStdString(emulator.port()));
    tavrel::RealTimeCounting counting(durationMs, source->durationStepMs());
    QCOMPARE(counting.durationUsedMs(), durationUsedMs);
    Reader reader{*source, counting};
    source->start();

    std::vector<std::int32_t> expected;
    if (dialect == Dialect::Pulses) {
        // The pinned clock has not moved since start(), so this is the moment the run began; the
        // slots of `expected` are counted from it.
        const std::int64_t origin = pinnedNs;
        const std::int64_t width = static_cast<std::int64_t>(durationMs) * 1'000'000;
        // One slot for each duration within the 12 s: 12 slots at 1000 ms, 48 at 250 ms. They
        // start at zero so that seconds without pulses are compared too.
        expected.assign(static_cast<std::size_t>(seconds.size() * kSecond / width), 0);
        for (std::size_t s = 0; s < seconds.size(); ++s) {
            const std::int32_t n = std::min(seconds[s], 9);
            for (std::int32_t j = 0; j < n; ++j) {
                // The pulses of a second fall at 0.1, 0.2, up to 0.9 s, so with nine at most none
                // lands on the edge between two seconds.
                const std::int64_t t =
                    static_cast<std::int64_t>(s) * kSecond + (j + 1) * kSecond / 10;
                reader.pulseAt(emulator, origin + t);
                // A pulse on an edge belongs to the slot that begins there. With 250 ms slots the
                // fifth pulse of the first full second, at 500 ms past its start, gives 500 / 250
                // = 2, the third slot of that second.
                ++expected[static_cast<std::size_t>(t / width)];
            }
        }
        // The last pulse falls at 11.5 s, which leaves the final slots open. Moving the clock to
        // 12 s and reading once more, without waiting, lets time alone close them.
        pinnedNs = origin + static_cast<std::int64_t>(seconds.size()) * kSecond;
        reader.readOnce(0);
    } else {
        if (dialect == Dialect::Gmc) {
            // The order to start the heartbeat reaches the emulator on its own thread. Ending
            // seconds before it has arrived could lose the first ones to the source.
            QVERIFY(emulator.waitFor([](CounterEmulator& e) { return e.heartbeat(); }));
            for (const std::int32_t s : seconds)
                emulator.with([s](CounterEmulator& e) { e.endSecond(s); });
        }
        const std::size_t perCount = static_cast<std::size_t>(durationUsedMs / 1000);
        // Adds up whole groups and drops an incomplete one at the end. With 2 s per count the
        // groups give 3, 19, 251, 16004, 9 and 7; with 3 s they give 10, 263, 16013 and 7.
        for (std::size_t i = 0; i + perCount <= seconds.size(); i += perCount)
            expected.push_back(std::accumulate(seconds.begin() + static_cast<long>(i),
                                               seconds.begin() + static_cast<long>(i + perCount),
                                               0));
        reader.until([&] { return counting.counts().size() >= expected.size(); });
        if (dialect == Dialect::RadPro) expected.resize(counting.counts().size());
    }
    QCOMPARE(counting.counts(), expected);
    QVERIFY(!counting.beyondResolution());
    source->stop();
    // stop() must also switch the heartbeat off in the device. The emulator learns of it a little
    // later, hence the wait instead of a direct check.
    if (dialect == Dialect::Gmc)
        QVERIFY(emulator.waitFor([](CounterEmulator& e) { return !e.heartbeat(); }));
}

void TestSerialCounters::intervalsAreTheEmittedSpacing() {
    EmulatorThread emulator(Dialect::Pulses);
    PulseCounter source(QString::fromStdString(emulator.port()));
    tavrel::RealTimeCounting counting(100, source.durationStepMs());
    Reader reader{source, counting};
    source.start();
    // Spacings in µs, down to a few byte times; the last two pulses come in one reading.
    const std::vector<std::int64_t> spacingUs = {250, 1000, 37, 5000, 123456, 12, 800};
    std::int64_t t = pinnedNs + 3 * kSecond / 1000;
    reader.pulseAt(emulator, t);
    // Stops one short of the end: the last spacing is kept for the double pulse below.
    for (std::size_t i = 0; i + 1 < spacingUs.size(); ++i) {
        t += spacingUs[i] * 1000;
        reader.pulseAt(emulator, t);
    }
    // Two bytes read together are placed one byte time apart, the second at the moment of reading.
    // Reading a byte time late therefore puts the first of them 800 µs after the previous pulse,
    // as the table asks.
    t += spacingUs.back() * 1000 + source.byteTimeNs();
    reader.pulseAt(emulator, t, 2);
    const std::vector<std::int64_t>& got = counting.intervalsUs();
    // Nine pulses were sent: the first, six spaced by the loop and the final two. They make eight
    // intervals, one more than the spacings listed.
    QCOMPARE(got.size(), spacingUs.size() + 1);
    // The tolerance is one byte time in whole µs, plus 1 µs for what the integer division and the
    // rounding of the interval lose.
    for (std::size_t i = 0; i < spacingUs.size(); ++i)
        QVERIFY2(std::llabs(got[i] - spacingUs[i]) <= source.byteTimeNs() / 1000 + 1,
                 qPrintable(QStringLiteral("interval %1: %2 µs, sent %3 µs")
                                .arg(i)
                                .arg(got[i])
                                .arg(spacingUs[i])));
    // Two bytes read together: a byte time apart, the most the line tells.
    QCOMPARE(got.back(), (source.byteTimeNs() + 500) / 1000);
    QVERIFY(!counting.beyondResolution());
}

void TestSerialCounters::pulsesFasterThanTheLineAreSaid() {
    EmulatorThread emulator(Dialect::Pulses);
    PulseCounter source(QString::fromStdString(emulator.port()));
    tavrel::RealTimeCounting counting(100, source.durationStepMs());
    Reader reader{source, counting};
    source.start();
    reader.pulseAt(emulator, pinnedNs + kSecond / 100);
    // 50 bytes within 10 byte times: more than the line can carry.
    reader.pulseAt(emulator, pinnedNs + 10 * source.byteTimeNs(), 50);
    // The overload is flagged, but no pulse is dropped: the first one and the 50 of the burst are
    // all reported.
    QCOMPARE(reader.pulses, std::size_t{51});
    QVERIFY(counting.beyondResolution());
}

void TestSerialCounters::fullGmcFrameIsSaid() {
    // 14 bits hold 16383 at most: a second that fills them lost counts.
    EmulatorThread emulator(Dialect::Gmc);
    GmcCounter source(QString::fromStdString(emulator.port()));
    tavrel::RealTimeCounting counting(1000, source.durationStepMs());
    Reader reader{source, counting};
    source.start();
    QVERIFY(emulator.waitFor([](CounterEmulator& e) { return e.heartbeat(); }));
    // One below the full frame must pass without the flag, which pins the limit from both sides.
    // The flag is checked before the second frame goes out, so it can be told which of the two
    // raised it.
    emulator.with([](CounterEmulator& e) { e.endSecond(16382); });
    reader.until([&] { return counting.counts().size() == 1; });
    QVERIFY(!counting.beyondResolution());
    emulator.with([](CounterEmulator& e) { e.endSecond(16383); });
    reader.until([&] { return counting.counts().size() == 2; });
    QVERIFY(counting.beyondResolution());
}

void TestSerialCounters::poissonStreamGivesItsRate() {
    // 10 000 intervals of a seeded Poisson stream of 400 pulses per second, on the pulse line.
    constexpr double kRate = 400;
    constexpr int kIntervals = 10000;
    EmulatorThread emulator(Dialect::Pulses);
    PulseCounter source(QString::fromStdString(emulator.port()));
    tavrel::RealTimeCounting counting(50, source.durationStepMs());
    Reader reader{source, counting};
    source.start();
    // The seed fixes the generator's numbers, but the C++ standard leaves the algorithm of
    // exponential_distribution open, so another standard library may draw other intervals. The
    // checks below are tolerances for that reason too.
    std::mt19937_64 random(20270102);
    std::exponential_distribution<double> wait(kRate);
    double t = 0;
    // The bound is inclusive because n + 1 pulses enclose n intervals.
    for (int i = 0; i <= kIntervals; ++i) {
        t += wait(random);
        // The running time is rounded, not each interval, so rounding errors do not add up. The
        // stream lasts about 25 s on the pinned clock; the test itself waits just for the bytes to
        // be read.
        reader.pulseAt(emulator, kSecond + static_cast<std::int64_t>(std::llround(t * 1e9)));
    }
    QCOMPARE(counting.intervalsUs().size(), std::size_t{kIntervals});

    // Counts of 50 ms: mean 20, within four standard errors of it.
    const std::vector<std::int32_t>& counts = counting.counts();
    const double mean = std::accumulate(counts.begin(), counts.end(), 0.0) / counts.size();
    // A Poisson count has a variance equal to its mean, here 400 × 0.05 = 20. Some 500 counts give
    // a standard error of √(20 / 500) = 0.2, so the mean has to lie between about 19.2 and 20.8.
    const double standardError = std::sqrt(kRate * 0.05 / counts.size());
    QVERIFY2(std::abs(mean - kRate * 0.05) < 4 * standardError, qPrintable(QString::number(mean)));

    // The interval window's fit of ln S(t): its slope is −A.
    tavrel::IntervalModel model;
    // The model takes 32-bit intervals. The narrowing loses nothing here: the mean spacing is 2500
    // µs, and the type holds more than 2000 s.
    std::vector<std::int32_t> intervals(counting.intervalsUs().begin(),
                                        counting.intervalsUs().end());
    model.restoreDrawing(intervals);
    model.setReuse(true);
    model.start({.intervalCount = kIntervals, .classWidthUs = 100});
    model.fitSurvival();
    // The slope is per millisecond, so −0.4 becomes 400 pulses per second. The check after it
    // accepts 5 %, from 380 to 420.
    const double fitted = -static_cast<double>(model.survivalFit().penteX) * 1000;
    QVERIFY2(std::abs(fitted - kRate) < 0.05 * kRate, qPrintable(QString::number(fitted)));
}

// `device` is what the emulator plays and `kind` what the address asks for. They differ on purpose
// in the rows with an empty fault, where the mismatch is itself the fault.
void TestSerialCounters::faultsEndTheReadingNamingThePort_data() {
    QTest::addColumn<Dialect>("device");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    const auto gmc = Dialect::Gmc;
    const auto radPro = Dialect::RadPro;
    const auto pulses = Dialect::Pulses;
    for (const char* kind : {"gmc", "radpro", "impulsions"})
        QTest::addRow("%s: no device at the port", kind) << gmc << kind << "no device"
                                                         << "ne s'ouvre pas";
    QTest::addRow("gmc: another device") << gmc << "gmc"
                                         << "identity"
                                         << "ne répond pas comme un compteur GMC";
    QTest::addRow("gmc: a rad pro") << radPro << "gmc"
                                    << ""
                                    << "Aucun compteur ne répond";
    QTest::addRow("radpro: a gmc") << gmc << "radpro"
                                   << ""
                                   << "Aucun compteur ne répond";
    QTest::addRow("radpro: another device") << radPro << "radpro"
                                            << "identity"
                                            << "ne répond pas comme un compteur Rad Pro";
    QTest::addRow("gmc: reserved bits") << gmc << "gmc"
                                        << "bad frame"
                                        << "trame invalide";
    QTest::addRow("radpro: not a count") << radPro << "radpro"
                                         << "bad frame"
                                         << "réponse invalide";
    QTest::addRow("gmc: 5 s silent") << gmc << "gmc"
                                     << "silent"
                                     << "depuis 5 s";
    QTest::addRow("radpro: 5 s silent") << radPro << "radpro"
                                        << "silent"
                                        << "depuis 5 s";
    for (const auto& [device, kind] :
         {std::pair{gmc, "gmc"}, {radPro, "radpro"}, {pulses, "impulsions"}})
        QTest::addRow("%s: cable pulled", kind) << device << kind << "pulled"
                                                << "débranché";
}

// A fault may surface while the source is opened or started, or later while it is read, so the
// whole run sits in one try block. Whichever step throws, the text is checked once, after it.
void TestSerialCounters::faultsEndTheReadingNamingThePort() {
    QFETCH(Dialect, device);
    QFETCH(QString, kind);
    QFETCH(QString, fault);
    QFETCH(QString, message);
    EmulatorThread emulator(device);
    if (fault == QLatin1String("identity"))
        emulator.with([](CounterEmulator& e) { e.setIdentity("ACME-9 1.0"); });
    const QString port = fault == QLatin1String("no device")
                             ? QStringLiteral("/dev/tavrel-no-such-port")
                             : QString::fromStdString(emulator.port());
    // The address is built in the form the command line takes. It must parse even for the port
    // that does not exist: that fault belongs to opening, not to parsing.
    const auto address = CounterAddress::parse(kind + QLatin1Char(':') + port);
    QVERIFY(address);

    std::vector<std::int32_t> before;
    QString caught;
    try {
        auto source = address->open();
        // open() returns the general source type; the cast gives null for the other kinds, which
        // have no reading period to set.
        if (auto* radPro = dynamic_cast<RadProCounter*>(source.get()))
            radPro->setReadingPeriodNs(0);
        tavrel::RealTimeCounting counting(1000, source->durationStepMs());
        Reader reader{*source, counting};
        source->start();
        // A second counted well, then the fault.
        if (device == Dialect::Gmc) {
            QVERIFY(emulator.waitFor([](CounterEmulator& e) { return e.heartbeat(); }));
            emulator.with([](CounterEmulator& e) { e.endSecond(5); });
            reader.until([&] { return !counting.counts().empty(); });
        } else if (device == Dialect::RadPro) {
            emulator.with([](CounterEmulator& e) { e.endSecond(5); });
            reader.until([&] { return !counting.counts().empty(); });
        } else {
            // The pulse falls at 0.5 s of the run and the clock then goes to 1.5 s. That closes
            // the first 1 s count with its one pulse and leaves the second one open.
            reader.pulseAt(emulator, pinnedNs + kSecond / 2);
            pinnedNs += kSecond;
            reader.readOnce(0);
        }
        before = counting.counts();
        // The two comparisons act as 0 or 1: the expected count is 5 for GMC and Rad Pro, and 1
        // for the pulse line.
        QCOMPARE(before, std::vector<std::int32_t>{5 * (device != Dialect::Pulses) +
                                                   (device == Dialect::Pulses)});
        if (fault == QLatin1String("bad frame")) {
            // Rad Pro answers requests, so it is muted first: the request sent by the next reading
            // stays open, and the bad frame arrives in place of its answer. A GMC sends frames
            // unasked and needs no muting.
            if (device == Dialect::RadPro)
                emulator.with([](CounterEmulator& e) { e.setMute(true); });
            reader.readOnce(0);  // Rad Pro: the next request goes out, and nothing answers it
            emulator.with([](CounterEmulator& e) {
                e.setMute(false);
                e.sendBadFrame();
            });
        } else if (fault == QLatin1String("silent")) {
            // Muted first, then read once to take in what was already under way, and only then is
            // the clock moved. The silence passes at one stroke, without waiting for it in real
            // time.
            emulator.with([](CounterEmulator& e) { e.setMute(true); });
            reader.readOnce(0);
            pinnedNs += SerialCounter::kSilenceNs;
        } else if (fault == QLatin1String("pulled")) {
            emulator.with([](CounterEmulator& e) { e.pullCable(); });
        }
        // A condition that never holds: reading goes on until the source throws. If it has not
        // done so after 10 s, `caught` stays empty and both checks below fail.
        reader.until([] { return false; });
    } catch (const tavrel::CountSourceError& e) {
        caught = QString::fromUtf8(e.what());
    }
    QVERIFY2(caught.contains(message), qPrintable(caught));
    QVERIFY2(caught.contains(port), qPrintable(caught));
}

void TestSerialCounters::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("address");  // as written back, or empty when not given
    QTest::addColumn<bool>("error");
    const auto row = [](const char* name, QStringList args, const char* address, bool error) {
        // Stands for the program's name, which comes first in a real argument list.
        args.prepend(QStringLiteral("tavrel"));
        QTest::addRow("%s", name) << args << QString::fromUtf8(address) << error;
    };
    // An option that has nothing to do with the counter is no error here; it gives no address,
    // which differs from the faulty rows by the last column alone.
    row("not given", {"--langue", "FR"}, "", false);
    row("simulation", {"--compteur", "simulation"}, "simulation", false);
    row("gmc", {"--compteur", "gmc:/dev/ttyUSB0"}, "gmc:/dev/ttyUSB0", false);
    row("rad pro, with =", {"--compteur=radpro:/dev/ttyACM0"}, "radpro:/dev/ttyACM0", false);
    row("pulses, English name", {"--counter", "impulsions:/dev/pts/4"}, "impulsions:/dev/pts/4",
        false);
    row("audio, default input", {"--compteur", "audio"}, "audio", false);
    row("audio, a source", {"--compteur", "audio:alsa_input.usb-0"}, "audio:alsa_input.usb-0",
        false);
    row("no value", {"--compteur"}, "", true);
    row("unknown kind", {"--compteur", "geiger:/dev/ttyUSB0"}, "", true);
    row("serial without port", {"--compteur", "gmc"}, "", true);
    row("empty port", {"--counter", "radpro:"}, "", true);
    row("audio, empty source", {"--compteur", "audio:"}, "", true);
}

void TestSerialCounters::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, address);
    QFETCH(bool, error);
    const CounterChoice choice = CounterAddress::fromArguments(arguments);
    QCOMPARE(!choice.error.isEmpty(), error);
    // The address is compared as written back, so both the "=" form and the separate value must
    // end up as kind:port. A missing address gives a null QString, which Qt holds equal to the
    // empty text of the table.
    QCOMPARE(choice.address ? choice.address->toString() : QString(), address);
}

QTEST_GUILESS_MAIN(TestSerialCounters)
#include "tst_serialcounters.moc"
