// tavrel-counter-emulator: a Geiger counter on a pseudo-terminal, for trying the program's
// real-counter windows without a counter, and for the tests. It prints the path of the port to
// open, then counts until it is stopped (or until --duration).
//
//   tavrel-counter-emulator --dialect gmc|radpro|pulses
//       [--poisson RATE [--seed N] | --rate RATE | --counts FILE]
//       [--speed FACTOR] [--lock-step] [--identity TEXT] [--duration SECONDS]
//       [--bad-frame-after SECONDS] [--silent-after SECONDS] [--pull-after SECONDS]
//       [--link PATH]
//
// --poisson: pulses of a seeded Poisson stream of RATE per second; --rate: evenly spaced
// pulses; --counts: the counts of successive seconds, read from FILE (numbers separated by
// blanks), then over again. --speed 10 runs ten times faster than real time. --lock-step
// (Rad Pro): each reading of the pulse count ends one second of the stream, whatever the time.
// --link makes a symbolic link to the port (a fixed name for the program's settings).

#include "CounterEmulator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace {

struct Options {
    CounterEmulator::Dialect dialect = CounterEmulator::Dialect::Gmc;
    enum class Stream { Poisson, Rate, Counts } stream = Stream::Poisson;
    double rate = 30;
    unsigned long long seed = 1;
    std::vector<std::int32_t> counts;
    double speed = 1;
    bool lockStep = false;
    std::string identity;
    double duration = -1;
    double badFrameAfter = -1;
    double silentAfter = -1;
    double pullAfter = -1;
    std::string link;
};

volatile sig_atomic_t stopRequested = 0;
void onSignal(int) { stopRequested = 1; }

[[noreturn]] void usage(const char* problem) {
    std::fprintf(stderr,
                 "tavrel-counter-emulator: %s\n"
                 "usage: tavrel-counter-emulator --dialect gmc|radpro|pulses\n"
                 "  [--poisson RATE [--seed N] | --rate RATE | --counts FILE] [--speed FACTOR]\n"
                 "  [--lock-step] [--identity TEXT] [--duration S] [--bad-frame-after S]\n"
                 "  [--silent-after S] [--pull-after S] [--link PATH]\n",
                 problem);
    std::exit(2);
}

double number(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (!end || *end != '\0' || !std::isfinite(value) || value < 0) usage("not a number");
    return value;
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) usage(("missing value after " + a).c_str());
            return argv[++i];
        };
        if (a == "--dialect") {
            const std::string d = value();
            if (d == "gmc")
                o.dialect = CounterEmulator::Dialect::Gmc;
            else if (d == "radpro")
                o.dialect = CounterEmulator::Dialect::RadPro;
            else if (d == "pulses")
                o.dialect = CounterEmulator::Dialect::Pulses;
            else
                usage("unknown dialect");
        } else if (a == "--poisson") {
            o.stream = Options::Stream::Poisson;
            o.rate = number(value());
        } else if (a == "--seed") {
            o.seed = static_cast<unsigned long long>(number(value()));
        } else if (a == "--rate") {
            o.stream = Options::Stream::Rate;
            o.rate = number(value());
        } else if (a == "--counts") {
            o.stream = Options::Stream::Counts;
            std::ifstream file(value());
            if (!file) usage("cannot read the counts file");
            long long c = 0;
            while (file >> c)
                o.counts.push_back(static_cast<std::int32_t>(std::clamp(c, 0LL, 1LL << 30)));
            if (o.counts.empty()) usage("the counts file holds no count");
        } else if (a == "--speed") {
            o.speed = number(value());
            if (o.speed <= 0) usage("the speed must be above 0");
        } else if (a == "--lock-step") {
            o.lockStep = true;
        } else if (a == "--identity") {
            o.identity = value();
        } else if (a == "--duration") {
            o.duration = number(value());
        } else if (a == "--bad-frame-after") {
            o.badFrameAfter = number(value());
        } else if (a == "--silent-after") {
            o.silentAfter = number(value());
        } else if (a == "--pull-after") {
            o.pullAfter = number(value());
        } else if (a == "--link") {
            o.link = value();
        } else {
            usage(("unknown option " + a).c_str());
        }
    }
    return o;
}

/** The stream's pulses, second after second, as times inside the second (0..1). */
class Stream {
public:
    explicit Stream(const Options& o) : o_(o), random_(o.seed) {}

    std::vector<double> nextSecond() {
        std::vector<double> times;
        switch (o_.stream) {
            case Options::Stream::Poisson: {
                std::exponential_distribution<double> wait(o_.rate > 0 ? o_.rate : 1e-9);
                while (nextPoisson_ < 1) {
                    times.push_back(nextPoisson_);
                    nextPoisson_ += wait(random_);
                }
                nextPoisson_ -= 1;
                if (o_.rate <= 0) times.clear();
                break;
            }
            case Options::Stream::Rate:
                while (nextRegular_ < 1) {
                    times.push_back(nextRegular_);
                    nextRegular_ += 1 / o_.rate;
                }
                nextRegular_ -= 1;
                if (o_.rate <= 0) times.clear();
                break;
            case Options::Stream::Counts: {
                const std::int32_t k = o_.counts[index_++ % o_.counts.size()];
                for (std::int32_t j = 0; j < k; ++j) times.push_back((j + 0.5) / k);
                break;
            }
        }
        return times;
    }

private:
    const Options& o_;
    std::mt19937_64 random_;
    double nextPoisson_ = 0;
    double nextRegular_ = 0;
    std::size_t index_ = 0;
};

using Clock = std::chrono::steady_clock;

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    signal(SIGINT, onSignal);
    signal(SIGTERM, onSignal);
    signal(SIGPIPE, SIG_IGN);

    CounterEmulator counter(o.dialect);
    if (!o.identity.empty()) counter.setIdentity(o.identity);
    Stream stream(o);
    if (o.lockStep)
        counter.setLockStep(
            [&stream] { return static_cast<std::int32_t>(stream.nextSecond().size()); });
    if (!o.link.empty()) {
        ::unlink(o.link.c_str());
        if (::symlink(counter.slavePath().c_str(), o.link.c_str()) != 0)
            std::perror("tavrel-counter-emulator: --link");
    }
    std::printf("%s\n", counter.slavePath().c_str());
    std::fflush(stdout);

    const Clock::time_point origin = Clock::now();
    // Virtual seconds since the start, at the chosen speed.
    auto virtualNow = [&] {
        return std::chrono::duration<double>(Clock::now() - origin).count() * o.speed;
    };
    // Waits until virtual time `t`, answering requests meanwhile.
    auto waitUntil = [&](double t) {
        for (;;) {
            if (stopRequested) return false;
            const double left = (t - virtualNow()) / o.speed;
            if (left <= 0) return true;
            pollfd p{counter.masterFd(), POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(std::min(left * 1000, 50.0)) + 0);
            if (!counter.serve()) return false;
        }
    };

    bool badSent = false;
    for (long long second = 0;; ++second) {
        const double start = static_cast<double>(second);
        if (o.duration >= 0 && start >= o.duration) break;
        if (o.pullAfter >= 0 && start >= o.pullAfter) {
            counter.pullCable();
            // Stay a moment, as a pulled counter leaves its reader, then end.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return 0;
        }
        if (o.badFrameAfter >= 0 && !badSent && start >= o.badFrameAfter) {
            counter.sendBadFrame();
            badSent = true;
        }
        const bool silent = o.silentAfter >= 0 && start >= o.silentAfter;
        counter.setMute(silent);
        if (o.lockStep) {
            // The reader paces the stream: only answer.
            if (!waitUntil(start + 1)) break;
            continue;
        }
        const std::vector<double> times = stream.nextSecond();
        for (const double t : times) {
            if (!waitUntil(start + t)) return 0;
            if (!silent) counter.pulse();
        }
        if (!waitUntil(start + 1)) break;
        if (!silent) counter.endSecond(0);
    }
    if (!o.link.empty()) ::unlink(o.link.c_str());
    return 0;
}
