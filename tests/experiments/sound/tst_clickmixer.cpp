#include "experiments/sound/ClickMixer.h"
#include "experiments/sound/ClickSound.h"

#include <QTest>

#include <vector>

namespace {

// A recognisable sample: 1, 2, 3, 4.
const std::vector<std::int16_t> kSample{1, 2, 3, 4};

std::vector<std::int16_t> render(ClickMixer& mixer, std::size_t n, std::size_t block = 3) {
    std::vector<std::int16_t> out(n);
    for (std::size_t at = 0; at < n; at += block) mixer.render(out.data() + at, std::min(block, n - at));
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
        QTest::newRow("across blocks") << std::vector<std::int64_t>{2}
                                       << std::vector<std::int16_t>{0, 0, 1, 2, 3, 4, 0, 0, 0, 0} << 1;
        QTest::newRow("restart") << std::vector<std::int64_t>{0, 2}
                                 << std::vector<std::int16_t>{1, 2, 1, 2, 3, 4, 0, 0, 0, 0} << 2;
        QTest::newRow("same sample") << std::vector<std::int64_t>{3, 3}
                                     << std::vector<std::int16_t>{0, 0, 0, 1, 2, 3, 4, 0, 0, 0} << 1;
        QTest::newRow("beyond the end") << std::vector<std::int64_t>{8, 30}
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
        QCOMPARE(render(mixer, 12, 12), (std::vector<std::int16_t>{1, 2, 3, 4, 1, 2, 3, 4, 0, 0, 0, 0}));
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

    // The click the program plays: its own sample, a short 16-bit mono wave, decoded from the
    // resources; a click without a sound server is silent and returns at once.
    void theProgramsSample() {
        ClickSound sound;
        QVERIFY(sound.isReady());
        QCOMPARE(sound.sampleRate(), 44100);
        QVERIFY(sound.sample().size() > 88 && sound.sample().size() < 882);  // 2 to 20 ms
        const auto loudest = *std::max_element(sound.sample().begin(), sound.sample().end());
        QVERIFY(loudest > 8000);
        sound.click();
    }
};

QTEST_MAIN(ClickMixerTest)
#include "tst_clickmixer.moc"
