// The sound server's client library is loaded when the first click is to be heard, never at
// start, and a missing library leaves the clicks silent without failing anything.

#include "experiments/sound/ClickOutput.h"

#include <QFile>
#include <QTest>

#include <dlfcn.h>

#include <chrono>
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

        // An output over it takes clicks at once and stops at once.
        ClickOutput output({1, 2, 3, 4}, 8000,
                           ClickOutput::serverSink("libtavrel-no-such-client.so.0"));
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 100; ++i) output.click(ClickOutput::Clock::now());
        output.silence();
        QVERIFY(std::chrono::steady_clock::now() - start < std::chrono::seconds(1));
    }
};

QTEST_GUILESS_MAIN(ClickClientTest)
#include "tst_clickclient.moc"
