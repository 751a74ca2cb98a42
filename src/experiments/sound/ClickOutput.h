#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/** Where the clicks' stream goes: the sound server in the program, a recorder in tests. */
class ClickSink {
public:
    virtual ~ClickSink() = default;
    /** Connects a 16-bit mono stream at `rate`; false when there is nothing to play to. */
    virtual bool open(int rate) = 0;
    /** Plays the samples after those written before; blocks as the output paces it. False when
     * the output went away (the sink is then closed). */
    virtual bool write(const std::int16_t* samples, std::size_t count) = 0;
    virtual void close() = 0;
};

/**
 * The thread that plays the clicks and its stream. It sleeps until a click comes, connects
 * if it is not connected, then streams for as long as clicks follow each other (and a short
 * silence after the last, so that a run's clicks make one stream), then sleeps again; after
 * a longer silence it lets the connection go. Each click sounds at its own time, a fixed
 * latency later, so that the irregular spacing of the decays is heard as it is.
 *
 * The output paces the thread: a write blocks while the server holds the stream's target
 * length, and a server whose output runs in large blocks can hold a write for a second or
 * more. Nothing on the interface thread waits for the output thread: a click only stamps
 * its time, a window that closes only silences what is still to come, and the program's
 * output lives as long as the program.
 */
class ClickOutput {
public:
    using Clock = std::chrono::steady_clock;

    /** From a click to its sound. */
    static constexpr int kLatencyMs = 40;
    /** Samples are written in blocks of this length. */
    static constexpr int kBlockMs = 5;
    /** A burst's stream goes on this long after its last click has sounded. */
    static constexpr int kTailMs = 250;

    ClickOutput(std::vector<std::int16_t> sample, int rate, std::unique_ptr<ClickSink> sink);
    /** Stops the thread once its write returns (the program's output is never destroyed). */
    ~ClickOutput();
    ClickOutput(const ClickOutput&) = delete;
    ClickOutput& operator=(const ClickOutput&) = delete;

    /**
     * The program's output: the click sample of the resources, played to the sound server;
     * nullptr when the sample cannot be read.
     */
    static ClickOutput* program();

    /** The sound server's client library, loaded when the first click is to be heard. */
    static constexpr const char* kServerLibrary = "libpulse-simple.so.0";
    /**
     * A sink to the sound server through the client `library`; it opens nothing (and the
     * clicks are silent) when that library cannot be loaded or no server answers.
     */
    static std::unique_ptr<ClickSink> serverSink(const char* library = kServerLibrary);

    /** A click issued at `at`; returns at once. */
    void click(Clock::time_point at);
    /** Drops the clicks still to come and ends the stream after the block being written. */
    void silence();

    const std::vector<std::int16_t>& sample() const { return sample_; }
    int rate() const { return rate_; }

private:
    void run();
    /** Streams one burst, from the first click waiting; false when the sink went away. */
    bool playBurst();

    const std::vector<std::int16_t> sample_;
    const int rate_;
    const std::unique_ptr<ClickSink> sink_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Clock::time_point> clicks_;
    bool silenced_ = false;
    bool stopping_ = false;
    Clock::time_point unavailableUntil_{};
    std::thread thread_;
};
