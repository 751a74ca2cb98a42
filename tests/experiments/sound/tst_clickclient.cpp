// The sound server's client library is loaded when the first click is to be heard, never at
// start, and a missing library leaves the clicks silent without failing anything; what the
// output hands a client library is the stream of its samples.

#include "experiments/sound/ClickOutput.h"

#ifdef TAVREL_FAKE_PULSE
#include "FakePulseRecord.h"
#endif

#include <QFile>
#include <QTest>

#include <dlfcn.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

bool clientMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libpulse-simple");
}

}  // namespace

class ClickClientTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first: nothing before it has clicked.
    void clientLoadedAtTheFirstClickOnly() {
        ClickOutput* output = ClickOutput::program();
        QVERIFY(output);
        QVERIFY2(!clientMapped(), "the client library is loaded before any click");
        output->click(ClickOutput::Clock::now());
        // The output thread loads the library, then finds no server (the tests point the
        // client at none) and drops the burst.
        if (!QTest::qWaitFor(clientMapped, 10'000)) {
            void* installed = dlopen(ClickOutput::kServerLibrary, RTLD_LAZY | RTLD_LOCAL);
            if (!installed) QSKIP("the sound server's client library is not installed");
            QFAIL("the first click did not load the client library");
        }
    }

    void missingClientLibraryIsSilent() {
        const std::unique_ptr<ClickSink> sink =
            ClickOutput::serverSink("libtavrel-no-such-client.so.0");
        QVERIFY(!sink->open(8000));
        const std::vector<std::int16_t> samples(40, 100);
        QVERIFY(!sink->write(samples.data(), samples.size()));
        sink->close();

        // An output over it takes clicks and stops: the bursts it cannot play are dropped.
        // (That a click never waits for the output, even one a server holds, is shown with a
        // held sink in tst_clickmixer.)
        ClickOutput output({1, 2, 3, 4}, 8000,
                           ClickOutput::serverSink("libtavrel-no-such-client.so.0"));
        for (int i = 0; i < 100; ++i) output.click(ClickOutput::Clock::now());
        output.silence();
    }

    // A click reaches the client as a stream of 16-bit mono samples at the sample's rate,
    // written in blocks of 5 ms, every byte of each block: silence for the latency, then
    // the click sample itself.
    void clientIsGivenTheSamplesBytes() {
#ifndef TAVREL_FAKE_PULSE
        QSKIP("built without the sound server's client header: the clicks are silent");
#else
        void* library = dlopen(TAVREL_FAKE_PULSE, RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(library, dlerror());
        const auto recordOf =
            reinterpret_cast<FakePulseRecord* (*)()>(dlsym(library, "tavrelFakePulseRecord"));
        QVERIFY(recordOf);
        FakePulseRecord& record = *recordOf();

        constexpr int rate = 8000;
        constexpr std::size_t block = rate * ClickOutput::kBlockMs / 1000;
        constexpr std::size_t latency = rate * ClickOutput::kLatencyMs / 1000;
        // Both bytes of every sample differ from their neighbours', negative ones too.
        std::vector<std::int16_t> sample(100);
        for (std::size_t i = 0; i < sample.size(); ++i)
            sample[i] = std::int16_t(i % 2 ? -257 * int(i + 1) : 259 * int(i + 1));
        std::vector<std::int16_t> expected(latency, 0);
        expected.insert(expected.end(), sample.begin(), sample.end());
        expected.resize((expected.size() + block - 1) / block * block, 0);
        const std::size_t blocks = expected.size() / block;

        bool written = false;
        {
            ClickOutput output(sample, rate, ClickOutput::serverSink(TAVREL_FAKE_PULSE));
            output.click(ClickOutput::Clock::now());
            std::unique_lock lock(record.mutex);
            // The stand-in never blocks: the blocks come as fast as the thread renders them.
            written = record.called.wait_for(lock, std::chrono::seconds(30),
                                             [&] { return record.writeSizes.size() >= blocks; });
        }  // the output stops and lets the stream go
        QVERIFY(written);
        QCOMPARE(record.opened, 1);
        QCOMPARE(record.freed, 1);
        QCOMPARE(record.sampleFormat, int(PA_SAMPLE_S16LE));
        QCOMPARE(record.rate, std::uint32_t(rate));
        QCOMPARE(record.channels, 1);
        for (const std::size_t size : record.writeSizes)
            QCOMPARE(size, block * sizeof(std::int16_t));
        const std::size_t bytes = expected.size() * sizeof(std::int16_t);
        QVERIFY(record.bytes.size() >= bytes);
        // The stream is little-endian, as is every machine the program is built for.
        QVERIFY(std::memcmp(record.bytes.data(), expected.data(), bytes) == 0);
#endif
    }
};

QTEST_GUILESS_MAIN(ClickClientTest)
#include "tst_clickclient.moc"
