#pragma once

// A stand-in for the sound server's simple client library as a recording uses it: the input
// plays the samples the test gives it, then waits for more or fails, as the test chose. Built
// under the real library's name, so that the counter's loading finds it already in the test.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

/** What the stand-in input plays and what it was asked, guarded by `mutex`. */
struct FakePulseRecordSource {
    /** What a read does once the input has played all it was given. */
    enum class AtEnd {
        /** It waits for more samples, as a stream the server no longer feeds. */
        Wait,
        /** It fails, as when the server goes away. */
        Fail,
    };

    std::mutex mutex;
    /** Notified when the test gives samples or releases the input, and when a reader waits. */
    std::condition_variable changed;

    /** Non-zero: opening a stream fails with this error code of the client library. */
    int openError = 0;
    std::vector<float> samples;
    std::size_t position = 0;
    AtEnd atEnd = AtEnd::Wait;
    /** A read that waits gives up (and fails): the test is done with the input. */
    bool released = false;
    /** The reader waits in a read with nothing to play: it is done with all it was given. */
    bool readerWaiting = false;

    int opened = 0;
    int freed = 0;
    /** The stream as it was opened. */
    int direction = -1;
    int sampleFormat = -1;
    std::uint32_t rate = 0;
    int channels = 0;
    bool deviceGiven = false;
    std::string device;

    /** Back to a fresh input with nothing to play. */
    void reset() {
        std::lock_guard lock(mutex);
        openError = 0;
        samples.clear();
        position = 0;
        atEnd = AtEnd::Wait;
        released = false;
        readerWaiting = false;
        opened = freed = 0;
        direction = sampleFormat = -1;
        rate = 0;
        channels = 0;
        deviceGiven = false;
        device.clear();
    }
    /** More samples for the input to play. */
    void play(const std::vector<float>& more) {
        {
            std::lock_guard lock(mutex);
            samples.insert(samples.end(), more.begin(), more.end());
        }
        changed.notify_all();
    }
    void release() {
        {
            std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
    }
};

/** The state of the stand-in input. */
extern "C" FakePulseRecordSource* tavrelFakePulseRecordSource();
