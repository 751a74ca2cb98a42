#pragma once

#include <cstdint>
#include <functional>
#include <string>

/**
 * A counter on a pseudo-terminal: opens a pty pair itself and speaks one of the serial
 * dialects of the common counters on its master side, so that the program (or a test) opens
 * the slave's path as it would open /dev/ttyUSB0.
 *
 *  - GMC: answers `<GETVER>>` with the version text and `<GETCPS>>` with 2 bytes; after
 *    `<HEARTBEAT1>>` sends, for each second, its count as 2 bytes MSB first (14 bits);
 *    `<HEARTBEAT0>>` stops it.
 *  - Rad Pro: answers lines `GET deviceId`, `GET tubePulseCount`, `GET tubeDeadTime` with
 *    `OK …` lines ending "\r\n", anything else with `ERROR`.
 *  - Pulses: one byte per pulse, and nothing read.
 *
 * The emulator keeps no clock of its own: whoever drives it says when a second ends
 * (endSecond) or a pulse happens (pulse), in real time or as fast as a test wants.
 */
class CounterEmulator {
public:
    enum class Dialect { Gmc, RadPro, Pulses };

    /** Opens the pty pair; throws std::runtime_error when the system refuses. */
    explicit CounterEmulator(Dialect dialect);
    ~CounterEmulator();
    CounterEmulator(const CounterEmulator&) = delete;
    CounterEmulator& operator=(const CounterEmulator&) = delete;

    /** The path a program opens as its serial port, e.g. /dev/pts/7. */
    const std::string& slavePath() const { return slavePath_; }
    /** The master side, for waiting on requests (poll). */
    int masterFd() const { return master_; }
    Dialect dialect() const { return dialect_; }

    /** The text `<GETVER>>` answers (GMC) or the deviceId fields (Rad Pro, "hardware;software;id").
     */
    void setIdentity(std::string identity) { identity_ = std::move(identity); }
    /** Rad Pro: the lifetime pulse count starts here (it wraps at 2³²). */
    void setPulseCount(std::uint32_t count) { pulseCount_ = count; }
    /**
     * Rad Pro lock-step: each reading of the pulse count after the first ends one second of
     * the stream, whose count `nextSecond` gives; the reader's pace is the stream's. Tests and
     * fast runs use it; an empty function goes back to seconds ended by endSecond().
     */
    void setLockStep(std::function<std::int32_t()> nextSecond) {
        nextSecond_ = std::move(nextSecond);
    }

    /** Reads the requests that came and answers them. Returns false once the cable is pulled. */
    bool serve();
    /** A second of the stream ended with `count` pulses in it (GMC heartbeat frame, Rad Pro count,
     * or that many pulse bytes). */
    void endSecond(std::int32_t count);
    /** One pulse now (pulse dialect: one byte; the others add it to the second in progress). */
    void pulse();
    /** Sends what the dialect's reader must refuse: a frame with reserved bits set, a line that is
     * not an answer. */
    void sendBadFrame();
    /** Pulls the cable: both sides of the pty closed; the reader sees the device go away. */
    void pullCable();
    /** A mute counter reads what comes and neither answers nor sends: a device that hung. */
    void setMute(bool mute) { mute_ = mute; }
    /** The heartbeat is on (GMC). */
    bool heartbeat() const { return heartbeat_; }
    /** Total of the pulses emitted so far. */
    std::int64_t emitted() const { return emitted_; }

private:
    void answerGmc();
    void answerRadPro();
    void write(const std::string& bytes);

    Dialect dialect_;
    int master_ = -1;
    int slave_ = -1;  ///< held open so the pair lives, and raw before any reader opens it
    std::string slavePath_;
    std::string identity_;
    std::string pending_;
    std::uint32_t pulseCount_ = 0;
    std::int32_t secondInProgress_ = 0;
    std::int64_t readings_ = 0;
    std::function<std::int32_t()> nextSecond_;
    std::int32_t lastSecond_ = 0;
    std::int64_t emitted_ = 0;
    bool heartbeat_ = false;
    bool mute_ = false;
};
