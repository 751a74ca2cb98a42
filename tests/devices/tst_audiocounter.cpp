// The sound-card counter against a stand-in client library that plays a generated input: the
// stream it opens, the clicks and their times that come out of the recording, only the audio
// between a start and a stop counting, and each fault naming the input. A moment a check waits
// for is made by the stand-in: its reader asks for more once it has taken all it was given.

#include "FakePulseRecordSource.h"
#include "devices/AudioCounter.h"

#include <QtTest>

#include <pulse/simple.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace {

constexpr std::size_t kBuffer = AudioCounter::kBufferSamples;

FakePulseRecordSource& fakeInput() { return *tavrelFakePulseRecordSource(); }

/** Releases the stand-in input when a test ends (also when a check returns early), so that the
 * recording thread's read returns and the counter can end. */
struct ReleaseAtEnd {
    ~ReleaseAtEnd() { fakeInput().release(); }
};

/** `buffers` recording buffers of faint noise, with a negative-going click at each of `at`. */
std::vector<float> recordedInput(std::size_t buffers, const std::vector<std::size_t>& at) {
    std::vector<float> samples(buffers * kBuffer);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float((i * 7919) % 1200) / 30000.0f - 0.02f;  // ±2 % of full scale
    for (const std::size_t click : at)
        for (std::size_t k = 0; k < 16 && click + k < samples.size(); ++k)
            samples[click + k] = float(-0.8 * std::exp(-double(k) / 4));
    return samples;
}

/** Waits until the recording thread has taken all the input played so far and asks for more
 * (a bound of 10 s of the machine's time, for a thread that never reads). */
void waitUntilTaken() {
    FakePulseRecordSource& fake = fakeInput();
    std::unique_lock lock(fake.mutex);
    QVERIFY2(fake.changed.wait_for(
                 lock, std::chrono::seconds(10),
                 [&] { return fake.readerWaiting && fake.position == fake.samples.size(); }),
             "the recording thread does not take the input");
}

/** The time of sample `i` of a count, in ns: exact, as the sound card's clock gives it. */
std::int64_t timeOfSample(std::size_t i) {
    return std::int64_t(i) * 1'000'000'000 / AudioCounter::kSampleRate;
}

ClickDetector::Settings negativeClicks() {
    ClickDetector::Settings s;
    s.threshold = 0.5f;
    s.polarity = ClickDetector::Polarity::Negative;
    s.holdOffUs = 200;  // 10 samples
    return s;
}

}  // namespace

class TestAudioCounter : public QObject {
    Q_OBJECT
private slots:
    void init() { fakeInput().reset(); }

    void recordsTheInputAndTimesItsClicks_data();
    void recordsTheInputAndTimesItsClicks();
    void onlyTheAudioBetweenStartAndStopCounts();
    void openFaultNamesTheInput_data();
    void openFaultNamesTheInput();
    void lostRecordingIsSaidAfterItsPulses();
};

void TestAudioCounter::recordsTheInputAndTimesItsClicks_data() {
    QTest::addColumn<QString>("input");
    QTest::newRow("default input") << QString();
    QTest::newRow("named input") << QStringLiteral("alsa_input.usb-Geiger.analog-mono");
}

void TestAudioCounter::recordsTheInputAndTimesItsClicks() {
    QFETCH(QString, input);
    auto owned = std::make_unique<AudioCounter>(input, negativeClicks());
    AudioCounter& counter = *owned;
    ReleaseAtEnd release;
    {
        FakePulseRecordSource& fake = fakeInput();
        std::lock_guard lock(fake.mutex);
        QCOMPARE(fake.opened, 1);
        QCOMPARE(fake.direction, int(PA_STREAM_RECORD));
        QCOMPARE(fake.sampleFormat, int(PA_SAMPLE_FLOAT32LE));
        QCOMPARE(fake.rate, std::uint32_t(AudioCounter::kSampleRate));
        QCOMPARE(fake.channels, 1);
        QCOMPARE(fake.deviceGiven, !input.isEmpty());
        QCOMPARE(QString::fromStdString(fake.device), input);
    }

    // 2 s of input: a click across the edge of two buffers (239 and 240 both beyond the
    // threshold: one click), one 6 samples after it, inside the hold-off (lost, and said), and
    // one near the end, whose time must come from its sample index exactly.
    counter.start();
    const std::vector<float> played = recordedInput(400, {100, 239, 245, 2000, 95'901});
    fakeInput().play(played);
    waitUntilTaken();
    const tavrel::CountReading reading = counter.read(0);
    QCOMPARE(reading.pulseTimesNs, (std::vector<std::int64_t>{timeOfSample(100), timeOfSample(239),
                                                              timeOfSample(2000), 1'997'937'500}));
    QCOMPARE(reading.coveredNs, 2'000'000'000);
    QVERIFY(reading.beyondResolution);
    // The loss is said once; a quiet reading asked not to wait returns at once.
    const tavrel::CountReading next = counter.read(0);
    QVERIFY(next.pulseTimesNs.empty());
    QVERIFY(!next.beyondResolution);
    QCOMPARE(next.coveredNs, 2'000'000'000);
    // The live view: the last 50 ms, oldest first.
    const std::vector<float> recent = counter.recentSignal();
    QCOMPARE(recent.size(), std::size_t(AudioCounter::kRecentSamples));
    QCOMPARE(recent.front(), played[played.size() - recent.size()]);
    QCOMPARE(recent.back(), played.back());

    // A stop returns while the thread waits in a read for input that does not come; the
    // stream is given back to the server with the counter.
    counter.stop();
    fakeInput().release();
    owned.reset();
    std::lock_guard lock(fakeInput().mutex);
    QCOMPARE(fakeInput().freed, 1);
}

void TestAudioCounter::onlyTheAudioBetweenStartAndStopCounts() {
    AudioCounter counter({}, negativeClicks());
    ReleaseAtEnd release;

    // Heard before the start: not counted, though the live view shows it (to set the
    // threshold by), and the server is not left holding it for the start to find.
    fakeInput().play(recordedInput(3, {500}));
    waitUntilTaken();
    QCOMPARE(counter.recentSignal().size(), 3 * kBuffer);
    counter.start();
    fakeInput().play(recordedInput(2, {50}));
    waitUntilTaken();
    tavrel::CountReading reading = counter.read(0);
    QCOMPARE(reading.pulseTimesNs, std::vector<std::int64_t>{timeOfSample(50)});
    QCOMPARE(reading.coveredNs, timeOfSample(2 * kBuffer));

    // Heard after the stop: not counted; the next start's time begins at its own first sample.
    counter.stop();
    fakeInput().play(recordedInput(2, {300}));
    waitUntilTaken();
    QVERIFY(counter.read(0).pulseTimesNs.empty());
    counter.start();
    fakeInput().play(recordedInput(1, {70}));
    waitUntilTaken();
    reading = counter.read(0);
    QCOMPARE(reading.pulseTimesNs, std::vector<std::int64_t>{timeOfSample(70)});
    QCOMPARE(reading.coveredNs, timeOfSample(kBuffer));
    QCOMPARE(fakeInput().opened, 1);
}

void TestAudioCounter::openFaultNamesTheInput_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("named");
    QTest::newRow("default input") << QString() << QStringLiteral("entrée par défaut");
    QTest::newRow("named input") << QStringLiteral("alsa_input.pci")
                                 << QStringLiteral("alsa_input.pci");
}

void TestAudioCounter::openFaultNamesTheInput() {
    QFETCH(QString, input);
    QFETCH(QString, named);
    fakeInput().openError = PA_ERR_CONNECTIONREFUSED;
    try {
        AudioCounter counter(input, negativeClicks());
        QFAIL("the input opened");
    } catch (const tavrel::CountSourceError& e) {
        QCOMPARE(QString::fromStdString(e.argument()), named);
        QVERIFY2(QString::fromStdString(e.what()).contains(named), e.what());
        QVERIFY2(
            QString::fromStdString(e.what()).contains(QStringLiteral("ne peut pas enregistrer")),
            e.what());
    }
}

void TestAudioCounter::lostRecordingIsSaidAfterItsPulses() {
    fakeInput().atEnd = FakePulseRecordSource::AtEnd::Fail;
    AudioCounter counter(QStringLiteral("alsa_input.usb"), negativeClicks());
    ReleaseAtEnd release;
    counter.start();
    // The server goes away once these are played: the click heard before is still given,
    // then the fault, naming the input.
    fakeInput().play(recordedInput(3, {300}));
    QCOMPARE(counter.read(10'000).pulseTimesNs, std::vector<std::int64_t>{timeOfSample(300)});
    try {
        counter.read(10'000);
        QFAIL("the end of the recording went unsaid");
    } catch (const tavrel::CountSourceError& e) {
        QCOMPARE(QString::fromStdString(e.argument()), QStringLiteral("alsa_input.usb"));
        QVERIFY2(QString::fromStdString(e.what()).contains(QStringLiteral("n'enregistre plus")),
                 e.what());
    }
}

QTEST_MAIN(TestAudioCounter)
#include "tst_audiocounter.moc"
