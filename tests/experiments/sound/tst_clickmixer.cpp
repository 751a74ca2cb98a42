#include "experiments/sound/ClickMixer.h"
#include "experiments/sound/ClickOutput.h"
#include "experiments/sound/ClickSound.h"

#include <QTest>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A recognisable sample: 1, 2, 3, 4.
const std::vector<std::int16_t> kSample{1, 2, 3, 4};

/**
 * A sound output that records the stream. Each write takes a little time, as a server's
 * pacing would (a fifth of the block's length), or, with a gate, waits until it is opened.
 */
struct RecordedStream {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::int16_t> samples;
    int opens = 0;
    int writes = 0;
    bool inWrite = false;
    bool gated = false;

    std::size_t size() {
        std::lock_guard lock(mutex);
        return samples.size();
    }
    /** Positions where the recognisable sample starts. */
    std::vector<std::int64_t> onsets() {
        std::lock_guard lock(mutex);
        std::vector<std::int64_t> at;
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (samples[i] == kSample.front()) at.push_back(std::int64_t(i));
        return at;
    }
    void openGate() {
        std::lock_guard lock(mutex);
        gated = false;
        changed.notify_all();
    }
};

class RecordingSink : public ClickSink {
public:
    explicit RecordingSink(std::shared_ptr<RecordedStream> stream) : stream_(std::move(stream)) {}
    bool open(int) override {
        std::lock_guard lock(stream_->mutex);
        ++stream_->opens;
        return true;
    }
    bool write(const std::int16_t* samples, std::size_t count) override {
        std::unique_lock lock(stream_->mutex);
        stream_->inWrite = true;
        stream_->changed.notify_all();
        // A gate left closed opens by itself after a while, so that a caller that waited for
        // the write fails its test instead of hanging it.
        stream_->changed.wait_for(lock, std::chrono::seconds(10),
                                  [this] { return !stream_->gated; });
        stream_->samples.insert(stream_->samples.end(), samples, samples + count);
        ++stream_->writes;
        stream_->inWrite = false;
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(ClickOutput::kBlockMs) / 5);
        return true;
    }
    void close() override {}

private:
    std::shared_ptr<RecordedStream> stream_;
};

constexpr int kRate = 10000;  // samples per second: one sample is 100 µs

std::vector<std::int16_t> render(ClickMixer& mixer, std::size_t n, std::size_t block = 3) {
    std::vector<std::int16_t> out(n);
    for (std::size_t at = 0; at < n; at += block)
        mixer.render(out.data() + at, std::min(block, n - at));
    return out;
}

}  // namespace

class ClickMixerTest : public QObject {
    Q_OBJECT
private slots:
    // Each click starts the sample at its own position, whatever the block it falls in; one
    // that comes while the previous still sounds starts it again.
    void clicksStartWhereTheyAreScheduled_data() {
        QTest::addColumn<std::vector<std::int64_t>>("at");
        QTest::addColumn<std::vector<std::int16_t>>("expected");
        QTest::addColumn<int>("started");
        QTest::newRow("none") << std::vector<std::int64_t>{}
                              << std::vector<std::int16_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("two apart") << std::vector<std::int64_t>{1, 6}
                                   << std::vector<std::int16_t>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4} << 2;
        QTest::newRow("across blocks")
            << std::vector<std::int64_t>{2}
            << std::vector<std::int16_t>{0, 0, 1, 2, 3, 4, 0, 0, 0, 0} << 1;
        QTest::newRow("restart") << std::vector<std::int64_t>{0, 2}
                                 << std::vector<std::int16_t>{1, 2, 1, 2, 3, 4, 0, 0, 0, 0} << 2;
        QTest::newRow("same sample")
            << std::vector<std::int64_t>{3, 3}
            << std::vector<std::int16_t>{0, 0, 0, 1, 2, 3, 4, 0, 0, 0} << 1;
        QTest::newRow("beyond the end")
            << std::vector<std::int64_t>{8, 30}
            << std::vector<std::int16_t>{0, 0, 0, 0, 0, 0, 0, 0, 1, 2} << 1;
    }
    void clicksStartWhereTheyAreScheduled() {
        QFETCH(std::vector<std::int64_t>, at);
        QFETCH(std::vector<std::int16_t>, expected);
        QFETCH(int, started);
        ClickMixer mixer(kSample);
        for (const auto position : at) mixer.schedule(position);
        QCOMPARE(render(mixer, expected.size()), expected);
        QCOMPARE(mixer.position(), std::int64_t(expected.size()));
        QCOMPARE(mixer.started(), std::int64_t(started));
    }

    // A click whose time is already rendered (the output thread fell behind) is not lost: it
    // starts at the next sample, and a later one never starts before it.
    void lateClicksStartAtOnceInOrder() {
        ClickMixer mixer(kSample);
        render(mixer, 5);
        mixer.schedule(1);
        mixer.schedule(9);
        mixer.schedule(7);  // out of order: kept with the one before, never ahead of it
        QCOMPARE(render(mixer, 12, 12),
                 (std::vector<std::int16_t>{1, 2, 3, 4, 1, 2, 3, 4, 0, 0, 0, 0}));
        QCOMPARE(mixer.started(), std::int64_t(2));
    }

    // The stream is silent once the last click has sounded out, not before.
    void silentOnlyOnceEverythingHasSounded() {
        ClickMixer mixer(kSample);
        QVERIFY(mixer.silent());
        mixer.schedule(2);
        QVERIFY(!mixer.silent());
        render(mixer, 5);
        QVERIFY(!mixer.silent());  // the sample's last value is still to come
        render(mixer, 1);
        QVERIFY(mixer.silent());
    }

    // Clicks sound with the spacing they were issued with, the latency after the first:
    // stamps 0, 20 ms, 47.35 ms and 47.4 ms at 10000 samples per second.
    void clicksKeepTheirSpacing() {
        const auto stream = std::make_shared<RecordedStream>();
        ClickOutput output(kSample, kRate, std::make_unique<RecordingSink>(stream));
        const auto t0 = ClickOutput::Clock::now();
        using std::chrono::microseconds;
        for (const int us : {0, 20000, 47350, 47400}) output.click(t0 + microseconds(us));
        const std::int64_t latency = std::int64_t(kRate) * ClickOutput::kLatencyMs / 1000;
        QTRY_VERIFY(stream->size() >= std::size_t(latency + 474) + kSample.size());
        QCOMPARE(stream->onsets(),
                 (std::vector<std::int64_t>{latency, latency + 200, latency + 473, latency + 474}));
        QCOMPARE(stream->opens, 1);
    }

    // A window that closes never waits for the sound output, even when the server holds a
    // write, and what it had still to play is dropped.
    void closingAWindowNeverWaitsForTheOutput() {
        const auto stream = std::make_shared<RecordedStream>();
        stream->gated = true;
        ClickOutput output(kSample, kRate, std::make_unique<RecordingSink>(stream));
        auto sound = std::make_unique<ClickSound>(&output);
        sound->click();
        {
            std::unique_lock lock(stream->mutex);
            QVERIFY(stream->changed.wait_for(lock, std::chrono::seconds(30),
                                             [&] { return stream->inWrite; }));
        }
        sound->click();  // still to come when the window closes
        sound.reset();
        {
            std::lock_guard lock(stream->mutex);
            QVERIFY(stream->inWrite);  // the window closed while the output was held
        }
        stream->openGate();
        QTRY_COMPARE(stream->writes, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QCOMPARE(stream->writes, 1);        // nothing more: the burst ended with the window
        QVERIFY(stream->onsets().empty());  // the block held was the latency's silence
    }

    // The click the program plays: its own sample, a short 16-bit mono wave, decoded from the
    // resources; a click without a sound server is silent and returns at once.
    void theProgramsSample() {
        ClickSound sound;
        QVERIFY(sound.isReady());
        QCOMPARE(sound.output(), ClickOutput::program());
        const ClickOutput& output = *sound.output();
        QCOMPARE(output.rate(), 44100);
        QVERIFY(output.sample().size() > 88 && output.sample().size() < 882);  // 2 to 20 ms
        QVERIFY(*std::max_element(output.sample().begin(), output.sample().end()) > 8000);
        sound.click();
    }
};

QTEST_MAIN(ClickMixerTest)
#include "tst_clickmixer.moc"
