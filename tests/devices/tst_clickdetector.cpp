// The sound card's click detector on generated waveforms: clicks of both polarities at known
// samples, noise under the threshold, clicks inside the hold-off, and buffers of any length.

#include "devices/ClickDetector.h"
#include "devices/CounterAddress.h"

#include <QtTest>

#include <cmath>
#include <random>

namespace {

/** A counter's click: a sharp edge of `height`, then a decaying ring of a few samples. */
void addClick(std::vector<float>& signal, std::size_t at, float height) {
    for (std::size_t i = 0; i < 12 && at + i < signal.size(); ++i)
        signal[at + i] +=
            height * std::exp(-0.4f * static_cast<float>(i)) * (i % 4 < 2 ? 1.0f : -0.5f);
}

std::vector<std::int64_t> detect(ClickDetector& detector, const std::vector<float>& signal,
                                 std::size_t bufferLength) {
    std::vector<std::int64_t> clicks;
    for (std::size_t at = 0; at < signal.size(); at += bufferLength) {
        const std::size_t n = std::min(bufferLength, signal.size() - at);
        for (const std::int64_t c : detector.process(std::span(signal).subspan(at, n)))
            clicks.push_back(c);
    }
    return clicks;
}

using Clicks = std::vector<std::int64_t>;

}  // namespace

Q_DECLARE_METATYPE(ClickDetector::Polarity)

class TestClickDetector : public QObject {
    Q_OBJECT
private slots:
    void clicksAtTheirSamples_data();
    void clicksAtTheirSamples();
    void recordingWithoutASoundServerIsRefused();
};

void TestClickDetector::clicksAtTheirSamples_data() {
    QTest::addColumn<ClickDetector::Polarity>("polarity");
    QTest::addColumn<float>("height");  // of every click, signed
    QTest::addColumn<float>("noise");   // amplitude of the uniform noise added
    QTest::addColumn<Clicks>("at");     // where the clicks are put
    QTest::addColumn<int>("bufferLength");
    QTest::addColumn<Clicks>("expected");
    QTest::addColumn<int>("missed");
    const auto P = ClickDetector::Polarity::Positive;
    const auto N = ClickDetector::Polarity::Negative;
    // The hold-off: 200 µs at 48 kHz, 10 samples.
    const Clicks spaced = {100, 500, 2000, 2011, 7000};
    QTest::addRow("positive clicks") << P << 0.8f << 0.0f << spaced << 4800 << spaced << 0;
    QTest::addRow("negative clicks") << N << -0.8f << 0.0f << spaced << 4800 << spaced << 0;
    QTest::addRow("negative clicks, positive polarity: none (their ring stays under)")
        << P << -0.8f << 0.0f << spaced << 4800 << Clicks{} << 0;
    QTest::addRow("noise under the threshold: nothing")
        << P << 0.0f << 0.25f << Clicks{} << 4800 << Clicks{} << 0;
    QTest::addRow("clicks in noise") << P << 0.8f << 0.2f << spaced << 4800 << spaced << 0;
    QTest::addRow("inside the hold-off: missed, and said")
        << P << 0.8f << 0.0f << Clicks{100, 104, 108, 300} << 4800 << Clicks{100, 300} << 2;
    QTest::addRow("buffers of 7 samples: a click straddling two")
        << P << 0.8f << 0.0f << Clicks{6, 500, 2000, 2011} << 7 << Clicks{6, 500, 2000, 2011} << 0;
    QTest::addRow("buffers of 1 sample") << N << -0.8f << 0.1f << spaced << 1 << spaced << 0;
}

void TestClickDetector::clicksAtTheirSamples() {
    QFETCH(ClickDetector::Polarity, polarity);
    QFETCH(float, height);
    QFETCH(float, noise);
    QFETCH(Clicks, at);
    QFETCH(int, bufferLength);
    QFETCH(Clicks, expected);
    QFETCH(int, missed);
    std::vector<float> signal(9600, 0.0f);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> uniform(-noise, noise);
    if (noise > 0)
        for (float& s : signal) s = uniform(random);
    for (const std::int64_t a : at) addClick(signal, static_cast<std::size_t>(a), height);
    ClickDetector detector(
        {.sampleRate = 48000, .threshold = 0.3f, .polarity = polarity, .holdOffUs = 200});
    QCOMPARE(detect(detector, signal, static_cast<std::size_t>(bufferLength)), expected);
    QCOMPARE(detector.missed(), missed);
    QCOMPARE(detector.samplesSeen(), static_cast<std::int64_t>(signal.size()));
}

// The tests run with no sound server (PULSE_SERVER names none): the recording is refused with a
// message that names the input, as on a machine without a sound card.
void TestClickDetector::recordingWithoutASoundServerIsRefused() {
    const auto address = CounterAddress::parse(QStringLiteral("audio:tavrel-test-input"));
    QVERIFY(address);
    QString caught;
    try {
        address->open();
    } catch (const tavrel::CountSourceError& e) {
        caught = QString::fromUtf8(e.what());
    }
    QVERIFY2(caught.contains(QStringLiteral("carte son")) &&
                 caught.contains(QStringLiteral("tavrel-test-input")),
             qPrintable(caught));
}

QTEST_GUILESS_MAIN(TestClickDetector)
#include "tst_clickdetector.moc"
