#pragma once

// What the stand-in for the sound server's simple client library was given, read by the
// tests from the library itself once the output has loaded it.

#include <pulse/simple.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

/** The calls the stand-in client received, in order, guarded by `mutex`. */
struct FakePulseRecord {
    std::mutex mutex;
    /** Notified after every call. */
    std::condition_variable called;
    int opened = 0;
    int freed = 0;
    /** The stream's sample format, rate and channels, as the output opened it. */
    int sampleFormat = -1;
    std::uint32_t rate = 0;
    int channels = 0;
    pa_buffer_attr attributes{};
    /** The length in bytes of each write, in order. */
    std::vector<std::size_t> writeSizes;
    /** Every byte written, one write after the other. */
    std::vector<std::uint8_t> bytes;
};

/** The record of the loaded stand-in; looked up by this name in the library. */
extern "C" FakePulseRecord* tavrelFakePulseRecord();
