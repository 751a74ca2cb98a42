/*
 * Imitates a counter on a serial line with a pseudo-terminal: the emulator holds the master end,
 * and a reader opens the slave by its path. Incoming bytes collect in a pending buffer when the
 * owner calls serve(), which answers the complete commands in it according to the dialect. Counts
 * enter separately, as single pulses or as finished seconds, and update the totals that later
 * answers report. Nothing runs in the background, so commands wait until the next serve().
 */
#include "CounterEmulator.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

std::string defaultIdentity(CounterEmulator::Dialect dialect) {
    switch (dialect) {
        case CounterEmulator::Dialect::Gmc:
            return "GMC-300Re 4.20";
        case CounterEmulator::Dialect::RadPro:
            return "FNIRSI GC-01;Rad Pro 2.0;b5e3a1c2";
        case CounterEmulator::Dialect::Pulses:
            return "";
    }
    return "";
}

// Reads errno, so call it directly after the failing call, before anything else can overwrite it.
[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

CounterEmulator::CounterEmulator(Dialect dialect)
    : dialect_(dialect), identity_(defaultIdentity(dialect)) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) fail("posix_openpt");
    // The slave can be opened only after both calls have succeeded.
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) fail("grantpt/unlockpt");
    const char* name = ptsname(master_);
    if (!name) fail("ptsname");
    // Copied at once, because ptsname may reuse its buffer on a later call.
    slavePath_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0) fail("open slave");
    // Raw from the start: no echo of what the master writes, no line editing, no CR/LF changes.
    termios raw{};
    if (tcgetattr(slave_, &raw) == 0) {
        cfmakeraw(&raw);
        tcsetattr(slave_, TCSANOW, &raw);
    }
    // Without this, the read loop in serve() would block once the input is drained instead of
    // ending with EAGAIN.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

CounterEmulator::~CounterEmulator() { pullCable(); }

// Setting both descriptors to -1 makes a second call harmless, as when the destructor follows an
// explicit pull. From then on serve() returns false and write() drops its bytes.
void CounterEmulator::pullCable() {
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
    master_ = slave_ = -1;
}

bool CounterEmulator::serve() {
    if (master_ < 0) return false;
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            pending_.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        break;  // EAGAIN: nothing more; EIO: no reader has the slave open, which is no fault
    }
    // Commands that arrive while mute are discarded, not held back for later answers.
    if (mute_) pending_.clear();
    if (dialect_ == Dialect::Gmc) answerGmc();
    if (dialect_ == Dialect::RadPro) answerRadPro();
    if (dialect_ == Dialect::Pulses) pending_.clear();
    return true;
}

// Takes commands of the form <NAME>>. Bytes before a '<' are dropped, and an unfinished command
// stays for the next serve(): "xx<GETV" leaves "<GETV".
void CounterEmulator::answerGmc() {
    for (;;) {
        const std::size_t open = pending_.find('<');
        if (open == std::string::npos) {
            pending_.clear();
            return;
        }
        const std::size_t close = pending_.find(">>", open);
        if (close == std::string::npos) {
            pending_.erase(0, open);
            return;
        }
        const std::string command = pending_.substr(open + 1, close - open - 1);
        pending_.erase(0, close + 2);
        if (command == "GETVER") {
            write(identity_);
        } else if (command == "HEARTBEAT1") {
            heartbeat_ = true;
        } else if (command == "HEARTBEAT0") {
            heartbeat_ = false;
        } else if (command == "GETCPS") {
            // Two bytes, high six bits first: 300 is sent as 0x01 0x2C. Only 14 bits fit, so 16383
            // is the largest count that survives.
            write(std::string{static_cast<char>((lastSecond_ >> 8) & 0x3F),
                              static_cast<char>(lastSecond_ & 0xFF)});
        }
        // Anything else: a real counter ignores what it does not know.
    }
}

void CounterEmulator::answerRadPro() {
    for (;;) {
        const std::size_t end = pending_.find('\n');
        if (end == std::string::npos) return;
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "GET deviceId") {
            write("OK " + identity_ + "\r\n");
        } else if (line == "GET tubePulseCount") {
            // The first reading returns the total as it stands; each later one first ends a
            // second, so successive readings differ by that second's count.
            if (nextSecond_ && readings_++ > 0) endSecond(nextSecond_());
            write("OK " + std::to_string(pulseCount_) + "\r\n");
        } else if (line == "GET tubeDeadTime") {
            write("OK 0.000180\r\n");
        } else {
            write("ERROR\r\n");
        }
    }
}

void CounterEmulator::endSecond(std::int32_t count) {
    // Adds the pulses that pulse() set aside since the last second ended.
    const std::int32_t total = count + secondInProgress_;
    secondInProgress_ = 0;
    lastSecond_ = total;
    switch (dialect_) {
        case Dialect::Gmc:
            emitted_ += total;
            if (heartbeat_)
                write(std::string{static_cast<char>((total >> 8) & 0x3F),
                                  static_cast<char>(total & 0xFF)});
            break;
        case Dialect::RadPro:
            emitted_ += total;
            pulseCount_ += static_cast<std::uint32_t>(total);  // wraps at 2³², as the counter's
            break;
        case Dialect::Pulses:
            // pulse() raises emitted_ itself here, so the total is not added again.
            for (std::int32_t i = 0; i < count; ++i) pulse();
            break;
    }
}

void CounterEmulator::pulse() {
    if (dialect_ != Dialect::Pulses) {
        ++secondInProgress_;
        return;
    }
    // Counted even if write() then drops the byte because the line is mute or unplugged.
    ++emitted_;
    write(std::string(1, '\xF0'));
}

void CounterEmulator::sendBadFrame() {
    switch (dialect_) {
        case Dialect::Gmc:
            write(std::string{'\xC0', '\x05'});
            break;
        case Dialect::RadPro:
            write("OK not-a-number\r\n");
            break;
        case Dialect::Pulses:
            break;  // every byte is a pulse: nothing is a bad frame
    }
}

void CounterEmulator::write(const std::string& bytes) {
    if (master_ < 0 || mute_) return;
    // The terminal may accept only part of the bytes, so each pass continues where the last one
    // stopped.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EAGAIN) {
            usleep(200);  // the reader's buffer is full: wait for it, as a UART would
        } else {
            return;
        }
    }
}
